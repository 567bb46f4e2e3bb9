#pragma once
// What a viewer reads of the recording: the ECG segments (bounded decoder,
// with a small cache so that paging back and forth decodes each segment
// once), the beat table, the event lists, the start time and the patient's
// name; and what it writes back at its end (beat table, event list).
#include <common/code_table.h>
#include <common/fast_decoder.h>
#include <common/recording_file.h>
#include <common/sample_step.h>
#include <common/segment_reader.h>

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace viewer {

struct OpenResult {
    bool ok = false;
    std::string message; // the system's text for the failure, shown as "Error"
};

class ViewerRecording {
  public:
    // huffman.ko2 from `program_dir`, then virovu.mem of `data_dir` (read and write).
    OpenResult open(const std::string& program_dir, const std::string& data_dir);
    // For tests and benchmarks: a recording file with its code table.
    OpenResult open_file(const std::string& recording_path, const rec::CodeTable& table);

    int segment_count() const { return segment_count_; }
    std::int64_t total_samples() const { return std::int64_t{segment_count_} * 500; }
    std::uint32_t start_seconds_of_day() const { return start_s_; }
    const std::string& patient_name() const { return patient_name_; }
    const std::string& path() const { return path_; }
    // Microvolts per sample unit from the analysis scale code (byte 847).
    double microvolts_per_unit() const { return uv_per_unit_; }

    // Both channels of `segment`: 128 beyond the recording; a segment that
    // does not decode is flat too and returns false (once per segment).
    bool segment(int segment, const rec::SegmentSamples*& out);
    // Segments that failed to decode since the last call (each is reported once).
    std::vector<int> take_decode_failures() { return std::exchange(failures_, {}); }
    // One channel's sample at 50 Hz index `i` (128 outside the recording).
    std::uint8_t sample(int channel, std::int64_t i);

    std::vector<std::uint32_t>& beats() { return beats_; }
    const std::vector<std::uint32_t>& beats() const { return beats_; }
    std::vector<std::uint8_t>& events() { return events_; }  // block 19, 12-byte records
    const std::vector<std::uint8_t>& block(std::uint8_t id); // any other block, read once

    bool write_beats();
    bool write_events();
    // Sets the hand-edited flag of the change counter (its count unchanged).
    bool mark_hand_edited();

  private:
    OpenResult finish_open();

    rec::RecordingFile file_;
    std::unique_ptr<rec::FastChannelDecoder> decoder_;
    std::string path_;
    int segment_count_ = 0;
    std::uint32_t start_s_ = 0;
    std::string patient_name_;
    double uv_per_unit_ = rec::step_microvolts(1);
    std::vector<std::uint32_t> beats_;
    std::vector<std::uint8_t> events_;
    std::unordered_map<int, std::vector<std::uint8_t>> blocks_;
    std::unordered_map<int, rec::SegmentSamples> cache_;
    rec::SegmentSamples flat_{};
    std::vector<int> failures_;
};

} // namespace viewer
