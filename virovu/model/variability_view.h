#pragma once
// The RR-HR variability view: three histograms with a logarithmic count
// axis, "HR variability" (block 7), "RR intervals" and "RR difference"
// (block 16).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace virovu::model {

// Block 7: size ÷ 4 bins of u32 counts, the low 24 bits used (rates 30..254).
std::vector<std::uint32_t> hr_histogram(std::span<const std::uint8_t> block7);
// Block 16: `bins` u24 counts from `offset`, read while an entry lies inside
// the block. NN intervals: 440 bins from 0 (bin i = 40 + i units of 1/200 s);
// successive differences: 480 bins from 1320 (bin i = i − 240 units).
std::vector<std::uint32_t> rr_histogram(std::span<const std::uint8_t> block16, std::size_t offset,
                                        std::size_t bins);
inline constexpr std::size_t kNnOffset = 0, kNnBins = 440;
inline constexpr std::size_t kDifferenceOffset = 1320, kDifferenceBins = 480;

// Height of a count's line in a diagram `height` high: log10(count) ×
// (height + 1) ÷ 5, five decades; 0 for a count of 0 or 1.
int log_count_height(std::uint32_t count, int height);

struct HistogramLine {
    int x = 0;
    int height = 0; // from the bottom up
};
// The columns from 10 % to 80 % of a diagram at `left`, `width` wide: column
// x shows bin (x − left − 0.1 × width) × bins ÷ (0.7 × width + 1), truncated.
// Columns whose count draws nothing are left out.
std::vector<HistogramLine> histogram_lines(std::span<const std::uint32_t> counts, int left,
                                           int width, int height);

struct AxisLabel {
    int x = 0;
    std::string text;
};
// The count axis: "1", "10", "100", "1000", "10000" at the heights of the decades
// (x holds the height above the bottom).
std::vector<AxisLabel> count_axis_labels(int height);
// The heart-rate axis: 0, 50, ..., 250 and "300 [1/min]" at sixths of the width.
std::vector<AxisLabel> rate_axis_labels(int left, int width);
// A seconds axis over the histogram's columns (10 % .. 80 % of the width):
// seven labels "%2.1f" from `first_s` to `last_s`, the last "%.1f SEC".
std::vector<AxisLabel> seconds_axis_labels(int left, int width, double first_s, double last_s);

} // namespace virovu::model
