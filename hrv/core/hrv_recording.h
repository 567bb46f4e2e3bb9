#pragma once
// What Hrv reads of the recording file: the beat table (block 21), start and
// stop time (13), the HR trend (2), the engine's summary (16), the patient's
// name (1) and the version text (17). A missing block leaves its values empty.
#include "hrv_figures.h"

#include <cstdint>
#include <span>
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
// it cannot be opened (the caller shows "File not found").
bool load_recording(const std::string& path, HrvData& out);

// The same from blocks already read (Virovu prints the HRV page from the
// recording it holds): beats 21, start and stop 13, summary 16, HR trend 2,
// patient 1, version text 17.
struct HrvBlocks {
    std::span<const std::uint8_t> beats, times, summary, hr_trend, patient, signature;
};
HrvData data_from_blocks(const HrvBlocks& blocks);

// The first text line of `bytes`, at most `limit` characters.
std::string first_line(const std::vector<std::uint8_t>& bytes, std::size_t limit);

} // namespace hrv
