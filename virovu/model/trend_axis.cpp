#include "trend_axis.h"

#include <algorithm>

namespace virovu::model {

namespace {
// A trend whose directory entry gives no time step has the usual 10 s.
constexpr std::uint32_t kDefaultStepSeconds = 10;
} // namespace

void TrendAxis::reset(const PanelRect& panel, int points, std::uint32_t step_s,
                      std::uint32_t start_s) {
    panel_ = panel;
    n_ = std::max(points, 0);
    step_s_ = step_s == 0 ? kDefaultStepSeconds : step_s;
    start_s_ = start_s;
    overview_ranges();
    scale_ = TrendScale::Overview;
    x_ = (a_ + b_) / 2;
}

// Points 0 .. n-1 on columns a .. b; b as at load.
void TrendAxis::overview_ranges() {
    a_ = panel_.left + panel_.margin + 2;
    if (panel_.right - a_ - panel_.margin - 2 >= n_)
        b_ = a_ + std::max(n_, 1) - 1; // one pixel per point, the curve ends early
    else
        b_ = panel_.right - panel_.margin - 3;
    overview_b_ = b_;
    f_ = 0;
    l_ = std::max(n_ - 1, 0);
}

void TrendAxis::relayout(const PanelRect& panel) {
    const int c = cursor_point();
    const bool was_zoomed = zoomed();
    panel_ = panel;
    overview_ranges();
    scale_ = TrendScale::Overview;
    x_ = overview_column_of(c);
    if (was_zoomed) toggle_scale();
}

void TrendAxis::set_points(int points) {
    if (points == n_) return;
    reset(panel_, points, step_s_, start_s_);
}

// Pixel a gives f, pixel b gives l; between them
// f + ((l - f - 1) × 100 ÷ (b - a - 1) × (x - a)) ÷ 100.
// Example: f = 0, l = 8639, a = 40, b = 1539: the factor is 8638 × 100 ÷ 1498
// = 576, so column 41 shows point 5 and column 1538 point 8622.
int TrendAxis::point_of_pixel(int x) const {
    if (x <= a_) return f_;
    if (x >= b_) return l_;
    const int columns = b_ - a_ - 1;
    if (columns <= 0) return f_;
    const long long factor = static_cast<long long>(l_ - f_ - 1) * 100 / columns;
    return f_ + static_cast<int>(factor * (x - a_) / 100);
}

// With d = (l - f - 1) × 100 ÷ (b - a - 1) hundredths of a point per column,
// point i lies (i - f) × 100 ÷ d columns after a, one more when the
// remainder exceeds d ÷ 2.
int TrendAxis::pixel_of_point(int i) const {
    if (i < f_ || i > l_) {
        if (zoomed()) return -1;
        return i < f_ ? a_ : b_;
    }
    if (i == f_) return a_;
    if (i == l_) return b_;
    const int columns = b_ - a_ - 1;
    const long long d = columns <= 0 ? 0 : static_cast<long long>(l_ - f_ - 1) * 100 / columns;
    if (d <= 0) return a_;
    const long long offset = static_cast<long long>(i - f_) * 100;
    int x = a_ + static_cast<int>(offset / d);
    if (offset % d > d / 2) ++x;
    return std::min(x, b_);
}

int TrendAxis::point_after(int i, std::uint32_t seconds) const {
    int p = i + static_cast<int>(seconds / step_s_);
    if (seconds % step_s_ > step_s_ / 2) ++p;
    return p;
}

void TrendAxis::set_cursor(int x) {
    x_ = x == -1 ? (a_ + b_) / 2 : std::clamp(x, a_, b_);
}

void TrendAxis::step_cursor(int columns) {
    x_ = std::clamp(x_ + columns, a_, b_);
}

// The zoom shows as many points as the plot of a long trend has columns.
int TrendAxis::zoom_width() const {
    return panel_.right - panel_.left - 2 * panel_.margin - 4;
}

// The overview column of point c after leaving the zoom: a for the first
// point, b for the last, otherwise c ÷ r + a + 1 with r = (n - 2) ÷ (b - a)
// points per column (at least 1). A trend drawn one pixel per point puts c
// on its own column a + c, so that a zoom in and out leaves the cursor where
// it was.
int TrendAxis::overview_column_of(int c) const {
    if (c <= 0) return a_;
    if (c >= n_ - 1) return b_;
    if (b_ - a_ == n_ - 1) return a_ + c;
    double r = static_cast<double>(n_ - 2) / (b_ - a_);
    if (r <= 1.0) r = 1.0;
    return std::clamp(static_cast<int>(c / r + a_ + 1), a_, b_);
}

// From the overview: a window of w points around the cursor's point c,
// s0 = c - w÷2 + ((w + 1) mod 2), e0 = c + w÷2, shifted to lie inside
// 0 .. n-1. The window is never allowed to start before point 0 or end
// after point n-1 (a trend shorter than w simply shows all its points).
void TrendAxis::toggle_scale() {
    const int c = cursor_point();
    if (zoomed()) {
        show_overview();
        return;
    }
    const int w = zoom_width();
    const int last = std::max(n_ - 1, 0);
    const int s0 = c - w / 2 + (w + 1) % 2;
    const int e0 = c + w / 2;
    int first = s0 < 1 ? 0 : s0 - std::max(e0 - last, 0);
    int end = e0 >= last ? last : e0 + std::max(-s0, 0);
    first = std::max(first, 0);
    end = std::min(end, last);
    f_ = first;
    l_ = end;
    scale_ = TrendScale::Zoom;
    // One column per point from a; the cursor stays on c.
    x_ = std::clamp(a_ - f_ + c, a_, b_);
}

void TrendAxis::show_overview() {
    if (!zoomed()) return;
    const int c = cursor_point();
    f_ = 0;
    l_ = std::max(n_ - 1, 0);
    b_ = overview_b_;
    scale_ = TrendScale::Overview;
    x_ = overview_column_of(c);
}

// Of the columns around t the one whose time is nearer wins, the earlier
// at equal distance.
int TrendAxis::nearer(int x_before, int x_after, std::uint32_t t) const {
    const std::uint32_t before = time_of_point(point_of_pixel(x_before));
    const std::uint32_t after = time_of_point(point_of_pixel(x_after));
    return after - t < t - before ? x_after : x_before;
}

int TrendAxis::walk_forward(int x, std::uint32_t t) {
    for (;;) {
        while (x < b_ && time_of_point(point_of_pixel(x + 1)) < t)
            ++x;
        if (x < b_) return nearer(x, x + 1, t);
        if (zoomed() && l_ < n_ - 1) { // points remain beyond the zoom
            show_overview();
            x = a_;
            continue;
        }
        return b_;
    }
}

int TrendAxis::walk_backward(int x, std::uint32_t t) {
    for (;;) {
        while (x > a_ && time_of_point(point_of_pixel(x - 1)) > t)
            --x;
        if (x > a_) return nearer(x - 1, x, t);
        if (zoomed() && f_ > 0) {
            show_overview();
            x = b_;
            continue;
        }
        return a_;
    }
}

bool TrendAxis::move_cursor_to_time(std::uint32_t time_s) {
    const bool was_zoomed = zoomed();
    const std::uint64_t end = start_s_ + static_cast<std::uint64_t>(n_) * step_s_;
    if (time_s <= start_s_ || time_s >= end) {
        // The first or last point of the recording: the zoom gives way when
        // it does not show that point.
        const bool to_start = time_s <= start_s_;
        if (zoomed() && (to_start ? f_ > 0 : l_ < n_ - 1)) show_overview();
        x_ = to_start ? a_ : b_;
        return was_zoomed != zoomed();
    }
    const std::uint32_t here = time_of_point(point_of_pixel(x_));
    if (here < time_s)
        x_ = walk_forward(x_, time_s);
    else if (here > time_s)
        x_ = walk_backward(x_, time_s);
    return was_zoomed != zoomed();
}

} // namespace virovu::model
