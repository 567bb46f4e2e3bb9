#pragma once
// Averages groups of eight normal beats for the ST stage, each beat aligned on
// the slopes of the group's first beat.
//
// Samples come from a ring indexed by the absolute sample number (50 Hz) of
// the recording. The first beat of a group at sample b adds samples b-10 ..
// b+19 and keeps their 30 first differences as the reference. A further beat
// compares its 10 differences from b-5 with reference differences k .. k+9,
// k = 0..9, summed over both channels, and adds samples b-k-5 .. b-k+24 for
// the best k (the first of equal sums): k = 5 means no shift.

#include "engine/st_template.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace engine {

inline constexpr std::size_t kStRingSamples = 1024;
inline constexpr int kBeatsPerAverage = 8;

class SampleRing {
  public:
    SampleRing() { samples_.fill(128); }
    void put(long sample_index, std::uint8_t value) { samples_[slot(sample_index)] = value; }
    // put() of values[i] at first_index + i, for first_index >= 0.
    void put_run(long first_index, const std::uint8_t* values, std::size_t count) {
        std::size_t at = slot(first_index);
        while (count > 0) {
            const std::size_t n = std::min(count, kStRingSamples - at);
            std::copy(values, values + n, samples_.begin() + static_cast<std::ptrdiff_t>(at));
            values += n;
            count -= n;
            at = 0;
        }
    }
    // Samples before the recording's start read as mid-scale.
    int at(long sample_index) const {
        return sample_index < 0 ? 128 : samples_[slot(sample_index)];
    }

  private:
    static std::size_t slot(long i) { return static_cast<std::size_t>(i) % kStRingSamples; }
    std::array<std::uint8_t, kStRingSamples> samples_{};
};

class StBeatAverager {
  public:
    // Adds the beat at sample b; true when it was the eighth of its group, and
    // average() then holds the group's average beat.
    bool add_beat(const SampleRing& ch1, const SampleRing& ch2, long b);
    const AverageBeat& average() const { return average_; }

  private:
    int best_shift(const SampleRing& ch1, const SampleRing& ch2, long b) const;
    void accumulate(const SampleRing& ch1, const SampleRing& ch2, long first_sample);

    std::array<int, kAveragedSamples> sum1_{}, sum2_{};
    std::array<int, kAveragedSamples> reference1_{}, reference2_{};
    int beats_ = 0;
    AverageBeat average_{};
};

} // namespace engine
