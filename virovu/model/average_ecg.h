#pragma once
// The average ECG view: the template of block 8 under the HR cursor, its
// grid, the two channels, the three measuring marks, the time labels and
// the four ST values beside it.
//
// A template is 123 bytes: [0..2] sample indices (0..59) of the isoelectric,
// J and J+ points, [3..62] channel 1, [63..122] channel 2, unsigned with 127
// as the baseline. One template per time step of block 8.
#include "st_readout.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace virovu::model {

inline constexpr std::size_t kTemplateBytes = 123;
inline constexpr int kTemplateSamples = 60;
inline constexpr int kTemplateBaseline = 127;

// Index of the template at HR point `point`: (point × hr_step − 1) ÷ avg_step,
// 0 for point 0; nothing when block 8 (`templates`) does not reach it.
std::optional<std::size_t> template_index(int point, std::uint32_t hr_step_s,
                                          std::uint32_t avg_step_s, std::size_t block_bytes);

struct GridLines {
    std::vector<int> rows;                  // the five full lines at k/6 of the height
    std::vector<std::pair<int, int>> dots;  // (x, y) of the dot grid
};
// The grid of a view `width` × `height` at (left, top): lines at k/6 of the
// height (k = 1..5) and a dot grid of 50 columns by 30 rows without the dots
// on every fifth column or row.
GridLines average_grid(int left, int top, int width, int height);

struct TemplateDrawing {
    std::array<std::vector<std::pair<int, int>>, 2> channels; // points (x, y) per channel
    std::array<int, 2> centres{};                             // y of each channel's baseline
    std::array<int, 3> mark_columns{};                        // iso, J, J+ x
    int mark_half_height = 0;                                 // h ÷ 10
};
// One pixel per sample from `left`; channel 1 centred at h ÷ 4, channel 2 at
// 3h ÷ 4 below `top` (h = height − 1); y = centre − (s − 127) × (h ÷ 4) × g ÷ 128
// with the display gain g (a signed byte setting).
TemplateDrawing draw_template(std::span<const std::uint8_t> tmpl, int left, int top, int height,
                              int gain);

// The template's start, recording start + (t + 1) × step, and its end one
// step later, each "%02d:%02d:%02d" with hours modulo 24.
std::array<std::string, 2> template_times(std::size_t index, std::uint32_t avg_step_s,
                                          std::uint32_t start_s);

// The four ST values beside the template, "  %3.2f" each: level and slope
// of channel 1, level and slope of channel 2 at HR point `point`; "      ---"
// where a series has no value.
std::array<std::string, 4> template_st_values(std::array<std::span<const std::uint8_t>, 4> series,
                                              int point);

} // namespace virovu::model
