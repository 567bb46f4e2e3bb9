#pragma once
// Time-domain RR statistics of a beat table over normal-to-normal (NN)
// intervals: both beats normal (class 0, not marked apart) and the interval
// within 300..2000 ms.
#include <cstdint>
#include <span>

namespace vmem {

struct RrStatistics {
    std::uint64_t nn_intervals = 0;
    double sdnn_ms = 0.0;       // standard deviation of the NN intervals
    double rmssd_ms = 0.0;      // root mean square of successive NN differences
    double pnn50_percent = 0.0; // share of successive differences above 50 ms
};

RrStatistics rr_statistics(std::span<const std::uint32_t> beat_words);

} // namespace vmem
