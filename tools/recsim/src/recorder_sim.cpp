#include "recsim/recorder_sim.h"

#include "recsim/frame_parser.h"

#include "common/directory.h"
#include "common/recording_layout.h"
#include "common/recording_patient.h"
#include "patient_frame.h"

#include <algorithm>

namespace recsim {

namespace {

const std::vector<std::uint8_t> ack = {0x03, 0x05, 0x08};

void append_checksum(std::vector<std::uint8_t>& bytes) {
    bytes.push_back(checksum8(bytes));
}

} // namespace

namespace {

bool is_preparation_command(std::uint8_t command) {
    return command == cmd::rec_status || command == cmd::rec_live_ecg ||
           command == cmd::rec_start || command == cmd::rec_patient_read ||
           command == cmd::rec_patient_write;
}

} // namespace

RecorderSim::RecorderSim(SimOptions options) : opt_(std::move(options)), rng_(opt_.seed) {
    std::vector<rec::DirectoryEntry> directory;
    if (rec::parse_directory(opt_.image, directory) == rec::RecStatus::Ok) {
        const rec::BlockLocation b = rec::find_block(directory, rec::kBlockPatient);
        if (b.found && b.size_bytes >= rec::kPatientFieldsBytes &&
            std::uint64_t{b.file_offset} + b.size_bytes <= opt_.image.size())
            patient_block_ = {b.file_offset, b.size_bytes};
    }
}

// Once prepared, the recording the recorder hands over carries the patient
// it was prepared for: every field of the patient frame in block 1.
std::uint8_t RecorderSim::memory_byte(std::uint32_t address) const {
    if (opt_.empty_memory) return 0xFF;
    if (opt_.implausible && address == 0) return 31;
    if (!patient_overlay_.empty() && address >= patient_block_.first &&
        address - patient_block_.first < patient_overlay_.size())
        return patient_overlay_[address - patient_block_.first];
    return address < opt_.image.size() ? opt_.image[address] : std::uint8_t{0xFF};
}

std::vector<std::uint8_t> RecorderSim::answer(std::span<const std::uint8_t> frame) {
    delay_ms_ = 0;
    if (dead_ || opt_.silent_adapter || frame.size() < 3) return {};
    const std::uint8_t command = frame[1];
    if (is_adapter_command(command)) return adapter_answer(frame);
    if (opt_.silent_recorder) return {};
    const bool area = command == cmd::rec_read_at && !download_mode_ &&
                      read_at_address(frame) == patient_area_address;
    if (is_preparation_command(command) || area) return prep_fault(command, preparation_answer(frame));
    switch (command) {
    case cmd::rec_info:
        if (opt_.no_info) return {};
        download_mode_ = true;
        return info_answer();
    case cmd::rec_read_at:
        return block_answer(command, read_at_address(frame));
    case cmd::rec_read_next:
        return block_answer(command, next_address_);
    case cmd::rec_finish:
        download_mode_ = false;
        return opt_.no_finish_ack ? std::vector<std::uint8_t>{} : ack;
    default:
        return {};
    }
}

std::vector<std::uint8_t> RecorderSim::preparation_answer(std::span<const std::uint8_t> frame) {
    switch (frame[1]) {
    case cmd::rec_status:
        return status_answer();
    case cmd::rec_live_ecg:
        return live_ecg_answer();
    case cmd::rec_start:
        recorder_state_ = 1;
        return ack;
    case cmd::rec_patient_write:
        store_patient(frame);
        return ack;
    case cmd::rec_patient_read:
        return patient_read_answer();
    default:
        return patient_area_answer();
    }
}

// A lost answer is never sent; a corrupted one has a wrong command byte
// (03 05 09 for an ACK); a late one is sent after late_ms.
std::vector<std::uint8_t> RecorderSim::prep_fault(std::uint8_t command,
                                                  std::vector<std::uint8_t> a) {
    if (opt_.die_after_prep >= 0 && prep_answers_ >= opt_.die_after_prep) {
        dead_ = true;
        return {};
    }
    ++prep_answers_;
    if (opt_.prep_fault == SimOptions::PrepFault::none) return a;
    if (opt_.prep_fault_command != 0 && opt_.prep_fault_command != command) return a;
    const long n = prep_hits_++;
    const bool listed = opt_.prep_fault_first >= 0 && n >= opt_.prep_fault_first &&
                        n < opt_.prep_fault_first + opt_.prep_fault_count;
    std::uniform_real_distribution<double> percent(0.0, 100.0);
    if (!listed && !(opt_.prep_fault_percent > 0 && percent(rng_) < opt_.prep_fault_percent))
        return a;
    switch (opt_.prep_fault) {
    case SimOptions::PrepFault::lose:
        return {};
    case SimOptions::PrepFault::corrupt:
        if (a.size() == 3)
            a[2] ^= 0x01;
        else if (a.size() > 1)
            a[1] ^= 0x40;
        return a;
    case SimOptions::PrepFault::late:
        delay_ms_ = opt_.late_ms;
        return a;
    default:
        return a;
    }
}

std::vector<std::uint8_t> RecorderSim::adapter_answer(std::span<const std::uint8_t> frame) {
    switch (frame[1]) {
    case cmd::adapter_read_reg: { // 04 19 value sum
        std::vector<std::uint8_t> a = {0x04, 0x19, 0x00};
        append_checksum(a);
        return a;
    }
    case cmd::adapter_set_speed:
        speed_code_ = frame[3];
        return ack;
    default:
        return ack;
    }
}

// a0 length, a1..a4 memory size (bit 7 of a3 a flag, not size: the size's
// own bit 23 shows there as the flag), a5..a6 block answer length L + 2, a7
// checksum.
std::vector<std::uint8_t> RecorderSim::info_answer() const {
    const std::uint64_t size =
        opt_.memory_size >= 0 ? std::uint64_t(opt_.memory_size) : opt_.image.size();
    const std::uint32_t answer_length = opt_.block_length + 2;
    std::vector<std::uint8_t> a = {
        0x08,
        std::uint8_t(size),
        std::uint8_t(size >> 8),
        std::uint8_t((size >> 16) | (opt_.size_flag ? 0x80 : 0x00)),
        std::uint8_t(size >> 24),
        std::uint8_t(answer_length),
        std::uint8_t(answer_length >> 8)};
    append_checksum(a);
    return a;
}

// h, L data bytes, checksum of h and the data.
std::vector<std::uint8_t> RecorderSim::block_answer(std::uint8_t header, std::uint32_t address) {
    if (opt_.die_after_blocks >= 0 && block_answers_ >= opt_.die_after_blocks) {
        dead_ = true;
        return {};
    }
    std::vector<std::uint8_t> a;
    a.reserve(opt_.block_length + 2);
    a.push_back(header);
    for (std::uint32_t i = 0; i < opt_.block_length; ++i)
        a.push_back(memory_byte(address + i));
    append_checksum(a);
    next_address_ = address + opt_.block_length;
    apply_faults(a);
    ++block_answers_;
    return a;
}

void RecorderSim::apply_faults(std::vector<std::uint8_t>& a) {
    std::uniform_real_distribution<double> percent(0.0, 100.0);
    const bool listed = opt_.corrupt_first >= 0 && block_answers_ >= opt_.corrupt_first &&
                        block_answers_ < opt_.corrupt_first + opt_.corrupt_count;
    if (listed || (opt_.corrupt_percent > 0 && percent(rng_) < opt_.corrupt_percent)) {
        a[1 + a.size() / 2] ^= 0x5A; // a data byte changes, the checksum no longer matches
        return;
    }
    if (opt_.truncate_percent > 0 && percent(rng_) < opt_.truncate_percent)
        a.resize(std::uniform_int_distribution<std::size_t>(0, a.size() - 1)(rng_));
}

// 0 length, 1 command, 2 heart rate, 3 battery, 4..7 electrode contacts,
// 8 recorder state, 9 checksum.
std::vector<std::uint8_t> RecorderSim::status_answer() const {
    const std::uint8_t state = recorder_state_ ? recorder_state_ : (opt_.image.empty() ? 0 : 2);
    std::vector<std::uint8_t> a = {10, cmd::rec_status, std::uint8_t(opt_.heart_rate),
                                   std::uint8_t(opt_.battery)};
    for (int c : opt_.contacts)
        a.push_back(std::uint8_t(c));
    a.push_back(state);
    append_checksum(a);
    return a;
}

// n = 64, command, gain code, 15 sample pairs (u16 little-endian, baseline
// 512), a last byte. Without a source a beat-like spike every 50 pairs.
std::vector<std::uint8_t> RecorderSim::live_ecg_answer() {
    std::vector<std::uint8_t> a = {64, cmd::rec_live_ecg, 1};
    for (int pair = 0; pair < 15; ++pair, ++ecg_phase_) {
        const unsigned beat = ecg_phase_ % 50;
        std::array<std::uint16_t, 2> v = {std::uint16_t(beat == 0 ? 800 : beat == 1 ? 300 : 512),
                                         std::uint16_t(beat == 0 ? 700 : 512)};
        if (opt_.live_ecg_source) v = opt_.live_ecg_source();
        for (unsigned x : v) {
            a.push_back(std::uint8_t(x));
            a.push_back(std::uint8_t(x >> 8));
        }
    }
    append_checksum(a);
    return a;
}

void RecorderSim::store_patient(std::span<const std::uint8_t> frame) {
    std::copy_n(frame.begin(), patient_frame_.size(), patient_frame_.begin());
    has_patient_ = true;
    const auto entry = hookup::read_patient_frame(patient_frame_);
    if (!entry || patient_block_.second == 0) return;
    const auto from = opt_.image.begin() + std::ptrdiff_t(patient_block_.first);
    patient_overlay_.assign(from, from + std::ptrdiff_t(patient_block_.second));
    rec::RecordingPatient p;
    p.name = entry->name;
    p.id_number = entry->id_number;
    p.birth_day = entry->birth_day;
    p.birth_month = entry->birth_month;
    p.birth_year = entry->birth_year;
    p.height_cm = entry->height_cm;
    p.weight_kg = entry->weight_kg;
    p.male = entry->male;
    rec::write_recording_patient(patient_overlay_, p);
}

// The patient frame as written, answered with command 0x14.
std::vector<std::uint8_t> RecorderSim::patient_read_answer() const {
    std::vector<std::uint8_t> a(patient_frame_.begin(), patient_frame_.end());
    a[0] = 60;
    a[1] = cmd::rec_patient_write;
    a.pop_back();
    append_checksum(a);
    return a;
}

// Patient area: bytes 1..10 all 0xFF when empty; otherwise 1..30 the name,
// 38 birth day, 40 birth month, 42..43 birth year.
std::vector<std::uint8_t> RecorderSim::patient_area_answer() const {
    std::vector<std::uint8_t> a(60, 0xFF);
    a[0] = 0xF1;
    if (!has_patient_) return a;
    std::fill(a.begin() + 1, a.begin() + 31, 0);
    std::copy_n(patient_frame_.begin() + 2, 24, a.begin() + 1);
    a[38] = patient_frame_[32];
    a[40] = patient_frame_[33];
    a[42] = patient_frame_[34];
    a[43] = patient_frame_[35];
    return a;
}

} // namespace recsim
