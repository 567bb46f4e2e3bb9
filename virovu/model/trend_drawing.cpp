/*
 * Turns the visible range of a TrendAxis into pixel geometry for the trend panels: curve polylines
 * broken where values are missing, the rate and hour grid positions, the tick band's event columns
 * or AF spans, and the cursor lines. Each function computes its result from the axis and the panel
 * rectangles and keeps no state. Times become columns in one way throughout: point_after from the
 * first visible point, then pixel_of_point. That gives -1 for points outside the zoom, and such
 * marks are dropped.
 */
#include "trend_drawing.h"

#include "display_modes.h"
#include "event_record.h"

#include <algorithm>

namespace virovu::model {

namespace {

constexpr std::uint32_t kSecondsPerHour = 3600;
constexpr std::uint32_t kBeatUnitsPerSecond = 200; // beat positions in 1/200 s

// Appends (x, y) to the current line, or ends it where the pen lifts.
struct LineCollector {
    std::vector<Polyline> lines;
    Polyline current;
    void add(int x, std::optional<int> y) {
        if (!y) {
            lift();
            return;
        }
        current.push_back({x, *y});
    }
    void lift() {
        // A run of one point is discarded, so a single value between two gaps draws nothing. The
        // clear is needed because a moved-from vector is valid but unspecified.
        if (current.size() >= 2) lines.push_back(std::move(current));
        current.clear();
    }
};

} // namespace

std::vector<Polyline> curve_polylines(const TrendAxis& axis, int count, const PointY& y_of) {
    LineCollector out;
    const int f = axis.first_point();
    const int l = axis.last_point();
    // The data may be shorter than the axis. With count 0, last is -1, which is below f, so the
    // result is empty.
    const int last = std::min(l, count - 1);
    if (axis.points() == 0 || last < f) return {};
    if (axis.columns_cover_points()) {
        for (int i = f; i <= last; ++i)
            out.add(axis.pixel_of_point(i), y_of(i));
    } else {
        const int a = axis.first_column();
        const int b = axis.last_column();
        const auto first_point_of = [&](int x) {
            // This mapping divides by b - a, while point_of_pixel divides by b - a - 1. Example: f
            // = 0, l = 8639, a = 40, b = 1539. Column 41 starts at 8638 × 1 ÷ 1499 = 5, and column
            // b starts at 8638, so b covers points 8638 and 8639.
            return f + static_cast<int>(static_cast<long long>(l - f - 1) * (x - a) / (b - a));
        };
        for (int x = a; x <= b; ++x) {
            const int from = first_point_of(x);
            if (from > last) break;
            // Every point up to the next column's: one point of 185 /min among
            // points of 80 shows at any width, not only where a column falls on it.
            const int to = x < b ? std::clamp(first_point_of(x + 1), from + 1, last + 1) : last + 1;
            std::optional<int> low, high; // y of the lowest and highest value
            int low_at = 0, high_at = 0;
            for (int i = from; i < to; ++i) {
                const std::optional<int> y = y_of(i);
                if (!y) continue;
                // A larger y is a lower value, so low keeps the largest y and high keeps the
                // smallest.
                if (!low || *y > *low) low = y, low_at = i; // y grows downwards
                if (!high || *y < *high) high = y, high_at = i;
            }
            // When none of the column's points has a value, the column lifts the pen and ends the
            // current line.
            if (!low) {
                out.add(x, std::nullopt);
                continue;
            }
            // Both extremes in time order, once when they are the same.
            const bool low_first = low_at <= high_at;
            out.add(x, low_first ? low : high);
            if (*low != *high) out.add(x, low_first ? high : low);
        }
    }
    out.lift();
    return std::move(out.lines);
}

int hr_y(const PanelRect& p, int bpm) {
    // Example: top = 0, bottom = 201. Then 100 /min gives 201 - 100 - 1 = 100, 200 /min gives top,
    // and 0 gives bottom - 1.
    return p.bottom - (p.bottom - p.top - 1) * bpm / kHrFullScale - 1;
}

std::vector<Polyline> hr_polylines(const TrendAxis& axis, std::span<const std::uint8_t> trend) {
    const PanelRect& p = axis.panel();
    return curve_polylines(axis, static_cast<int>(trend.size()), [&](int i) -> std::optional<int> {
        // Indexing is in range because curve_polylines stops at count - 1, which is trend.size() -
        // 1.
        if (trend[i] == 0) return std::nullopt;
        return hr_y(p, trend[i]);
    });
}

std::array<int, 3> rate_grid_rows(const PanelRect& p) {
    std::array<int, 3> rows{};
    for (int k = 1; k <= 3; ++k)
        rows[k - 1] = p.bottom - k * (p.bottom - p.top - 1) / 4 - 1;
    return rows;
}

// From the first full hour at or after t0, every full hour before t1, at
// the point f + (h - t0) ÷ step rounded half up.
std::vector<HourMark> hour_grid(const TrendAxis& axis, bool have_start) {
    std::vector<HourMark> marks;
    if (!have_start || axis.points() == 0) return marks;
    const std::uint32_t t0 = axis.first_time();
    const std::uint32_t t1 = axis.last_time();
    // Rounds t0 up to a full hour. A t0 of 3601 gives 7200, and a t0 of 7200 stays 7200.
    std::uint32_t h = (t0 + kSecondsPerHour - 1) / kSecondsPerHour * kSecondsPerHour;
    for (; h < t1; h += kSecondsPerHour) {
        const int x = axis.pixel_of_point(axis.point_after(axis.first_point(), h - t0));
        // Times can pass one day, so the hour wraps: h = 90000 gives hour 1.
        if (x >= 0) marks.push_back({x, static_cast<int>(h / kSecondsPerHour % 24)});
    }
    return marks;
}

int tick_band_top(const PanelRect& p) {
    return p.bottom - (p.bottom - p.top) / 8;
}

std::vector<int> event_tick_columns(const TrendAxis& axis, std::span<const std::uint8_t> list,
                                    int display_mode) {
    std::vector<int> columns;
    if (axis.points() == 0) return columns;
    const std::uint32_t t0 = axis.first_time();
    const std::uint32_t t1 = axis.last_time();
    const std::size_t n = event_count(list);
    for (std::size_t k = 0; k < n; ++k) {
        const EventView e = event_at(list, k);
        const std::uint32_t t = axis.start_s() + e.start_01s() / 10;
        if (t < t0) continue;
        // The break depends on the list being in time order.
        if (t > t1) break;
        if (!mode_accepts(display_mode, e)) continue;
        const int x = axis.pixel_of_point(axis.point_after(axis.first_point(), t - t0));
        // Two ticks on one column would erase each other when drawn
        // exclusive-or: one tick per column.
        if (x >= 0 && std::find(columns.begin(), columns.end(), x) == columns.end())
            columns.push_back(x);
    }
    return columns;
}

TickBand tick_band(const TrendAxis& axis, std::span<const std::uint8_t> list, const AfSummary& af,
                   int display_mode) {
    TickBand band;
    if (display_mode == mode::kFullDisclosure)
        band.af_bars = af_bar_spans(axis, af);
    else
        band.ticks = event_tick_columns(axis, list, display_mode);
    return band;
}

std::vector<ColumnSpan> af_bar_spans(const TrendAxis& axis, const AfSummary& af) {
    std::vector<ColumnSpan> spans;
    if (axis.points() == 0) return spans;
    const std::uint32_t t0 = axis.first_time();
    const std::uint32_t t1 = axis.last_time();
    const auto seconds = [&](std::uint32_t pos_200hz) {
        // Positions are truncated to whole seconds: 399 gives 1 s.
        return axis.start_s() + pos_200hz / kBeatUnitsPerSecond;
    };
    const auto column = [&](std::uint32_t t) {
        return axis.pixel_of_point(axis.point_after(axis.first_point(), t - t0));
    };
    for (const AfEpisode& e : af.episodes) {
        std::uint32_t ts = seconds(e.first_position_200hz);
        std::uint32_t te = seconds(e.last_position_200hz);
        if (te < t0) continue;
        // Episodes are assumed to be in time order. An episode that overlaps t0 or t1 is clipped
        // to the visible range.
        if (ts > t1) break;
        ts = std::clamp(ts, t0, t1);
        te = std::clamp(te, t0, t1);
        const int x0 = column(ts);
        const int x1 = column(te);
        if (x0 >= 0 && x1 >= 0) spans.push_back({std::min(x0, x1), std::max(x0, x1)});
    }
    return spans;
}

CursorLines cursor_lines(int x, const PanelRect& hr, const PanelRect& st) {
    CursorLines c;
    // This is the same row as tick_band_top(hr), so the outer HR lines stop at the top of the tick
    // band.
    const int band = hr.bottom - hr.height() / 8;
    c.hr = {VerticalLine{x - 1, hr.top, band}, VerticalLine{x, hr.top, hr.bottom},
            VerticalLine{x + 1, hr.top, band}};
    for (int k = 0; k < 3; ++k)
        c.st[k] = {x - 1 + k, st.top, st.bottom};
    return c;
}

} // namespace virovu::model
