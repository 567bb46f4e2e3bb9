#include "lptsim/older_recorder_sim.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

namespace lptsim {

namespace {

// The PC side's register bits (the recorder reads them the same way).
constexpr std::uint8_t kStrobe = 0x01;
constexpr std::uint8_t kReceive = 0x28; // control bits 3 and 5: the PC reads
constexpr std::uint8_t kReverse = 0x20;
constexpr std::uint8_t kHandshake = 0x80;
constexpr std::uint32_t kBlockBytes = 32768;
constexpr std::size_t kSlipAt = 100; // byte of the block answer where a nibble goes missing

constexpr std::uint8_t kCmdRepeat = 10;
constexpr std::uint8_t kCmdStart = 15;
constexpr std::uint8_t kCmdProbe = 86;
constexpr std::uint8_t kCmdBlockBytes = 149;
constexpr std::uint8_t kCmdBlockWords = 150;
constexpr std::uint8_t kProbeAnswer = 0x56;
constexpr std::uint8_t kStartMark = 5;

std::uint8_t status_with(bool handshake, std::uint8_t nibble) {
    return static_cast<std::uint8_t>((handshake ? kHandshake : 0) | ((nibble & 0x0F) << 3));
}

} // namespace

std::string parse_faults(const std::string& text, LptSimOptions& o) {
    std::stringstream in(text);
    std::string item;
    while (std::getline(in, item, ',')) {
        if (item.empty()) continue;
        const auto eq = item.find('=');
        const std::string key = item.substr(0, eq);
        const std::string value = eq == std::string::npos ? "1" : item.substr(eq + 1);
        const long n = std::atol(value.c_str());
        if (key == "port") {
            if (value == "nibble")
                o.port = SimPortKind::Nibble;
            else if (value == "bidirectional")
                o.port = SimPortKind::Bidirectional;
            else if (value == "lcd")
                o.port = SimPortKind::Lcd;
            else
                return "unknown port kind: " + value;
        } else if (key == "silent")
            o.silent = n != 0;
        else if (key == "vanish_in_block")
            o.vanish_in_block = n;
        else if (key == "stop_in_block")
            o.stop_in_block = n;
        else if (key == "corrupt_block")
            o.corrupt_block = n;
        else if (key == "corrupt_times")
            o.corrupt_times = static_cast<int>(n);
        else if (key == "slip_block")
            o.slip_block = n;
        else if (key == "slip_times")
            o.slip_times = static_cast<int>(n);
        else if (key == "invalid_first_block")
            o.invalid_first_block = n != 0;
        else
            return "unknown fault: " + key;
    }
    return {};
}

OlderRecorderSim::OlderRecorderSim(LptSimOptions options, plat::SimulatedPortIo& io,
                                   std::uint16_t base)
    : opt_(std::move(options)), io_(io), base_(base) {
    // The protocol counts blocks in one byte: a memory holds at most 255.
    constexpr std::size_t kMaxBlocks = 255;
    block_total_ = static_cast<int>(std::clamp<std::size_t>(
        (opt_.image.size() + kBlockBytes - 1) / kBlockBytes, 1, kMaxBlocks));
    opt_.image.resize(static_cast<std::size_t>(block_total_) * kBlockBytes, 0xFF);
    if (opt_.invalid_first_block) opt_.image[0] = 33;
    sends_of_block_.assign(static_cast<std::size_t>(block_total_), 0);
    io_.attach(
        base_, [this](std::uint16_t) { return read_data(); },
        [this](std::uint16_t, std::uint8_t v) { on_data(v); });
    io_.attach(
        base_ + 1, [this](std::uint16_t) { return read_status(); }, nullptr);
    io_.attach(
        base_ + 2, [this](std::uint16_t) { return control_; },
        [this](std::uint16_t, std::uint8_t v) { on_control(v); });
}

bool OlderRecorderSim::receiving() const {
    return (control_ & kReceive) == kReceive;
}

std::uint8_t OlderRecorderSim::pending(std::size_t i) const {
    return out_pos_ + i < out_.size() ? out_[out_pos_ + i] : 0xFF;
}

std::uint8_t OlderRecorderSim::read_status() {
    if (io_.lost()) return 0xFF;
    if (opt_.silent || stopped_) return 0x00;
    if (!receiving()) return host_ack_ ? kHandshake : 0;
    if (out_pos_ >= out_.size()) return 0;
    const std::uint8_t b = pending(0);
    if (word_answer_) return out_step_ == 0 ? status_with(true, b) : status_with(false, pending(1));
    if (opt_.port == SimPortKind::Lcd)
        return status_with(out_step_ == 0 || out_step_ == 2, out_step_ < 2 ? b : b >> 4);
    return out_step_ == 0 ? status_with(true, b) : status_with(false, b >> 4);
}

// Only a bidirectional port lets the PC read lines that the recorder drives.
std::uint8_t OlderRecorderSim::read_data() {
    if (io_.lost()) return 0xFF;
    if (opt_.port != SimPortKind::Bidirectional || !(control_ & kReverse)) return data_out_;
    if (!receiving() || out_pos_ >= out_.size() || !word_answer_) return 0x00;
    return static_cast<std::uint8_t>((out_step_ == 0 ? pending(0) : pending(1)) & 0xF0);
}

void OlderRecorderSim::on_control(std::uint8_t v) {
    const bool was = control_ & kStrobe;
    const bool is = v & kStrobe;
    control_ = v;
    if (was == is || io_.lost() || opt_.silent || stopped_) return;
    if (receiving())
        recorder_strobe(is);
    else
        host_nibble(is);
}

void OlderRecorderSim::host_nibble(bool rising) {
    if (rising) {
        host_nibble_ = static_cast<std::uint8_t>(data_out_ >> 4);
        host_ack_ = true;
        return;
    }
    if (!host_ack_) return;
    host_ack_ = false;
    if (host_phase_ == 0) {
        host_low_ = host_nibble_;
        host_phase_ = 1;
    } else {
        host_phase_ = 0;
        on_byte(static_cast<std::uint8_t>(host_low_ | (host_nibble_ << 4)));
    }
}

void OlderRecorderSim::recorder_strobe(bool rising) {
    if (out_pos_ >= out_.size()) return;
    const int steps = opt_.port == SimPortKind::Lcd ? 4 : 2;
    if (rising != (out_step_ % 2 == 0)) return; // an edge out of turn
    if (++out_step_ < steps) return;
    out_step_ = 0;
    out_pos_ += static_cast<std::size_t>(bytes_per_cycle());
    check_block_faults();
}

void OlderRecorderSim::check_block_faults() {
    if (sending_block_ < 0 || out_pos_ < out_.size() / 2) return;
    if (sending_block_ == opt_.vanish_in_block) io_.set_lost(true);
    if (sending_block_ == opt_.stop_in_block) stopped_ = true;
}

// Commands arrive as 1, c, c + 1; a broken triple is dropped.
void OlderRecorderSim::on_byte(std::uint8_t b) {
    if (command_.empty() && b != 1) return;
    command_.push_back(b);
    if (command_.size() < 3) return;
    const bool good = command_[2] == static_cast<std::uint8_t>(command_[1] + 1);
    const std::uint8_t c = command_[1];
    command_.clear();
    if (good)
        on_command(c);
    else if (b == 1)
        command_.push_back(b);
}

void OlderRecorderSim::on_command(std::uint8_t c) {
    ++commands_;
    out_.clear();
    out_pos_ = 0;
    out_step_ = 0;
    sending_block_ = -1;
    word_answer_ = false;
    switch (c) {
    case kCmdProbe:
        out_ = {kProbeAnswer};
        break;
    case kCmdStart:
        cursor_ = 0;
        last_sent_ = -1;
        out_ = {0x01, 0, 0, 0, kStartMark, static_cast<std::uint8_t>(block_total_)};
        break;
    case kCmdBlockBytes:
    case kCmdBlockWords:
        // Words need the data lines: a port without them gets no answer.
        word_answer_ = c == kCmdBlockWords;
        if (word_answer_ && opt_.port != SimPortKind::Bidirectional) break;
        queue_block();
        break;
    case kCmdRepeat:
        if (last_sent_ >= 0) cursor_ = last_sent_;
        break;
    default:
        break;
    }
}

// Header (two marker bytes, the total, this block's number from 1), the
// data, and the checksum: the sum of all before it modulo 256, as a byte,
// or as a word with a zero high byte in bidirectional mode.
void OlderRecorderSim::queue_block() {
    if (cursor_ >= block_total_) return;
    const long k = cursor_++;
    last_sent_ = k;
    const int sends = ++sends_of_block_[static_cast<std::size_t>(k)];
    out_ = {0x55, 0xAA, static_cast<std::uint8_t>(block_total_), static_cast<std::uint8_t>(k + 1)};
    const auto first = opt_.image.begin() + k * static_cast<long>(kBlockBytes);
    out_.insert(out_.end(), first, first + kBlockBytes);
    std::uint8_t sum = 0;
    for (std::uint8_t b : out_)
        sum = static_cast<std::uint8_t>(sum + b);
    if (k == opt_.corrupt_block && sends <= opt_.corrupt_times) sum ^= 0x5A;
    out_.push_back(sum);
    if (word_answer_) out_.push_back(0);
    if (k == opt_.slip_block && sends <= opt_.slip_times) {
        // One nibble lost: every later byte is made of the halves of two.
        for (std::size_t i = kSlipAt; i + 1 < out_.size(); ++i)
            out_[i] = static_cast<std::uint8_t>((out_[i] >> 4) | (out_[i + 1] << 4));
        out_.back() = static_cast<std::uint8_t>((out_.back() >> 4) | 0xF0);
    }
    sending_block_ = k;
    ++blocks_sent_;
}

} // namespace lptsim
