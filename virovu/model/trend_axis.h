#pragma once
// The time axis that the HR and ST trend panels share: which trend points
// are visible, on which pixel columns they lie, the scale (overview or the
// one-point-per-pixel zoom) and the cursor column.
//
// Units: trend points (one every `step_s` seconds, point 0 at the recording
// start), pixel columns of the window, times in seconds since the midnight
// before the recording start (not taken modulo one day, so a 24-hour
// recording that crosses midnight keeps a rising time axis).
//
// Every division is an integer division that truncates, as the trend panels
// have always computed it: pixel and point agree with the printed report.
#include <cstdint>

namespace virovu::model {

// The panel's pixel rectangle (right and bottom inclusive) and its margin
// for the axis labels on both sides.
struct PanelRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    int margin = 0;
    int height() const { return bottom - top; }
    bool operator==(const PanelRect&) const = default;
};

enum class TrendScale { Overview, Zoom };

class TrendAxis {
  public:
    // Ranges at load: points 0 .. n-1 (0 .. 0 when n is 0), the plot from
    // left + margin + 2, one pixel per point when there is room for all
    // points, otherwise spread over the width up to right - margin - 3; the
    // cursor in the centre of the plot, the overview.
    void reset(const PanelRect& panel, int points, std::uint32_t step_s, std::uint32_t start_s);
    // A new panel rectangle keeping the scale and the cursor's point.
    void relayout(const PanelRect& panel);
    // The trend's length changed (a reload): ranges are kept when they
    // still fit, otherwise the axis starts again as at load.
    void set_points(int points);

    int points() const { return n_; }
    std::uint32_t step_s() const { return step_s_; }
    std::uint32_t start_s() const { return start_s_; }
    const PanelRect& panel() const { return panel_; }
    int first_column() const { return a_; } // a
    int last_column() const { return b_; }  // b
    int first_point() const { return f_; }  // f
    int last_point() const { return l_; }   // l
    TrendScale scale() const { return scale_; }
    bool zoomed() const { return scale_ == TrendScale::Zoom; }
    // More pixel columns than visible points (points joined at their columns),
    // or fewer (each column shows one sampled point).
    bool columns_cover_points() const { return b_ - a_ >= l_ - f_; }

    // Point index shown at pixel column x (a gives f, b gives l).
    int point_of_pixel(int x) const;
    // Pixel column of point i: a for f, b for l, rounded to the nearer
    // column inside. Outside the visible range: a or b in the overview, -1
    // in the zoom (the caller switches back to the overview).
    int pixel_of_point(int i) const;
    // Point i + (seconds ÷ step) rounded up when the remainder exceeds half
    // a step: the point of a time `seconds` after point i's time.
    int point_after(int i, std::uint32_t seconds) const;
    // Seconds of point i (recording start + i × step).
    std::uint32_t time_of_point(int i) const { return start_s_ + std::uint32_t(i) * step_s_; }
    std::uint32_t first_time() const { return time_of_point(f_); } // t0
    std::uint32_t last_time() const { return time_of_point(l_); }  // t1

    // ---- the cursor (centre column of its 17-pixel band)
    int cursor() const { return x_; }
    int cursor_point() const { return point_of_pixel(x_); }
    // Column x, clamped to the plot; -1 puts it in the centre of the plot.
    void set_cursor(int x);
    // One column left (-1) or right (+1), not past the plot's ends.
    void step_cursor(int columns);
    // Puts the cursor on the column whose time is nearest to `time_s`; may
    // switch the zoom back to the overview. True when the scale changed.
    bool move_cursor_to_time(std::uint32_t time_s);

    // Overview <-> zoom around the cursor's point; the cursor stays on it.
    void toggle_scale();
    // Back to the overview (when a point outside the zoom is wanted). The
    // cursor keeps its point.
    void show_overview();

  private:
    void overview_ranges();
    int zoom_width() const;
    int overview_column_of(int point) const;
    int walk_forward(int x, std::uint32_t t);
    int walk_backward(int x, std::uint32_t t);
    int nearer(int x_before, int x_after, std::uint32_t t) const;

    PanelRect panel_;
    int n_ = 0;
    std::uint32_t step_s_ = 10;
    std::uint32_t start_s_ = 0;
    int a_ = 0, b_ = 0; // plot columns
    int overview_b_ = 0;
    int f_ = 0, l_ = 0; // visible points
    TrendScale scale_ = TrendScale::Overview;
    int x_ = 0;
};

} // namespace virovu::model
