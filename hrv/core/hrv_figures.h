#pragma once
// Heart-rate variability per clock hour, computed from the analysis beat
// table (block 21 words), plus the whole-recording summary that the engine
// left in block 16. No Qt, no file access: the program reads the blocks and
// hands them in.
//
// Units: beat positions and intervals in 1/200 s; SDNN, SDANN, SDNNi and
// rMSSD in ms; pNN50 in percent. "Deviation" is the mean absolute deviation
// around the truncated mean of a 1/200-s histogram, the measure the engine
// uses too, not the standard deviation.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace hrv {

enum Figure { kTotal, kNormal, kSdnn, kSdann, kSdnni, kRmssd, kPnn50, kFigureCount };
using Figures = std::array<float, kFigureCount>;

struct HourRow {
    int from_minute = 0; // minute of the day the row starts (0..1439)
    int to_minute = 0;   // minute of the day it ends
    Figures values{};
};

struct ClassCounts {
    long normal = 0;
    long supraventricular = 0;
    long ventricular = 0;
    long code31 = 0; // counted apart, not shown
};

struct ClockTime {
    int hour = 0, minute = 0, second = 0;
};

struct HrvResult {
    std::vector<HourRow> hours;
    Figures summary{};
    std::vector<float> five_minute; // deviation (ms) of every closed 5-minute segment
    ClassCounts counts;
};

// Buffer sizes of the computation: entries beyond them are dropped.
inline constexpr std::size_t kHourListSize = 36000;
inline constexpr std::size_t kFiveMinuteListSize = 3000;
inline constexpr int kHistogramBins = 2200;

// Histogram deviation of intervals in 1/200 s, in ms (values below 40 do not count).
double histogram_deviation_ms(std::span<const std::uint32_t> intervals);

// The hour rows, 5-minute series and class counts of a beat table.
HrvResult compute_hours(std::span<const std::uint32_t> beats, ClockTime start, ClockTime stop);

// The summary row from the 34 bytes at offset 4080 of block 16 (all 0 when
// `summary34` is shorter); beat counts are the sums over `hours`.
Figures summary_row(std::span<const std::uint8_t> summary34, const std::vector<HourRow>& hours);

// Everything: block 21, block 13 and block 16 as read from the recording
// (an empty or short block gives empty or zero values).
HrvResult compute(std::span<const std::uint8_t> block21, std::span<const std::uint8_t> block13,
                  std::span<const std::uint8_t> block16);

} // namespace hrv
