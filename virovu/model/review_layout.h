#pragma once
// Where the review displays lie in the main window's client area: the HR
// trend panel with its label row above and its time row below, the ST
// panel with its label and readout row above, and the lower area for the
// ECG views and the table, all from the client size and the extents of
// the panel font's labels.
#include "trend_axis.h"

namespace virovu::model {

struct Box {
    int left = 0, top = 0, width = 0, height = 0;
    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    bool contains(int x, int y) const {
        return x >= left && x <= right() && y >= top && y <= bottom();
    }
    bool operator==(const Box&) const = default;
};

struct LabelExtents {
    int text_height = 16; // line height of the panel font
    int axis_width = 24;  // widest axis label ("150")
};

struct ReviewLayout {
    Box hr_labels;       // title, patient, exam time, J point, HR
    PanelRect hr;        // the HR trend panel
    Box hr_times;        // first and last visible time
    Box st_labels;       // scale button, ST pair, readout
    PanelRect st;        // the ST trend panel, same columns as the HR panel
    Box lower;           // ECG views, table, navigation
    Box zoom_button;     // at the HR panel's top-left corner, in its margin
    Box st_scale_button; // at the start of the ST label row
    int label_height = 0;
};

// The client area `width` × `height` in pixels. The panels share left,
// right and margin so that a pixel column means the same time in both.
// Heights: the HR panel takes 34 %, the ST panel 18 % of what the label
// rows leave, the lower area the rest (the hourly table's 28 lines of
// text); each panel at least 40 pixels.
ReviewLayout lay_out_review(int width, int height, const LabelExtents& extents);

} // namespace virovu::model
