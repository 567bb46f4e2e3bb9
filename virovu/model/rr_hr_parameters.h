#pragma once
// The parameter box of the printed RR-HR variability diagram: ten figures of
// the whole recording, computed from the beat table by the HRV program's own
// computation (hrv/core), so the box and the HRV page's summary row agree.
// Intervals in ms.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace virovu::model {

struct RrHrParameter {
    const char* label; // "min NN", "ave NN", "max NN", "beats", "pNN50", "SDNNi", "SDSD", "SDNN", "SDANN", "rmsSD"
    std::string value; // "%s msec" for intervals, "%s %" for pNN50, the count of normal beats for beats
};

// The beat table's words and block 13 (start and stop time: the clock the
// 5-minute segments follow), the NN intervals timed by `positions_ms` when it
// holds one refined position per beat; no beats give "0" values.
std::array<RrHrParameter, 10> rr_hr_parameters(std::span<const std::uint32_t> beats,
                                               std::span<const std::uint8_t> block13,
                                               std::span<const std::uint32_t> positions_ms = {});

// The same with the positions refined on the ECG of the recording file at
// `recording_path` (decoded with huffman.ko2 of `program_dir`), as Hrv does;
// the stored positions when the ECG cannot be read.
std::array<RrHrParameter, 10> rr_hr_parameters(const std::string& recording_path, const std::string& program_dir,
                                               std::span<const std::uint32_t> beats,
                                               std::span<const std::uint8_t> block13);

} // namespace virovu::model
