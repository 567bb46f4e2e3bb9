#pragma once
// The parameter box of the printed RR-HR variability diagram: ten figures of
// the whole recording from the summary the analysis leaves in block 16
// (offset 4080), the same figures the HRV program prints. Intervals in ms.
#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace virovu::model {

struct RrHrParameter {
    const char* label; // "min NN", "ave NN", "max NN", "beats", "pNN50", "SDNNi", "SDSD", "SDNN", "SDANN", "rmsSD"
    std::string value; // "%s msec" for intervals, "%s %" for pNN50, the count for beats
};

// Block 16 as stored; a block without its summary gives "0" values.
std::array<RrHrParameter, 10> rr_hr_parameters(std::span<const std::uint8_t> block16);

} // namespace virovu::model
