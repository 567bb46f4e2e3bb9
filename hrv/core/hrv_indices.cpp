/*
 * Running sums of cleaned NN intervals and their successive differences give a stretch's indices.
 * SegmentSums folds qualifying five-minute stretches into SDANN and SDNNi.
 */
#include "hrv_indices.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace hrv {
namespace {

constexpr long kPnn50Ms = 50;

double spread(double sum, double squares, long n) {
    if (n <= 0) return 0.0;
    const double mean = sum / static_cast<double>(n);
    // Population spread as √(E[x²] − mean²), floored at 0 against rounding. For example, 800 and
    // 820 give √(656,200 − 656,100) = 10.
    return std::sqrt(std::max(0.0, squares / static_cast<double>(n) - mean * mean));
}

} // namespace

void StretchSums::add(const NnInterval& nn) {
    const double v = nn.length;
    // The first interval seeds min and max.
    min_ = n_ ? std::min(min_, nn.length) : nn.length;
    max_ = n_ ? std::max(max_, nn.length) : nn.length;
    ++n_;
    sum_ += v;
    squares_ += v * v;
    // Only an interval following a kept one has a difference; pNN50 counts magnitudes strictly
    // above 50 ms.
    if (nn.follows_kept) {
        const double d = nn.difference;
        ++d_n_;
        d_sum_ += d;
        d_squares_ += d * d;
        if (std::labs(nn.difference) > kPnn50Ms) ++d_above_;
    }
}

double StretchSums::mean_ms() const { return n_ ? sum_ / static_cast<double>(n_) : 0.0; }
double StretchSums::sd_ms() const { return spread(sum_, squares_, n_); }
double StretchSums::rmssd_ms() const { return d_n_ ? std::sqrt(d_squares_ / static_cast<double>(d_n_)) : 0.0; }
double StretchSums::sdsd_ms() const { return spread(d_sum_, d_squares_, d_n_); }
double StretchSums::pnn50_percent() const {
    return d_n_ ? static_cast<double>(d_above_) * 100.0 / static_cast<double>(d_n_) : 0.0;
}

bool segment_counts(const StretchSums& segment) {
    return segment.sum_ms() >= kCountingSegmentMs;
}

void SegmentSums::add(const StretchSums& segment) {
    // Short segments are dropped, so n_ counts only qualifying ones.
    if (!segment_counts(segment)) return;
    const double mean = segment.mean_ms();
    ++n_;
    mean_sum_ += mean;
    mean_squares_ += mean * mean;
    sd_sum_ += segment.sd_ms();
}

double SegmentSums::sdann_ms() const { return spread(mean_sum_, mean_squares_, n_); }
double SegmentSums::sdnni_ms() const { return n_ ? sd_sum_ / static_cast<double>(n_) : 0.0; }

} // namespace hrv
