#include "engine/st_beat_averager.h"

#include <cstdlib>

namespace engine {

namespace {
constexpr long kGroupLead = 10; // the first beat's samples start 10 before it
constexpr long kAlignLead = 5;  // compared differences start 5 before the beat
constexpr int kAlignSteps = 10; // differences compared per channel
constexpr int kShifts = 10;     // k = 0..9
} // namespace

void StBeatAverager::accumulate(const SampleRing& ch1, const SampleRing& ch2, long first) {
    for (long j = 0; j < long(kAveragedSamples); ++j) {
        sum1_[j] += ch1.at(first + j);
        sum2_[j] += ch2.at(first + j);
    }
}

int StBeatAverager::best_shift(const SampleRing& ch1, const SampleRing& ch2, long b) const {
    // The beat's differences do not depend on the shift: taken once.
    std::array<int, kAlignSteps> d1, d2;
    for (int j = 0; j < kAlignSteps; ++j) {
        const long at = b - kAlignLead + j;
        d1[j] = ch1.at(at) - ch1.at(at - 1);
        d2[j] = ch2.at(at) - ch2.at(at - 1);
    }
    // The sums of all shifts side by side (a sum is at most 20 x 510), so
    // that the inner loop runs over contiguous reference differences.
    std::array<int, kShifts> sums{};
    for (int j = 0; j < kAlignSteps; ++j)
        for (int k = 0; k < kShifts; ++k)
            sums[k] += std::abs(d1[j] - reference1_[k + j]) + std::abs(d2[j] - reference2_[k + j]);
    int best = 0;
    for (int k = 1; k < kShifts; ++k)
        if (sums[k] < sums[best]) best = k;
    return best;
}

bool StBeatAverager::add_beat(const SampleRing& ch1, const SampleRing& ch2, long b) {
    if (beats_ == 0) {
        const long first = b - kGroupLead;
        for (long j = 0; j < long(kAveragedSamples); ++j) {
            reference1_[j] = ch1.at(first + j) - ch1.at(first + j - 1);
            reference2_[j] = ch2.at(first + j) - ch2.at(first + j - 1);
        }
        accumulate(ch1, ch2, first);
    } else {
        accumulate(ch1, ch2, b - best_shift(ch1, ch2, b) - kAlignLead);
    }
    if (++beats_ < kBeatsPerAverage) return false;
    std::array<std::uint8_t, kAveragedSamples> mean1{}, mean2{};
    for (std::size_t j = 0; j < kAveragedSamples; ++j) {
        mean1[j] = static_cast<std::uint8_t>(sum1_[j] / kBeatsPerAverage);
        mean2[j] = static_cast<std::uint8_t>(sum2_[j] / kBeatsPerAverage);
    }
    average_ = {make_template(mean1), make_template(mean2)};
    sum1_.fill(0);
    sum2_.fill(0);
    beats_ = 0;
    return true;
}

} // namespace engine
