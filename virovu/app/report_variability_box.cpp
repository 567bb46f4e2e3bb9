// The RR-HR variability box of the diagram page: the parameter box with the
// whole recording's NN figures, and the three histograms of the screen's
// RR-HR variability view (heart rate of block 7, NN intervals and their
// successive differences of block 16) with logarithmic count axes. Drawn in
// 0.1 mm with y down, inside the page's transform.
#include "report_pages.h"

#include <model/recording_model.h>
#include <model/rr_hr_parameters.h>
#include <model/variability_view.h>
#include <print/page_frame.h>

#include <common/recording_layout.h>
#include <platform/files.h>

#include <QPainter>

#include <cstdio>

namespace virovu {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");

QString qs(const std::string& s) { return QString::fromLatin1(s.data(), qsizetype(s.size())); }

// Text in a box of `w` x 50 (0.1 mm) whose top edge is y; x is its left,
// right or centre edge as `align` says.
void text(QPainter& p, const print::PageFrame& f, double x, double y, const QString& s,
          int align = Qt::AlignLeft, double w = 600) {
    double left = x;
    if (align & Qt::AlignRight) left = x - w;
    if (align & Qt::AlignHCenter) left = x - w / 2;
    f.text(p, left * 10, -y * 10, w * 10, 500, int(align) | Qt::AlignTop, s);
}

struct Histogram {
    const char* title;
    std::vector<std::uint32_t> counts;
    bool rates;                // heart-rate axis, else seconds
    double first_s, last_s;    // the seconds axis
    const char* first_text;    // the end labels of a seconds axis
    const char* last_text;
};

// One histogram in `area` (0.1 mm): title, count axis up to 10000, the
// column lines, the rate or seconds axis under it.
void histogram(QPainter& p, const print::PageFrame& f, const QRectF& area, const Histogram& h) {
    constexpr double kAxisW = 70, kTitleH = 60, kLabelsH = 70;
    p.setFont(f.font(kSans, 250, 700));
    text(p, f, area.left(), area.top(), h.title, Qt::AlignLeft, area.width());
    const int left = int(area.left() + kAxisW), top = int(area.top() + kTitleH);
    const int width = int(area.width() - kAxisW), height = int(area.height() - kTitleH - kLabelsH);
    const int bottom = top + height;
    p.setFont(f.font(kSans, 180, 400));
    for (const model::AxisLabel& l : model::count_axis_labels(height)) {
        const double y = bottom - l.x;
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(QPointF(left, y), QPointF(left + width, y));
        p.setPen(QPen(Qt::black, 1));
        text(p, f, left - 8, y - 9, qs(l.text), Qt::AlignRight, kAxisW);
    }
    auto labels = h.rates ? model::rate_axis_labels(left, width)
                          : model::seconds_axis_labels(left, width, h.first_s, h.last_s);
    if (!h.rates && !labels.empty()) {
        labels.front().text = h.first_text;
        labels.back().text = h.last_text;
    }
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const model::AxisLabel& l = labels[k];
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(QPointF(l.x, top), QPointF(l.x, bottom));
        p.setPen(QPen(Qt::black, 1));
        // Every other inner label, the axis is narrow on paper; the end
        // labels, which carry the unit, on a line of their own below.
        const bool first = k == 0, last = k + 1 == labels.size();
        if (first || last || k % 2 == 0) {
            const int align = first ? Qt::AlignLeft : last ? Qt::AlignRight : Qt::AlignHCenter;
            const double x = first ? l.x - 10 : last ? left + width : l.x;
            text(p, f, x, bottom + (first || last ? 32 : 6), qs(l.text), align, 200);
        }
    }
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(left, top, width, height));
    p.setPen(QPen(Qt::black, 1));
    for (const model::HistogramLine& l : model::histogram_lines(h.counts, left, width, height))
        p.drawLine(QPointF(l.x, bottom), QPointF(l.x, bottom - l.height));
}

} // namespace

void draw_rr_hr_box(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
                    const QRectF& box) {
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(box);
    p.setFont(f.font(kSans, 300, 700));
    text(p, f, box.left() + 20, box.top() + 15, "RR-HR variability", Qt::AlignLeft, 800);

    // The parameter box: ten figures, label left and value right.
    const QRectF params(box.left() + 20, box.top() + 75, 380, box.height() - 95);
    p.drawRect(params);
    const double line = params.height() / 10;
    p.setFont(f.font(kSans, 250, 400));
    double y = params.top() + (line - 30) / 2;
    for (const model::RrHrParameter& r : model::rr_hr_parameters(
             m.path(), plat::program_directory(), m.data().beats.words(), m.block(rec::kBlockStartTime).view())) {
        text(p, f, params.left() + 15, y, r.label, Qt::AlignLeft, 200);
        text(p, f, params.right() - 15, y, qs(r.value), Qt::AlignRight, 200);
        y += line;
    }

    const auto b16 = m.block(rec::kBlockRrHr2).view();
    const Histogram diagrams[] = {
        {"HR variability", model::hr_histogram(m.block(rec::kBlockRrHr).view()), true, 0, 0, "", ""},
        {"RR intervals", model::rr_histogram(b16, model::kNnOffset, model::kNnBins), false,
         40 / 200.0, 479 / 200.0, "0.2", "2.4 sec"},
        {"RR difference", model::rr_histogram(b16, model::kDifferenceOffset, model::kDifferenceBins),
         false, -240 / 200.0, 240 / 200.0, "-1.2 sec", "+1.2 sec"},
    };
    const double left = params.right() + 30, width = (box.right() - 20 - left) / 3;
    for (int k = 0; k < 3; ++k)
        histogram(p, f, QRectF(left + k * width, box.top() + 75, width - 25, box.height() - 95),
                  diagrams[k]);
}

} // namespace virovu
