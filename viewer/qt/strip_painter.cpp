/*
 * Paints the overview rows and the magnified strip with QPainter into any rectangle, so one code
 * path serves the window and a printed page, and maps points on those strips back to 50 Hz samples
 * and beats. paint_overview and overview_sample_at share overview_frame and row_plan, so a click
 * resolves to the same sample that row shows. paint_magnified, sample_at_column and beat_at_column
 * share shown_samples and the mag_start origin in the same way. Beats come from rec.beats() as
 * 32-bit words, read through beat_sample50, class_code and BeatWord; the RR labels and
 * heart_rate_at use their 200 Hz positions.
 */
#include "strip_painter.h"

#include "core/beat_labels.h"
#include <common/event_record.h>

#include <platform/ui_text.h>
#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

namespace viewer {

// For paper: a white background, and every drawn element is black, the beat class colours
// included.
StripColours StripColours::for_print() {
    StripColours c;
    c.background = Qt::white;
    c.trace = c.ventricular = c.supra = c.text = c.bar = c.marks = Qt::black;
    return c;
}

// Wraps past midnight first, so 90061 s (one day plus 3661 s) prints as 01:01:01.
QString clock_text(std::uint32_t s) {
    s %= 86400u;
    return QString::asprintf("%02u:%02u:%02u", s / 3600u, s / 60u % 60u, s % 60u);
}

namespace {

// The recording line and channel that one drawn row shows; channel is 1 or 2.
struct RowPlan {
    int time_line = 0;
    int channel = 1;
};

RowPlan row_plan(const ViewState& st, int row) {
    if (st.shape.channels == Channels::Both) return {row / 2, row % 2 + 1};
    return {row, st.shape.channels == Channels::Two ? 2 : 1};
}

// Layout shared by painting and by hit testing of the overview, so a click and the drawing use the
// same geometry.
struct OverviewFrame {
    int rows;
    double row_h, x0, w;
    int samples_per_line;
};

// A strip_width of 0 means the strip fills the area to the right of the label column;
// samples_per_line is the segments of one line times kSamplesPerSegment.
OverviewFrame overview_frame(const QRectF& area, const ViewState& st, const OverviewGeometry& g) {
    OverviewFrame f;
    f.rows = drawn_rows(st.shape);
    f.row_h = area.height() / f.rows;
    f.x0 = area.left() + g.label_width;
    f.w = g.strip_width > 0 ? g.strip_width : area.width() - g.label_width;
    f.samples_per_line = segments_per_line(st.shape.line) * kSamplesPerSegment;
    return f;
}

// A lead-off code overrides the class. Otherwise only the low two bits choose the colour: 1 supra,
// 2 ventricular, 3 marks, 0 trace.
QColor beat_colour(std::uint8_t code, const StripColours& c) {
    if (is_lead_off(code)) return c.marks;
    switch (code & 3) {
    case 1:
        return c.supra;
    case 2:
        return c.ventricular;
    case 3:
        return c.marks;
    default:
        return c.trace;
    }
}

// min/max per pixel column: a 60-second line has about three samples per pixel.
void trace_line(QPainter& p, ViewerRecording& rec, int channel, std::int64_t first, int count,
                double x0, double w, double mid, double gain, QPolygonF& poly) {
    // The caller passes one buffer for every row, so it is emptied first.
    poly.clear();
    // Samples per pixel; a width under one pixel counts as one.
    const double per_px = count / std::max(1.0, w);
    // At two samples per pixel or fewer, every sample becomes a vertex spaced w/count apart. Value
    // 128 is the zero line, and higher values are drawn higher.
    if (per_px <= 2.0) {
        for (int i = 0; i < count; ++i)
            poly << QPointF(x0 + w * i / count,
                            mid - (rec.sample(channel, first + i) - 128) * gain);
    } else {
        // Otherwise each pixel column gets one vertical stroke from its lowest to its highest
        // sample, so narrow peaks survive. Example: 3000 samples over 1000 px give per_px 3;
        // column 0 covers samples 0..2 and column 1 covers samples 3..5.
        const int columns = static_cast<int>(w);
        int i = 0;
        for (int col = 0; col < columns; ++col) {
            // i carries over from column to column, so each sample is read once; count caps the
            // last end.
            const int end = std::min(count, static_cast<int>((col + 1) * per_px));
            // Both start inverted so that the first sample replaces both; samples are taken to lie
            // in 0..255.
            int lo = 255, hi = 0;
            for (; i < end; ++i) {
                const int v = rec.sample(channel, first + i);
                lo = std::min(lo, v);
                hi = std::max(hi, v);
            }
            // A column that received no sample still has lo > hi and is skipped.
            if (lo > hi) continue;
            const double x = x0 + col;
            poly << QPointF(x, mid - (lo - 128) * gain) << QPointF(x, mid - (hi - 128) * gain);
        }
    }
    p.drawPolyline(poly);
}

} // namespace

void paint_overview(QPainter& p, const QRectF& area, ViewerRecording& rec, const ViewState& st,
                    const StripColours& c, const OverviewGeometry& g) {
    const OverviewFrame f = overview_frame(area, st, g);
    // Traces use 90% of the row height. The gain maps 64 sample units from 128 onto half of that
    // band, so a deflection of 64 reaches its edge.
    const double h = f.row_h * 0.9;
    const double gain = h / 64.0 / 2.0;
    QPolygonF poly;
    poly.reserve(4096);
    const auto& beats = rec.beats();
    QFont font = p.font();
    // The label font is the smaller of label_width/6.5 and 30% of the row height, never below 6
    // px.
    font.setPixelSize(std::max(6, static_cast<int>(std::min(g.label_width / 6.5, f.row_h * 0.3))));
    p.setFont(font);
    const std::int64_t mag_len = magnified_samples(static_cast<int>(f.w), st.zoom);
    for (int row = 0; row < f.rows; ++row) {
        const RowPlan plan = row_plan(st, row);
        // First segment of this row: st.position plus one line's worth of segments for each time
        // line above it.
        const int seg = st.position + plan.time_line * segments_per_line(st.shape.line);
        const std::int64_t first = std::int64_t{seg} * kSamplesPerSegment;
        const double mid = area.top() + (row + 0.5) * f.row_h;
        // Clips to the row so large deflections stay out of the neighbouring rows; clipping is
        // switched off after the loop.
        p.setClipRect(QRectF(area.left(), area.top() + row * f.row_h, area.width(), f.row_h));
        // The time is written once per time line, on the channel-1 row when both channels are
        // shown, and only while the line starts inside the recording.
        if (seg < rec.segment_count() &&
            (st.shape.channels != Channels::Both || plan.channel == 1)) {
            p.setPen(c.text);
            p.drawText(QRectF(area.left() + g.label_width * 0.06, mid - f.row_h / 2,
                              g.label_width * 0.9, f.row_h),
                       Qt::AlignLeft | Qt::AlignVCenter,
                       clock_text(time_of_day_s(rec.start_seconds_of_day(), seg)));
        }
        p.setPen(QPen(c.trace, 0));
        // Pen width 0 is Qt's cosmetic pen: one device pixel whatever the transform.
        trace_line(p, rec, plan.channel, first, f.samples_per_line, f.x0, f.w, mid, gain, poly);
        // Beat marks: a small ellipse above the trace, in the colour of the class.
        const auto in_line = beats_between(beats, first, first + f.samples_per_line);
        // A dot a little larger than the trace's line, whatever the row height.
        const double r = std::clamp(f.row_h * 0.04, 1.5, std::max(1.5, g.label_width / 24.0));
        for (std::size_t i : in_line) {
            const std::int64_t s = beat_sample50(beats[i]);
            // Beat x is its 50 Hz offset from the line start, on the trace's scale.
            const double x = f.x0 + f.w * static_cast<double>(s - first) / f.samples_per_line;
            p.setPen(Qt::NoPen);
            p.setBrush(beat_colour(class_code(beats[i]), c));
            // Centred r below the top of the trace band, so the whole dot lies inside the band.
            p.drawEllipse(QPointF(x, mid - h / 2 + r), r, r);
        }
        // The outline below must not be filled.
        p.setBrush(Qt::NoBrush);
        // The magnified range, outlined where it falls into this line.
        const std::int64_t a = std::max(st.mag_start, first);
        // Intersection of [mag_start, mag_start+mag_len) with this line; empty when the range lies
        // elsewhere.
        const std::int64_t b = std::min(st.mag_start + mag_len, first + f.samples_per_line);
        if (a < b) {
            p.setPen(QPen(c.bar, 0));
            const double xa = f.x0 + f.w * static_cast<double>(a - first) / f.samples_per_line;
            const double xb = f.x0 + f.w * static_cast<double>(b - first) / f.samples_per_line;
            // Inset by one unit at the top and bottom of the row.
            p.drawRect(QRectF(xa, mid - f.row_h / 2 + 1, xb - xa, f.row_h - 2));
        }
    }
    // Leaves the painter unclipped for whatever is painted next.
    p.setClipping(false);
}

// Mirrors paint_overview: the row from y, that row's first segment, then the fraction across the
// strip times samples per line. Points in the label column or past the strip give nothing; y on
// the bottom edge is clamped to the last row.
std::optional<std::int64_t> overview_sample_at(const QRectF& area, const ViewState& st,
                                               const OverviewGeometry& g, QPointF at) {
    const OverviewFrame f = overview_frame(area, st, g);
    if (!area.contains(at) || at.x() < f.x0 || at.x() >= f.x0 + f.w) return std::nullopt;
    const int row = std::clamp(static_cast<int>((at.y() - area.top()) / f.row_h), 0, f.rows - 1);
    const RowPlan plan = row_plan(st, row);
    const int seg = st.position + plan.time_line * segments_per_line(st.shape.line);
    return std::int64_t{seg} * kSamplesPerSegment +
           static_cast<std::int64_t>((at.x() - f.x0) / f.w * f.samples_per_line);
}

std::optional<int> heart_rate_at(const ViewerRecording& rec, std::int64_t sample50) {
    const auto& beats = rec.beats();
    // First beat at or after sample50; lower_bound requires the beats to be sorted by position.
    auto it =
        std::lower_bound(beats.begin(), beats.end(), sample50,
                         [](std::uint32_t w, std::int64_t v) { return beat_sample50(w) < v; });
    // A beat before the sample and one at or after it are both needed; at either end of the table
    // there is no interval.
    if (it == beats.begin() || it == beats.end()) return std::nullopt;
    // RR in 200 Hz ticks between the two enclosing beats.
    const std::int64_t rr_200 = static_cast<std::int64_t>(::rec::BeatWord{*it}.position_200hz()) -
                                static_cast<std::int64_t>(::rec::BeatWord{*(it - 1)}.position_200hz());
    if (rr_200 <= 0 || rr_200 > 3 * 200) return std::nullopt; // no rate over a gap of 3 s
    // Rate = 12000 / ticks: 160 ticks (0.8 s) give 75 beats/min.
    return static_cast<int>(std::lround(60.0 * 200.0 / static_cast<double>(rr_200)));
}

namespace {
// An explicit sample count wins; otherwise the count follows the area width and zoom.
// sample_at_column and beat_at_column pass empty options, so they always use the width rule.
int shown_samples(const QRectF& area, const ViewState& st, const MagnifiedOptions& o) {
    return o.samples > 0 ? o.samples : magnified_samples(static_cast<int>(area.width()), st.zoom);
}
} // namespace

std::int64_t sample_at_column(const QRectF& area, const ViewState& st, double x) {
    const int n = shown_samples(area, st, {});
    // Linear: the left edge maps to mag_start and the right edge to mag_start + n.
    return st.mag_start + static_cast<std::int64_t>((x - area.left()) / area.width() * n);
}

std::optional<std::size_t> beat_at_column(const QRectF& area, ViewerRecording& rec,
                                          const ViewState& st, double x) {
    const int n = shown_samples(area, st, {});
    const auto idx = beats_between(rec.beats(), st.mag_start, st.mag_start + n);
    std::optional<std::size_t> best;
    // Only beats within 12 px count. On a tie the later beat wins, because <= replaces the earlier
    // one.
    double best_d = 12;
    for (std::size_t i : idx) {
        const double bx =
            area.left() +
            area.width() * static_cast<double>(beat_sample50(rec.beats()[i]) - st.mag_start) / n;
        if (std::abs(bx - x) <= best_d) {
            best_d = std::abs(bx - x);
            best = i;
        }
    }
    return best;
}

void paint_magnified(QPainter& p, const QRectF& area, ViewerRecording& rec, const ViewState& st,
                     const StripColours& c, const MagnifiedOptions& o) {
    const int n = shown_samples(area, st, o);
    const auto& beats = rec.beats();
    // Letter-row height, given or 12% of the area capped at 22 px. Two such rows sit above the
    // traces (letters, RR) and two below (ticks, event names).
    const double letter_h =
        o.letter_height > 0 ? o.letter_height : std::min(area.height() * 0.12, 22.0);
    QFont font = p.font();
    font.setPixelSize(std::max(6, static_cast<int>(letter_h * 0.8)));
    font.setBold(true);
    p.setFont(font);
    QFont rr_font = font;
    rr_font.setBold(false);
    rr_font.setPixelSize(std::max(5, static_cast<int>(letter_h * 0.6)));
    const QRectF traces(area.left(), area.top() + letter_h * 2, area.width(),
                        area.height() - letter_h * 4);
    const bool both = st.shape.channels == Channels::Both;
    const int lanes = both ? 2 : 1;
    const double lane_h = traces.height() / lanes;
    // Screen: a lane holds +-2 mV at step 1; every step doubles the gain.
    const double per_mv = o.units_per_mv > 0
                              ? o.units_per_mv
                              : lane_h / 4.0 * (1 << (valid_amplitude(st.amplitude) - 1));
    // Converts pixels per mV into pixels per sample unit. Example: a 200 px lane at step 1 gives
    // 50 px/mV; at 10 µV per unit that is 0.5 px per unit.
    const double gain = per_mv * rec.microvolts_per_unit() / 1000.0; // per sample unit
    // Sample to x, shared by the traces, beats, RR and events so they line up.
    auto x_of = [&](std::int64_t s) {
        return area.left() + area.width() * static_cast<double>(s - st.mag_start) / n;
    };
    // save/restore keep this function's clip, pen, brush and font from reaching the caller.
    p.save();
    p.setClipRect(area);
    for (int lane = 0; lane < lanes; ++lane) {
        // With both channels, lane 0 is channel 1 and lane 1 is channel 2; otherwise the one lane
        // shows the chosen channel.
        const int channel = both ? lane + 1 : (st.shape.channels == Channels::Two ? 2 : 1);
        const double mid = traces.top() + (lane + 0.5) * lane_h;
        QPolygonF poly;
        poly.reserve(n);
        // Every sample is a vertex here, with no min/max reduction.
        for (int i = 0; i < n; ++i)
            poly << QPointF(x_of(st.mag_start + i),
                            mid - (rec.sample(channel, st.mag_start + i) - 128) * gain);
        p.setPen(QPen(c.trace, 0));
        p.drawPolyline(poly);
    }
    // Beat letters above, ticks below, RR between the beats.
    const auto idx = beats_between(beats, st.mag_start, st.mag_start + n);
    std::optional<std::int64_t> prev_200;
    // When the first visible beat has an earlier neighbour, its RR is still labelled, measured
    // from that off-strip beat.
    if (!idx.empty() && idx.front() > 0) prev_200 = ::rec::BeatWord{beats[idx.front() - 1]}.position_200hz();
    // -1 means no earlier beat on the strip yet; the RR label then starts at the area's left edge.
    double prev_x = -1;
    for (std::size_t i : idx) {
        const std::int64_t s = beat_sample50(beats[i]);
        const double x = x_of(s);
        const std::uint8_t code = class_code(beats[i]);
        const bool selected =
            std::find(st.selected.begin(), st.selected.end(), i) != st.selected.end();
        // A letter box two letter heights wide, centred on the beat; the selection frame is inset
        // to one letter height.
        const QRectF letter(x - letter_h, area.top(), 2 * letter_h, letter_h);
        if (selected) {
            p.setPen(QPen(c.bar, 0));
            p.drawRect(letter.adjusted(letter_h / 2, 0, -letter_h / 2, 0));
        }
        p.setPen(selected ? c.bar : beat_colour(code, c));
        p.drawText(letter, Qt::AlignCenter, QString(QChar(beat_letter(code))));
        // Tick row just under the traces.
        p.drawText(QRectF(x - letter_h, area.bottom() - 2 * letter_h, 2 * letter_h, letter_h),
                   Qt::AlignCenter, "I");
        const std::int64_t pos_200 = ::rec::BeatWord{beats[i]}.position_200hz();
        if (prev_200) {
            // RR between the two beats, where it fits.
            const int rr_ms = static_cast<int>((pos_200 - *prev_200) * 5);
            const double left = prev_x < 0 ? area.left() : prev_x;
            const QString rr =
                o.print ? QString::asprintf("%d msec", rr_ms) : QString::number(rr_ms);
            p.setFont(rr_font);
            // Drawn only when the text takes less than 90% of the gap, so closely spaced beats
            // carry no RR.
            if (QFontMetricsF(rr_font).horizontalAdvance(rr) < (x - left) * 0.9) {
                p.setPen(c.text);
                p.drawText(QRectF(left, area.top() + letter_h, x - left, letter_h), Qt::AlignCenter,
                           rr);
            }
            // Back to the bold letter font for the next beat.
            p.setFont(font);
        }
        prev_200 = pos_200;
        prev_x = x;
    }
    // Event names where an event begins.
    const auto& ev = rec.events();
    p.setPen(c.text);
    for (std::size_t i = 0; i < ::rec::event_count(ev); ++i) {
        const ::rec::EventView e = ::rec::event_at(ev, i);
        // Event starts are in 0.1 s units; ×5 gives 50 Hz samples.
        const std::int64_t start = 5 * static_cast<std::int64_t>(e.start_01s());
        if (start < st.mag_start || start >= st.mag_start + n) continue;
        const std::string_view name = event_name(e.kind());
        // Kinds without a name draw nothing.
        if (name.empty()) continue;
        p.drawText(QRectF(x_of(start) + 2, area.bottom() - letter_h, area.width(), letter_h),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   QString::fromStdString(ui::text("Events", std::string(name), ui::current_language())));
    }
    // The caliper.
    if (st.caliper_a >= 0 && st.caliper_b >= 0) {
        // Caliper ends are columns of the magnified strip; caliper_scale turns them into the
        // painter's units when printing. -1 in either end means no caliper.
        p.setPen(QPen(c.bar, 0, Qt::DashLine));
        const double xa = area.left() + st.caliper_a * o.caliper_scale,
                     xb = area.left() + st.caliper_b * o.caliper_scale;
        p.drawLine(QPointF(xa, traces.top()), QPointF(xa, traces.bottom()));
        p.drawLine(QPointF(xb, traces.top()), QPointF(xb, traces.bottom()));
        // The label rectangle runs 200 units past the right line so the text is not cut; the value
        // comes from the column distance and zoom through caliper_ms.
        p.drawText(QRectF(std::min(xa, xb), traces.top(), std::abs(xb - xa) + 200, letter_h),
                   Qt::AlignLeft,
                   QString::asprintf("%.0f msec",
                                     caliper_ms(std::abs(st.caliper_b - st.caliper_a), st.zoom)));
    }
    p.restore();
}

} // namespace viewer
