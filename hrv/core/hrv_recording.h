#pragma once
// What Hrv reads of the recording file: the beat table (block 21), start and
// stop time (13), the HR trend (2), the patient's name (1) and the version
// text (17). A missing block leaves its values empty.
#include "hrv_figures.h"

#include <cstdint>
#include <string>
#include <vector>

namespace hrv {

struct HrvData {
    HrvResult result;
    std::vector<std::uint8_t> hr_trend; // beats/min per 10 s, 0 = no value
    ClockTime start;
    std::string patient_name; // first text line, at most 99 characters
    std::string version_text; // at most 199 characters
};

// Opens `path` for reading and writing as the other programs do; false when
// it cannot be opened (the caller shows "File not found"). The NN intervals
// are timed by the beats' refined positions (beat_refinement.h) when the ECG
// decodes with huffman.ko2 of `program_dir`, else by the stored positions.
bool load_recording(const std::string& path, const std::string& program_dir, HrvData& out);

// The first text line of `bytes`, at most `limit` characters.
std::string first_line(const std::vector<std::uint8_t>& bytes, std::size_t limit);

} // namespace hrv
