#pragma once
// What the HR and ST trend panels draw, computed without drawing: curve
// polylines with their pen lifts, the rate and hour grids, the event ticks,
// the AF bars and the cursor lines, all in window pixels. The window only
// strokes these.
#include "af_episodes.h"
#include "trend_axis.h"

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace virovu::model {

struct PixelPoint {
    int x = 0, y = 0;
    bool operator==(const PixelPoint&) const = default;
};
using Polyline = std::vector<PixelPoint>; // at least two points

struct VerticalLine {
    int x = 0, y0 = 0, y1 = 0; // y0 <= y1, both drawn
    bool operator==(const VerticalLine&) const = default;
};

struct ColumnSpan {
    int x0 = 0, x1 = 0; // x0 <= x1
    bool operator==(const ColumnSpan&) const = default;
};

// y of point i, or nothing where the pen lifts.
using PointY = std::function<std::optional<int>(int point)>;

// The curve over the visible points f .. min(l, count - 1). With at least
// as many columns as points each point sits on its pixel column; with fewer,
// column x stands for the points from f + (l - f - 1) × (x - a) ÷ (b - a) up
// to the next column's first point (no averaging) and shows the lowest and
// the highest of them in time order (one point when they are equal), so that
// a short extreme is drawn at any width. Neighbours are joined; a lifted
// point ends the line (a column lifts when all its points do), and a line of
// one point draws nothing.
std::vector<Polyline> curve_polylines(const TrendAxis& axis, int count, const PointY& y_of);

// ---- HR panel (heart rate 0 .. 200 /min over the panel's height)
inline constexpr int kHrFullScale = 200;
// y = bottom - (bottom - top - 1) × v ÷ 200 - 1.
int hr_y(const PanelRect& panel, int bpm);
// The HR curve; a value 0 lifts the pen.
std::vector<Polyline> hr_polylines(const TrendAxis& axis, std::span<const std::uint8_t> trend);
// The grey lines at 50, 100 and 150 /min.
std::array<int, 3> rate_grid_rows(const PanelRect& panel);
// The full hours t0 <= h < t1 (none without a recording start): their
// columns and their hours of the day (0 .. 23) for the axis labels.
struct HourMark {
    int x = 0;
    int hour = 0;
    bool operator==(const HourMark&) const = default;
};
std::vector<HourMark> hour_grid(const TrendAxis& axis, bool have_start);
// The band of ticks and AF bars: the bottom eighth of the panel.
int tick_band_top(const PanelRect& panel);

// Columns of the events of `list` (12-byte records) that `display_mode`
// accepts, from t0 to t1, in order and one per column. Events are in time
// order: the walk stops at the first after t1.
std::vector<int> event_tick_columns(const TrendAxis& axis, std::span<const std::uint8_t> list,
                                    int display_mode);
// AF episodes clipped to t0 .. t1, as column spans.
std::vector<ColumnSpan> af_bar_spans(const TrendAxis& axis, const AfSummary& af);

// What the tick band shows in `display_mode`: in the full disclosure the AF
// bars, in every other mode the ticks of the events it accepts. The review
// panel and the printed diagram page both draw this.
struct TickBand {
    std::vector<int> ticks;
    std::vector<ColumnSpan> af_bars;
};
TickBand tick_band(const TrendAxis& axis, std::span<const std::uint8_t> list, const AfSummary& af,
                   int display_mode);

// The cursor: three lines x-1, x, x+1. In the HR panel the middle one spans
// the whole height and the outer ones stop above the tick band; in the ST
// panel all three span it.
struct CursorLines {
    std::array<VerticalLine, 3> hr;
    std::array<VerticalLine, 3> st;
};
CursorLines cursor_lines(int x, const PanelRect& hr, const PanelRect& st);
inline constexpr int kCursorHalfBand = 8; // the cursor band is x-8 .. x+8

} // namespace virovu::model
