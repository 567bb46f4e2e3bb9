#pragma once
// Live ECG values as the window draws them: raw recorder values (baseline
// 512) scaled by the amplitude factor and the gain divisor, then thinned to
// the chosen paper speed.
#include "answers.h"

#include <array>
#include <vector>

namespace hookup {

// Amplitude factor F for 5, 10 and 20 mm/mV.
inline constexpr std::array<int, 3> kAmplitudeFactors = {20, 40, 100};
inline constexpr int kDefaultAmplitudeFactor = 40;
// Speed reduction for 50, 25 and 12.5 mm/s.
inline constexpr int kDefaultSpeedReduction = 2;

// Divisor G of a gain code: 6 for 0, 26 for 2, 51 for 3, 13 otherwise.
int gain_divisor(int gain_code);
// y = (512 - r) * F / G / 4 in integer arithmetic (pixels, up is negative).
int scaled_value(int raw, int amplitude_factor, int gain_code);

using EcgPoint = std::array<int, 2>; // channel 1, channel 2

class EcgReducer {
  public:
    // 1 keeps every pair, 2 every second, 4 one of each group of four (the
    // one farthest from a running baseline, the earlier on a tie; leftovers
    // wait for the next block). A change starts afresh.
    void set_speed_reduction(int reduction);
    int speed_reduction() const { return reduction_; }

    // The points to draw for one block (already scaled).
    std::vector<EcgPoint> feed(const LiveEcgBlock& block, int amplitude_factor);

    std::size_t pending() const { return pending_.size(); }

  private:
    int reduction_ = kDefaultSpeedReduction;
    std::vector<EcgPoint> pending_;
    std::array<int, 2> baseline_{};
    bool keep_next_ = true; // reduction 2: whether the next pair is kept
};

} // namespace hookup
