#pragma once
// The HRV indices of a stretch of cleaned NN intervals (nn_intervals.h): the
// one computation behind Hrv's hourly rows and summary, its CSV and printed
// page, and the report's RR-HR box.
//
// Definitions (positions and intervals in ms):
//   mean, min, max NN  over the stretch's NN intervals
//   SDNN   standard deviation of the NN intervals (divisor n)
//   rMSSD  root of the mean squared successive difference (divisor: the
//          number of differences)
//   SDSD   standard deviation of the successive differences (divisor n)
//   pNN50  successive differences whose magnitude is above 50 ms, in percent
//          of the differences
//   SDANN  standard deviation of the 5-minute mean NN intervals
//   SDNNi  mean of the 5-minute SDNNs
// 5-minute segments follow the clock (a segment starts at hh:00, hh:05, ...);
// an interval belongs to the segment of its later beat; a segment counts for
// SDANN and SDNNi when its NN intervals add up to at least half of it (150 s).
#include "nn_intervals.h"

#include <cstdint>
#include <span>
#include <vector>

namespace hrv {

inline constexpr std::uint32_t kFiveMinuteMs = 300000;
inline constexpr std::uint32_t kCountingSegmentMs = 150000; // 150 s of NN intervals

// Sums of one stretch; add() in any order, then indices().
class StretchSums {
  public:
    void add(const NnInterval& nn);
    long intervals() const { return n_; }
    long differences() const { return d_n_; }
    double mean_ms() const;
    double sd_ms() const;
    double sum_ms() const { return sum_; }
    double min_ms() const { return n_ ? min_ : 0.0; }
    double max_ms() const { return n_ ? max_ : 0.0; }
    double rmssd_ms() const;
    double sdsd_ms() const;
    double pnn50_percent() const;

  private:
    long n_ = 0, d_n_ = 0, d_above_ = 0;
    double sum_ = 0, squares_ = 0, d_sum_ = 0, d_squares_ = 0; // ms, ms^2
    std::uint32_t min_ = 0, max_ = 0;
};

// SDANN and SDNNi of a set of 5-minute segments.
class SegmentSums {
  public:
    // A closed segment: counts only when it covers kCountingSegmentMs.
    void add(const StretchSums& segment);
    long segments() const { return n_; }
    double sdann_ms() const;
    double sdnni_ms() const;

  private:
    long n_ = 0;
    double mean_sum_ = 0, mean_squares_ = 0, sd_sum_ = 0;
};

// True when a segment's intervals are enough for SDANN and SDNNi.
bool segment_counts(const StretchSums& segment);

} // namespace hrv
