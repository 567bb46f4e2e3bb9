#pragma once
// The infrared adapter and the recorder behind it, as the PC sees them: one
// answer (possibly none) per frame. Holds the recorder's memory image.
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace recsim {

struct SimOptions {
    std::vector<std::uint8_t> image;  // memory from address 0; beyond it reads 0xFF
    std::uint32_t block_length = 400; // L, data bytes per block answer
    std::int64_t memory_size = -1;    // reported size in bytes; -1: the image's size
    // Set bit 7 of a3 in the REC_INFO answer. A size of 8 MiB or more sets
    // it anyway: the size's bit 23 lands there.
    bool size_flag = false;

    // Faults.
    double corrupt_percent = 0;  // share of block answers with a bad checksum
    double truncate_percent = 0; // share of block answers cut short
    long corrupt_first = -1;     // block answers corrupt_first ..
    long corrupt_count = 0;      //   .. + corrupt_count - 1 (0-based) are corrupted
    bool silent_adapter = false; // nothing answers at all
    bool no_info = false;        // REC_INFO is never answered
    bool empty_memory = false;   // the whole memory reads 0xFF
    bool implausible = false;    // byte 0 of the memory reads 31
    bool no_finish_ack = false;  // REC_FINISH is never acknowledged
    long die_after_blocks = -1;  // after this many block answers the line goes silent
    long vanish_after_blocks = -1; // after this many block answers the recorder is gone (recsim ends)
    std::uint32_t seed = 1;

    // The preparation side: what the status answer reports.
    int heart_rate = 72;
    int battery = 200;                          // below 119 the PC shows a battery error
    std::array<int, 4> contacts = {90, 90, 90, 90}; // below 25 lead off
    // Live ECG: pairs of 16-bit values (baseline 512), 15 per answer, from
    // this source; a spike train when empty.
    std::function<std::array<std::uint16_t, 2>()> live_ecg_source;

    // Faults of the preparation answers (status, live ECG, start, patient
    // read and write, patient area). `prep_fault` hits the answers numbered
    // prep_fault_first .. + prep_fault_count - 1 (0-based, counting only
    // answers to prep_fault_command, or to every preparation command when 0)
    // and a prep_fault_percent share of the others.
    enum class PrepFault { none, lose, corrupt, late };
    PrepFault prep_fault = PrepFault::none;
    long prep_fault_first = -1;
    long prep_fault_count = 0;
    double prep_fault_percent = 0;
    std::uint8_t prep_fault_command = 0;
    int late_ms = 400;            // how late a late answer comes
    bool silent_recorder = false; // the adapter answers, the recorder never does
    long die_after_prep = -1;     // after this many preparation answers the line goes silent
};

class RecorderSim {
  public:
    explicit RecorderSim(SimOptions options);

    // The answer to one valid frame (see frame_parser.h); empty for no answer.
    std::vector<std::uint8_t> answer(std::span<const std::uint8_t> frame);

    // How long the answer just returned should be held back (a late answer).
    int answer_delay_ms() const { return delay_ms_; }

    std::uint8_t speed_code() const { return speed_code_; }
    bool has_patient() const { return has_patient_; }
    const std::array<std::uint8_t, 60>& patient_frame() const { return patient_frame_; }
    long prep_answers() const { return prep_answers_; }
    std::uint8_t recorder_state() const { return recorder_state_; }
    long block_answers() const { return block_answers_; }
    bool line_dead() const { return dead_; }
    bool vanished() const {
        return opt_.vanish_after_blocks >= 0 && block_answers_ >= opt_.vanish_after_blocks;
    }

    static constexpr std::uint32_t patient_area_address = 0x7E0000;

  private:
    std::vector<std::uint8_t> adapter_answer(std::span<const std::uint8_t> frame);
    std::vector<std::uint8_t> info_answer() const;
    std::vector<std::uint8_t> block_answer(std::uint8_t header, std::uint32_t address);
    std::vector<std::uint8_t> status_answer() const;
    std::vector<std::uint8_t> live_ecg_answer();
    std::vector<std::uint8_t> patient_read_answer() const;
    std::vector<std::uint8_t> patient_area_answer() const;
    void store_patient(std::span<const std::uint8_t> frame);
    void apply_faults(std::vector<std::uint8_t>& answer);
    std::vector<std::uint8_t> preparation_answer(std::span<const std::uint8_t> frame);
    std::vector<std::uint8_t> prep_fault(std::uint8_t command, std::vector<std::uint8_t> answer);
    std::uint8_t memory_byte(std::uint32_t address) const;

    SimOptions opt_;
    std::mt19937 rng_;
    std::uint32_t next_address_ = 0;
    bool download_mode_ = false; // after REC_INFO, REC_READ_AT reads memory blocks
    std::uint8_t speed_code_ = 10;
    std::uint8_t recorder_state_ = 0;
    std::uint32_t ecg_phase_ = 0;
    long block_answers_ = 0;
    bool dead_ = false;
    std::array<std::uint8_t, 60> patient_frame_{};
    bool has_patient_ = false;
    long prep_answers_ = 0;
    long prep_hits_ = 0; // answers counted for prep_fault_first
    int delay_ms_ = 0;
    // Block 1 of the image (file offset, size; size 0: none that holds the
    // patient's fields) and, once a patient is written, its bytes with them.
    std::pair<std::uint32_t, std::uint32_t> patient_block_{0, 0};
    std::vector<std::uint8_t> patient_overlay_;
};

} // namespace recsim
