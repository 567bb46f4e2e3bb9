// The half-hour and full ECG pages: 20 rows of 90 seconds of channel 1,
// dashed every 10 seconds, each row labelled with its time of day, and a
// 1-mV calibration pulse. Laid out in 0.1 mm with y down; the ECG is decoded
// per 10-second segment with the model's strip reader, so a segment that does
// not decode leaves its 10 seconds empty and the page goes on.
#include "report_pages.h"

#include <model/ecg_page_plan.h>
#include <model/ecg_strip.h>
#include <model/report_summary.h>
#include <print/page_frame.h>

#include <common/recording_file.h>
#include <common/recording_layout.h>
#include <common/sample_step.h>

#include <QPainter>
#include <QPolygonF>

#include <cstdio>

namespace virovu {

namespace {

const QString kSans = QStringLiteral("Liberation Sans");

constexpr int kRows = model::kEcgPageRows;
constexpr int kColumns = 9;
constexpr std::uint32_t kSegmentSteps = model::kEcgSegmentSteps;
constexpr std::uint32_t kRowSteps = model::kEcgRowSteps;
// Strip area, 0.1 mm.
constexpr double kLeft = 200, kRight = 1960, kTop = 260, kBottom = 2760;
constexpr double kRowHeight = (kBottom - kTop) / kRows;
// 5 mm per mV.
constexpr double kUnitsPerMv = 50;
constexpr double kThinColumn = 2; // 0.2 mm

void text(QPainter& p, const print::PageFrame& f, double x, double y, double w, int align,
          const QString& s) {
    f.text(p, x * 10, -y * 10, w * 10, 400, align | Qt::AlignTop, s);
}

} // namespace

void draw_ecg_page(QPainter& p, const print::PageFrame& f, const model::RecordingModel& m,
                   const rec::ChannelDecoder* decoder, model::ReportSection section, int page,
                   std::uint32_t centre, const model::SummaryTexts& texts) {
    const bool full = section == model::ReportSection::FullEcg;
    draw_report_header(p, f, model::section_title(section), full, page, texts);
    const std::uint32_t start = model::ecg_page_start(centre);

    p.save();
    p.setTransform(QTransform::fromScale(10, -10) * f.transform());
    p.setBrush(Qt::NoBrush);
    // Calibration pulse: 1 mV high, 0.2 s wide.
    p.setPen(QPen(Qt::black, 3));
    const double base = 240;
    p.drawPolyline(QPolygonF({QPointF(120 - 40, base), QPointF(120, base),
                              QPointF(120, base - kUnitsPerMv), QPointF(130, base - kUnitsPerMv),
                              QPointF(130, base), QPointF(150, base)}));
    p.setFont(f.font(kSans, 220, 400));
    text(p, f, 170, 170, 300, Qt::AlignLeft, "1mV");

    // Grid.
    p.setPen(QPen(Qt::black, 2));
    p.drawRect(QRectF(kLeft, kTop, kRight - kLeft, kBottom - kTop));
    p.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    for (int r = 1; r < kRows; ++r)
        p.drawLine(QPointF(kLeft, kTop + r * kRowHeight), QPointF(kRight, kTop + r * kRowHeight));
    const double column = (kRight - kLeft) / kColumns;
    for (int c = 1; c < kColumns; ++c)
        p.drawLine(QPointF(kLeft + c * column, kTop), QPointF(kLeft + c * column, kBottom));
    p.setPen(QPen(Qt::black, 1));
    for (int t = 0; t <= 90; ++t) {
        const double x = kLeft + (kRight - kLeft) * t / 90;
        p.drawLine(QPointF(x, kTop), QPointF(x, kTop - (t % 10 == 0 ? 15 : 7)));
        if (t % 10 == 0 && t > 0 && t < 90)
            text(p, f, x - 50, kTop - 45, 100, Qt::AlignHCenter, QString::number(t));
    }

    // Row times.
    const auto& times = m.data().times;
    if (times.start) {
        p.setFont(f.font(kSans, 200, 400));
        const std::vector<std::string> labels = model::ecg_row_times(start, times.start_seconds_of_day());
        for (int r = 0; r < kRows; ++r)
            text(p, f, 0, kTop + r * kRowHeight + kRowHeight / 2 - 12, kLeft - 10, Qt::AlignRight,
                 QString::fromStdString(labels[std::size_t(r)]));
    }

    // ECG, segment by segment.
    const std::uint32_t segments = model::ecg_segments(m);
    rec::RecordingFile file;
    if (decoder && segments > 0 &&
        file.open(m.path(), rec::OpenMode::ReadOnly) == rec::RecStatus::Ok) {
        p.setPen(QPen(Qt::black, 1.5));
        const double dx = (kRight - kLeft) / kRowSteps;
        // One sample unit by the scale code (byte 847; code 1 when unreadable).
        std::uint8_t code = 1;
        if (file.read_scale_code(code) != rec::RecStatus::Ok || code > rec::kMaxScaleCode) code = 1;
        const double dy = kUnitsPerMv * rec::step_microvolts(code) / 1000.0;
        for (const model::EcgPagePiece& piece : model::ecg_page_pieces(start, segments)) {
            model::EcgStrip strip;
            if (model::read_ecg_strip(file, *decoder, piece.first, piece.steps, strip) !=
                model::StripStatus::Ok)
                continue; // left empty; the page goes on
            const int row = piece.row;
            // The baseline below the row's middle: R waves have the room above.
            const double mid = kTop + row * kRowHeight + kRowHeight * 0.62;
            const double x0 = kLeft + piece.row_offset * dx;
            // Peak-preserving thinning: per 0.2-mm column the lowest and the
            // highest sample in their order, so that no R wave is lost and the
            // PDF keeps about 2 points per column instead of 2.5 samples.
            const auto y_of = [&](std::uint8_t v) {
                const double top = kTop + row * kRowHeight;
                return std::clamp(mid - (int(v) - 128) * dy, top, top + kRowHeight);
            };
            QPolygonF line;
            const auto& c1 = strip.channel1;
            std::size_t i = 0;
            while (i < c1.size()) {
                const int col = int((double(i) * dx) / kThinColumn);
                std::size_t lo = i, hi = i, j = i;
                for (; j < c1.size() && int((double(j) * dx) / kThinColumn) == col; ++j) {
                    if (c1[j] < c1[lo]) lo = j;
                    if (c1[j] > c1[hi]) hi = j;
                }
                const std::size_t a = std::min(lo, hi), b = std::max(lo, hi);
                line << QPointF(x0 + double(a) * dx, y_of(c1[a]));
                if (b != a) line << QPointF(x0 + double(b) * dx, y_of(c1[b]));
                i = j;
            }
            p.drawPolyline(line);
        }
    }
    p.restore();
}

} // namespace virovu
