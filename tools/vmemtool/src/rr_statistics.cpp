#include "vmemtool/rr_statistics.h"

#include "engine/beat_word.h"

#include <algorithm>
#include <cmath>

namespace vmem {

namespace {

constexpr double kMsPerUnit = 5.0; // beat positions in 1/200 s
constexpr double kShortestNnMs = 300.0;
constexpr double kLongestNnMs = 2000.0;
constexpr std::uint32_t kFirstApartClassCode = 124;

bool normal(std::uint32_t word) {
    const std::uint32_t code = engine::beat_class_code(word);
    return code < kFirstApartClassCode && (code & 3) == engine::kNormal;
}

} // namespace

RrStatistics rr_statistics(std::span<const std::uint32_t> w) {
    RrStatistics s;
    double sum = 0.0, sum_sq = 0.0, diff_sq = 0.0;
    std::uint64_t diffs = 0, over50 = 0;
    double previous = -1.0; // the NN interval just before, -1 when it was not one
    for (std::size_t i = 1; i < w.size(); ++i) {
        const double ms = (double(engine::beat_position_units(w[i])) -
                           double(engine::beat_position_units(w[i - 1]))) *
                          kMsPerUnit;
        if (!normal(w[i]) || !normal(w[i - 1]) || ms < kShortestNnMs || ms > kLongestNnMs) {
            previous = -1.0;
            continue;
        }
        ++s.nn_intervals;
        sum += ms;
        sum_sq += ms * ms;
        if (previous > 0.0) {
            const double d = ms - previous;
            diff_sq += d * d;
            ++diffs;
            if (std::fabs(d) > 50.0) ++over50;
        }
        previous = ms;
    }
    if (s.nn_intervals > 1) {
        const double n = double(s.nn_intervals), mean = sum / n;
        s.sdnn_ms = std::sqrt(std::max(0.0, sum_sq / n - mean * mean));
    }
    if (diffs > 0) {
        s.rmssd_ms = std::sqrt(diff_sq / double(diffs));
        s.pnn50_percent = 100.0 * double(over50) / double(diffs);
    }
    return s;
}

} // namespace vmem
