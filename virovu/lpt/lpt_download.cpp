#include "lpt_download.h"

#include <platform/temp_file.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace virovu::lpt {

namespace {

constexpr int kProbePauseMs = 200;
constexpr int kStartPauseMs = 100;
constexpr int kFailurePauseMs = 125;
constexpr std::uint8_t kStartAnswerMark = 5; // byte 4 of the answer to the start command
constexpr int kStartAnswerBytes = 6;
constexpr int kHeaderBytes = 4;

} // namespace

bool first_block_plausible(std::span<const std::uint8_t> block) {
    constexpr std::uint8_t kMaxId = 32;
    constexpr std::size_t kLastId = 321;
    if (block.size() <= kLastId || block[0] > kMaxId) return false;
    for (std::size_t i = 1; i <= kLastId; i += 16)
        if (block[i] > kMaxId) return false;
    return true;
}

LptDownload::LptDownload(LptExchange& link, DownloadFiles files, DownloadHooks hooks)
    : link_(link), files_(std::move(files)), hooks_(std::move(hooks)), block_(kBlockBytes) {}

void LptDownload::pause(int ms) {
    if (hooks_.sleep_ms)
        hooks_.sleep_ms(ms);
    else
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

bool LptDownload::probe() {
    for (int attempt = 0; attempt < kProbeAttempts; ++attempt) {
        if (attempt > 0) pause(kProbePauseMs);
        if (link_.command(kCmdProbe) && link_.receive_byte()) return true;
        if (link_.port_lost()) return false;
    }
    return false;
}

bool LptDownload::start() {
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        if (attempt > 0) pause(kStartPauseMs);
        if (!link_.command(kCmdStart)) continue;
        std::uint8_t answer[kStartAnswerBytes];
        int got = 0;
        while (got < kStartAnswerBytes) {
            auto b = link_.receive_byte();
            if (!b) break;
            answer[got++] = *b;
        }
        if (got == kStartAnswerBytes && answer[4] == kStartAnswerMark) return true;
        if (link_.port_lost()) return false;
    }
    return false;
}

// Nibble mode: 4 header bytes (h3 the total, h4 this block's number), the
// data, and one checksum byte, the sum of header and data modulo 256.
bool LptDownload::read_block_bytes(int& number, int& total) {
    if (!link_.command(kCmdNextBlockNibble)) return false;
    std::uint8_t header[kHeaderBytes];
    std::uint8_t sum = 0;
    for (std::uint8_t& h : header) {
        auto b = link_.receive_byte();
        if (!b) return false;
        h = *b;
        sum = static_cast<std::uint8_t>(sum + h);
    }
    for (std::uint8_t& d : block_) {
        auto b = link_.receive_byte();
        if (!b) return false;
        d = *b;
        sum = static_cast<std::uint8_t>(sum + d);
    }
    auto check = link_.receive_byte();
    if (!check || *check != sum) return false;
    total = header[2];
    number = header[3];
    return true;
}

// Bidirectional mode: words w1, w2 (w2: low byte the total, high byte the
// block number), the data as words stored low byte first, and a checksum
// word whose low byte is the sum of every byte before it modulo 256.
bool LptDownload::read_block_words(int& number, int& total) {
    if (!link_.command(kCmdNextBlockWord)) return false;
    std::uint8_t sum = 0;
    auto add = [&sum](std::uint16_t w) {
        sum = static_cast<std::uint8_t>(sum + (w & 0xFF) + (w >> 8));
    };
    std::uint16_t head[2];
    for (std::uint16_t& w : head) {
        auto v = link_.receive_word();
        if (!v) return false;
        w = *v;
        add(w);
    }
    for (std::size_t i = 0; i < block_.size(); i += 2) {
        auto v = link_.receive_word();
        if (!v) return false;
        block_[i] = static_cast<std::uint8_t>(*v & 0xFF);
        block_[i + 1] = static_cast<std::uint8_t>(*v >> 8);
        add(*v);
    }
    auto check = link_.receive_word();
    if (!check || (*check & 0xFF) != sum) return false;
    total = head[1] & 0xFF;
    number = head[1] >> 8;
    return true;
}

bool LptDownload::read_block(int& number, int& total) {
    return link_.mode() == LptMode::Bidirectional ? read_block_words(number, total)
                                                  : read_block_bytes(number, total);
}

DownloadResult LptDownload::receive_blocks(std::FILE* out) {
    int failures = 0;
    for (;;) {
        if (hooks_.cancelled && hooks_.cancelled()) return DownloadResult::Cancelled;
        int number = 0;
        int total = 0;
        // A block must be the next one of a known total: a repeated or
        // skipped block would put the recording's bytes in the wrong place.
        const bool good = read_block(number, total) && total > 0 && number == stats_.blocks + 1 &&
                          number <= total &&
                          (stats_.block_total == 0 || total == stats_.block_total);
        if (!good) {
            stats_.last_error = link_.last_error();
            if (link_.port_lost()) return DownloadResult::PortLost;
            ++stats_.bad_blocks;
            if (++failures > kMaxConsecutiveFailures) return DownloadResult::TooManyFailures;
            link_.command(kCmdRepeat);
            if (hooks_.beep) hooks_.beep();
            pause(kFailurePauseMs);
            continue;
        }
        failures = 0;
        if (number == 1 && !first_block_plausible(block_)) return DownloadResult::InvalidRecording;
        if (std::fwrite(block_.data(), 1, block_.size(), out) != block_.size())
            return DownloadResult::WriteError;
        stats_.blocks = number;
        stats_.block_total = total;
        stats_.bytes += block_.size();
        if (hooks_.progress) hooks_.progress(number, total);
        if (number == total) return DownloadResult::Ok;
    }
}

// The temporary file takes Virovu.Mem's place in one rename: there is always
// one whole recording, the old or the new.
DownloadResult LptDownload::finish(const std::string& temp) {
    std::error_code ec;
    std::filesystem::rename(temp, files_.recording, ec);
    if (ec) return DownloadResult::ReplaceFailed;
    if (!files_.forms.empty()) std::filesystem::remove(files_.forms, ec);
    return DownloadResult::Ok;
}

DownloadResult LptDownload::run() {
    if (!probe())
        return link_.port_lost() ? DownloadResult::PortLost : DownloadResult::BoxNotAnswering;
    if (!start()) {
        stats_.last_error = link_.last_error();
        return link_.port_lost() ? DownloadResult::PortLost : DownloadResult::StartFailed;
    }
    // "Virovu.Tmp.XXXXXX": a new name of our own, never a file or a link
    // that was there before.
    const plat::TempFile temp = plat::create_temp_file(files_.temp + ".");
    std::FILE* out = temp.fd >= 0 ? ::fdopen(temp.fd, "wb") : nullptr;
    if (!out) {
        if (temp.fd >= 0) {
            ::close(temp.fd);
            ::unlink(temp.path.c_str());
        }
        return DownloadResult::WriteError;
    }
    DownloadResult result = receive_blocks(out);
    const bool flushed = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0;
    if (result == DownloadResult::Ok && !flushed) result = DownloadResult::WriteError;
    // Renamed while still open (and locked), then closed.
    if (result == DownloadResult::Ok) result = finish(temp.path);
    std::fclose(out);
    if (result != DownloadResult::Ok) {
        std::error_code ec;
        std::filesystem::remove(temp.path, ec); // nothing half-written stays behind
    }
    return result;
}

} // namespace virovu::lpt
