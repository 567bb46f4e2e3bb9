#pragma once
// The amplitude of one 8-bit sample step, chosen by the analysis scale code
// (byte 847 of the recording): 39.2 uV halved per code, 0..3.
#include <algorithm>
#include <array>

namespace rec {

inline constexpr int kMaxScaleCode = 3;
inline constexpr std::array<double, kMaxScaleCode + 1> kStepMicrovolts{39.2, 19.6, 9.8, 4.9};

// Microvolts per sample step; codes outside 0..3 are clamped (callers that
// treat a bad code otherwise check it first).
constexpr double step_microvolts(int scale_code) {
    return kStepMicrovolts[static_cast<std::size_t>(std::clamp(scale_code, 0, kMaxScaleCode))];
}

} // namespace rec
