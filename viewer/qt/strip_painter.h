#pragma once
// Drawing of the overview strips and the magnified strip, used for the
// screen and for the printed page alike (the painter and the rectangle say
// where and how large).
#include "core/view_state.h"
#include "core/viewer_recording.h"

#include <QColor>
#include <QRectF>
#include <QString>
#include <optional>
#include <string>

class QPainter;

namespace viewer {

struct StripColours {
    QColor background{0, 0, 0};
    QColor trace{0, 255, 0};           // color.ini line 10
    QColor ventricular{255, 255, 255}; // line 12
    QColor supra{255, 255, 255};       // line 13
    QColor text{0, 224, 10};           // line 19
    QColor bar{255, 0, 0};             // line 23: caliper, selection, magnified range
    QColor marks{128, 128, 128};       // TBcolor.ini: beat marks and the frame
    static StripColours for_print();
};

// "%02d:%02d:%02d"
QString clock_text(std::uint32_t seconds_of_day);

struct OverviewGeometry {
    double label_width = 72; // time column
    double strip_width = 0;  // 0: the rest of the area
};

// The overview rows of `state` into `area`; the magnified range outlined.
void paint_overview(QPainter& p, const QRectF& area, ViewerRecording& rec, const ViewState& state,
                    const StripColours& c, const OverviewGeometry& g);

// The 50 Hz sample under a point of the overview (nothing outside the strips).
std::optional<std::int64_t> overview_sample_at(const QRectF& area, const ViewState& state,
                                               const OverviewGeometry& g, QPointF at);

struct MagnifiedOptions {
    int samples = 0;          // samples shown (0: area width / zoom)
    bool print = false;       // RR as "%d msec"
    double units_per_mv = 0;  // 0: screen scaling by the amplitude step
    double letter_height = 0; // 0: the screen's
    double caliper_scale = 1; // device units per screen pixel of the caliper columns
};

// The magnified strip: trace(s), beat letters and ticks, RR intervals, the
// event names, the selection and the caliper with its "%.0f msec".
void paint_magnified(QPainter& p, const QRectF& area, ViewerRecording& rec, const ViewState& state,
                     const StripColours& c, const MagnifiedOptions& o);

// The beat nearest to column `x` of the magnified strip (within 12 px).
std::optional<std::size_t> beat_at_column(const QRectF& area, ViewerRecording& rec,
                                          const ViewState& state, double x);
std::int64_t sample_at_column(const QRectF& area, const ViewState& state, double x);

// Heart rate at the middle of the magnified strip (beats/min), if two beats
// enclose it.
std::optional<int> heart_rate_at(const ViewerRecording& rec, std::int64_t sample50);

} // namespace viewer
