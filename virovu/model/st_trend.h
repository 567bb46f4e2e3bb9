#pragma once
// The ST trend panel below the HR trend: two curves of the chosen pair on
// the HR panel's time axis, the scale (half the panel height = 128 or 256
// units) and the readout at the cursor.
//
// Units: ST level 0.00625 mV per unit, ST slope 0.0625 mV/s per unit, one
// signed byte per trend point, 127 = no value.
#include "trend_drawing.h"

#include <common/recording_records.h>

#include <array>
#include <optional>
#include <span>
#include <string>

namespace virovu::model {

inline constexpr double kStLevelMvPerUnit = 0.4 * 0.015625; // 0.00625 mV
inline constexpr double kStSlopeMvsPerUnit = 4 * 0.015625;  // 0.0625 mV/s

struct StSeries {
    std::uint8_t block = 3; // 3, 4 (channel 1), 5, 6 (channel 2)
    bool slope = false;     // blocks 4 and 6
};

// Menu 121 "CH1 level, CH1 slope", 122 "CH2 level, CH2 slope", 123 "CH1
// level, CH2 level" (any other value reads as 123). The first series is
// drawn in "ST left", the second in "ST right".
std::array<StSeries, 2> st_pair(int pair_command);

// Scale flag: true (the start) = half the panel height spans 128 units.
// y = m - ((bottom - top - 1) × v ÷ 128) ÷ k, m the vertical centre, k 1 or 2.
int st_y(const PanelRect& panel, int value, bool fine_scale);
std::vector<Polyline> st_polylines(const TrendAxis& axis, const PanelRect& panel,
                                   std::span<const std::uint8_t> series, bool fine_scale);
// The scale button's label: half the panel height in mV of ST level, "%.1f".
std::string st_scale_text(bool fine_scale);
// The unit beside it: "mV", and for a pair with a slope also what half the
// height means for the slope ("mV, 8.0 mV/s").
std::string st_scale_units(int pair_command, bool fine_scale);

// The printed ST band's scale labels, "%.1f" of half the panel height at
// the scale flag: the level's top and bottom ("0.8 mV", "-0.8 mV") on the
// left, the slope's ("8.0 mV/s", "-8.0 mV/s") on the right.
struct StScaleLabels {
    std::string level_top, level_bottom, slope_top, slope_bottom;
};
StScaleLabels st_scale_labels(bool fine_scale);

// The readout line at trend point p.
struct StReadout {
    std::string time;                  // "%02d:%02d:%02d", empty without a start
    std::string date;                  // "  %d.%d.%d  ", empty without the patient record
    std::array<std::string, 2> values; // "  %3.2f", or "      ---"
};
// `patient`: block 1 (the recording date at bytes 31, 33, 35: day, month,
// year); the date advances by the whole days elapsed at p.
StReadout st_readout(int p, std::uint32_t step_s, const std::optional<rec::RecordingStart>& start,
                     std::span<const std::uint8_t> patient,
                     const std::array<std::span<const std::uint8_t>, 2>& series,
                     const std::array<StSeries, 2>& pair);
// "  %3.2f" of one value in mV or mV/s, "      ---" for 127 or beyond the series.
std::string st_value_text(std::span<const std::uint8_t> series, int p, bool slope);

} // namespace virovu::model
