// The "HR, RR, ST Diagrams" page: the HR trend with the event ticks of the
// current display mode, the ST level and slope trends of both channels over
// the whole recording, and the RR-HR variability box. Laid out in 0.1 mm with y down; the curves come
// from the same model code as the screen panels, on panels measured in 0.1 mm.
#include "report_pages.h"

#include <platform/language_files.h>
#include <model/st_trend.h>
#include <model/trend_drawing.h>
#include <model/trend_labels.h>
#include <print/page_frame.h>

#include <common/recording_layout.h>

#include <QPainter>
#include <QPolygonF>

namespace virovu {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");

// The texts of the report model are UTF-8.
QString qs(const std::string& s) { return QString::fromStdString(s); }

// Text with its top-left corner at (x, y), both in 0.1 mm, y down.
void text(QPainter& p, const print::PageFrame& f, double x, double y, const QString& s,
          int align = Qt::AlignLeft) {
    constexpr double kBox = 1200; // 0.1 mm
    double left = x;
    if (align & Qt::AlignRight) left = x - kBox;
    if (align & Qt::AlignHCenter) left = x - kBox / 2;
    f.text(p, left * 10, -y * 10, kBox * 10, 600, int(align) | Qt::AlignTop, s);
}

void stroke(QPainter& p, const std::vector<model::Polyline>& lines) {
    for (const auto& line : lines) {
        QPolygonF poly;
        for (const auto& pt : line)
            poly << QPointF(pt.x, pt.y);
        p.drawPolyline(poly);
    }
}

void frame_panel(QPainter& p, const model::PanelRect& r) {
    p.drawRect(QRectF(r.left, r.top, r.right - r.left, r.bottom - r.top));
}

// Full-hour lines and their labels under the panel.
void hour_axis(QPainter& p, const print::PageFrame& f, const model::TrendAxis& axis,
               const model::PanelRect& r, bool have_start) {
    p.setFont(f.font(kSans, 200, 400));
    for (const auto& h : model::hour_grid(axis, have_start)) {
        p.setPen(QPen(Qt::gray, 1));
        p.drawLine(QPointF(h.x, r.top), QPointF(h.x, r.bottom));
        p.setPen(QPen(Qt::black, 2));
        text(p, f, h.x, r.bottom + 8, QString::number(h.hour), Qt::AlignHCenter);
    }
    p.setPen(QPen(Qt::black, 2));
}

void st_band(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
             const model::PanelRect& r, int channel, std::uint32_t start_s) {
    const std::uint8_t level_id = channel == 1 ? rec::kBlockSt1Level : rec::kBlockSt2Level;
    const std::uint8_t slope_id = channel == 1 ? rec::kBlockSt1Slope : rec::kBlockSt2Slope;
    const auto& level = m.block(level_id);
    const auto& slope = m.block(slope_id);
    const std::uint32_t step = level.time_step_s ? level.time_step_s : slope.time_step_s;
    const int points = int(std::max(level.size(), slope.size()));
    model::TrendAxis axis;
    axis.reset(r, points, step, start_s);
    frame_panel(p, r);
    const int mid = (r.top + r.bottom) / 2;
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    p.drawLine(QPointF(r.left, mid), QPointF(r.right, mid));
    p.setPen(QPen(Qt::black, 2));
    hour_axis(p, f, axis, r, m.data().times.start.has_value());
    p.setFont(f.font(kSans, 250, 700));
    text(p, f, r.left, r.top - 32,
         QString::fromStdString(ui::format(UI_TEXT("Report", "CH%d ST level (black), ST slope (grey)"), channel)));
    p.setFont(f.font(kSans, 220, 400));
    text(p, f, r.right, r.top - 32, qs(model::j_point_label(m.block(rec::kBlockPatient).view())),
         Qt::AlignRight);
    // Half the height spans 128 units of ST level and of ST slope.
    constexpr bool kFineScale = true;
    const model::StScaleLabels scale = model::st_scale_labels(kFineScale);
    text(p, f, r.left - 10, r.top, qs(scale.level_top), Qt::AlignRight);
    text(p, f, r.left - 10, r.bottom - 20, qs(scale.level_bottom), Qt::AlignRight);
    text(p, f, r.right + 10, r.top, qs(scale.slope_top));
    text(p, f, r.right + 10, r.bottom - 20, qs(scale.slope_bottom));
    stroke(p, model::st_polylines(axis, r, level.view(), kFineScale));
    p.setPen(QPen(Qt::gray, 2));
    stroke(p, model::st_polylines(axis, r, slope.view(), kFineScale));
    p.setPen(QPen(Qt::black, 2));
}

} // namespace

void draw_diagram_page(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
                       const model::SummaryTexts& texts) {
    draw_report_header(p, f, model::section_title(model::ReportSection::Diagrams), false, 0, texts);
    p.save();
    // 0.1 mm, y down, onto the frame's 0.01 mm with y up.
    p.setTransform(QTransform::fromScale(10, -10) * f.transform());
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(Qt::NoBrush);

    // 1. Heart rate.
    const model::PanelRect hr{160, 232, 1850, 680, 0};
    const auto& trend = m.block(rec::kBlockHrTrend);
    const std::uint32_t start_s = m.data().times.start_seconds_of_day();
    model::TrendAxis axis;
    axis.reset(hr, int(trend.size()), trend.time_step_s, start_s);
    frame_panel(p, hr);
    p.setFont(f.font(kSans, 300, 700));
    text(p, f, 985, 182 - 20, qs(model::hr_panel_title(m.display_mode(), ui::current_language())), Qt::AlignHCenter);
    p.setFont(f.font(kSans, 230, 400));
    text(p, f, hr.left, 192 - 2, plat::qt::tx(UI_TEXT("Report", "Patient name: ")) + qs(texts.name));
    text(p, f, hr.right, 192 - 2,
         qs(model::exam_time_text(int(model::hr_points(m)), model::hr_step_s(m))), Qt::AlignRight);
    for (int bpm : {50, 100, 150}) {
        const int y = model::hr_y(hr, bpm);
        p.setPen(QPen(Qt::gray, 1, Qt::DotLine));
        p.drawLine(QPointF(hr.left, y), QPointF(hr.right, y));
        p.setPen(QPen(Qt::black, 2));
        text(p, f, 120 + 30, y - 10, QString::number(bpm), Qt::AlignRight);
        text(p, f, 1890 - 30, y - 10, QString::number(bpm));
    }
    text(p, f, 150, hr.top, plat::qt::tx(UI_TEXT("Report", "BPM")), Qt::AlignRight);
    text(p, f, 1860, hr.top, plat::qt::tx(UI_TEXT("Report", "BPM")));
    p.setPen(QPen(Qt::black, 2));
    hour_axis(p, f, axis, hr, m.data().times.start.has_value());
    stroke(p, model::hr_polylines(axis, trend.view()));
    const int tick_top = model::tick_band_top(hr);
    const model::TickBand band = model::tick_band(axis, m.current_list(), m.data().af, m.display_mode());
    p.setPen(QPen(Qt::black, 1));
    for (int x : band.ticks)
        p.drawLine(QPointF(x, tick_top), QPointF(x, hr.bottom));
    for (const model::ColumnSpan& s : band.af_bars)
        p.fillRect(QRectF(QPointF(s.x0, tick_top), QPointF(s.x1 + 1, hr.bottom)), Qt::black);
    p.setPen(QPen(Qt::black, 2));

    // 2. and 3. ST of both channels.
    st_band(p, f, m, {160, 786, 1850, 1180, 0}, 1, start_s);
    st_band(p, f, m, {160, 1284, 1850, 1680, 0}, 2, start_s);

    // 4. RR-HR variability: the parameter box and the histograms.
    draw_rr_hr_box(p, f, m, QRectF(160, 1780, 1690, 800));
    p.restore();
}

} // namespace virovu
