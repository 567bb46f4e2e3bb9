#include "review_layout.h"

#include <algorithm>

namespace virovu::model {

namespace {

constexpr int kGap = 4;           // between rows and at the window's edges
constexpr int kBoxPadding = 4;    // label box height above the text height
constexpr int kMarginPadding = 6; // axis label box beside its text
constexpr int kMinPanelHeight = 40;
// The lower area holds the hourly table's 28 lines of text.
constexpr int kHrPercent = 34;
constexpr int kStPercent = 18;

} // namespace

ReviewLayout lay_out_review(int width, int height, const LabelExtents& e) {
    ReviewLayout r;
    const int h = e.text_height + kBoxPadding;
    r.label_height = h;
    const int margin = e.axis_width + kMarginPadding;
    const int left = kGap;
    const int right = std::max(width - 1 - kGap, left + 2 * margin + 8);
    const int inner = right - left + 1;

    // Three label rows and six gaps besides the panels and the lower area.
    const int free = std::max(height - 3 * h - 6 * kGap, 0);
    const int hr_height = std::max(free * kHrPercent / 100, kMinPanelHeight);
    const int st_height = std::max(free * kStPercent / 100, kMinPanelHeight);

    int y = kGap;
    r.hr_labels = {left, y, inner, h};
    y += h + kGap;
    r.hr = {left, y, right, y + hr_height - 1, margin};
    y += hr_height + 1;
    r.hr_times = {left, y, inner, h};
    y += h + kGap;
    r.st_labels = {left, y, inner, h};
    y += h + kGap;
    r.st = {left, y, right, y + st_height - 1, margin};
    y += st_height + kGap;
    r.lower = {left, y, inner, std::max(height - kGap - y, 0)};

    const int button = std::min(margin, h);
    r.zoom_button = {r.hr.left + 1, r.hr.top + 1, button, button};
    r.st_scale_button = {left, r.st_labels.top, std::max(margin, 3 * e.text_height), h};
    return r;
}

} // namespace virovu::model
