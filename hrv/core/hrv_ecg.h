#pragma once
// The recording's ECG for the refined beat positions (beat_refinement.h):
// every segment decoded once with the program directory's code table.
#include "beat_refinement.h"

#include <common/recording_file.h>

#include <cstdint>
#include <string>
#include <vector>

namespace hrv {

struct EcgChannels {
    std::vector<std::uint8_t> ch1, ch2;     // 50 Hz, segment after segment
    std::vector<std::uint8_t> segment_ok;   // 1 per 10-s segment that decoded
    TwoChannels view() const { return {ch1, ch2, segment_ok}; }
};

// False (and `out` empty) when the code table cannot be loaded from
// `program_dir` or the ECG cannot be decoded at once (more than 24 hours, a
// file too large, a read error): the beats then keep their stored positions.
bool load_ecg(const rec::RecordingFile& file, const std::string& program_dir, EcgChannels& out);

// The refined positions of `beats` (ms), or empty when the ECG cannot be loaded.
std::vector<std::uint32_t> refined_positions_of(const rec::RecordingFile& file, const std::string& program_dir,
                                                std::span<const std::uint32_t> beats);

} // namespace hrv
