/*
 * Paints HrvData with a QPainter into a given rectangle, either as four stacked diagram panels or
 * as the table. Both painters save and restore the painter state, so one caller can draw to a
 * screen or a printed page. The time axis covers 24 hours from the full hour of data.start. Panel
 * maps seconds on that axis and values onto its rectangle, while frame draws each panel's border,
 * two-hour grid, value scale and title.
 */
#include "hrv_drawing.h"

#include <platform/language_files.h>
#include <core/hrv_table.h>
#include <core/hrv_texts.h>

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

namespace hrv {
namespace {

// The width of every panel's time axis, in seconds.
constexpr double kDaySeconds = 86400;

QString q(std::string_view s) {
    return QString::fromLatin1(s.data(), static_cast<int>(s.size()));
}

QString q(ui::Key key) {
    return plat::qt::tx(key);
}

struct Panel {
    QRectF plot;
    double top_value;
    // For example, with plot left 100 and width 960, second 3600 maps to 100 + 960 * 3600 / 86400
    // = 140.
    double x_of(double seconds) const { return plot.left() + plot.width() * seconds / kDaySeconds; }
    // The clamp pins a value above top_value to the top edge and a negative value to the bottom.
    // For example, with top 200, height 100 and bottom 300, a value of 50 maps to 275.
    double y_of(double value) const {
        return plot.bottom() - plot.height() * std::clamp(value / top_value, 0.0, 1.0);
    }
};

// Frame, value scale and the 24-hour axis of one panel.
void frame(QPainter& p, const Panel& panel, const DrawStyle& s, int start_hour,
           const QString& name, const QString& unit, bool hour_labels) {
    p.setPen(QPen(s.text, s.pen));
    p.setBrush(Qt::NoBrush);
    p.drawRect(panel.plot);
    const QFontMetricsF fm(p.font());
    const double th = fm.height();
    QColor grid_colour = s.text;
    grid_colour.setAlpha(90);
    QPen grid(grid_colour, s.pen * 0.5, Qt::DotLine);
    // This draws 13 grid lines, every two hours including both edges. The right edge has no label.
    // A label shows the clock hour, so a start hour of 22 with h = 4 gives "02".
    for (int h = 0; h <= 24; h += 2) {
        const double x = panel.plot.left() + panel.plot.width() * h / 24.0;
        p.setPen(grid);
        p.drawLine(QPointF(x, panel.plot.top()), QPointF(x, panel.plot.bottom()));
        if (hour_labels && h < 24) {
            p.setPen(s.text);
            p.drawText(QRectF(x - th * 2, panel.plot.bottom() + th * 0.1, th * 4, th), Qt::AlignCenter,
                       QString::asprintf("%02d", (start_hour + h) % 24));
        }
    }
    p.setPen(s.text);
    const double label_w = th * 3;
    // Three scale labels are drawn: 0, half of top_value and top_value.
    for (int k = 0; k <= 2; ++k) {
        const double v = panel.top_value * k / 2;
        const double y = panel.y_of(v);
        p.drawText(QRectF(panel.plot.left() - label_w, y - th / 2, label_w - th * 0.3, th),
                   Qt::AlignRight | Qt::AlignVCenter, QString::number(v, 'f', 0));
    }
    p.drawText(QRectF(panel.plot.left() + th * 0.3, panel.plot.top(), panel.plot.width(), th),
               Qt::AlignLeft | Qt::AlignVCenter, name + " " + unit);
}

} // namespace

void paint_diagrams(QPainter& p, const QRectF& area, const HrvData& data, const DrawStyle& s) {
    p.save();
    p.setFont(s.font);
    if (s.fill_background) p.fillRect(area, s.background);
    const QFontMetricsF fm(s.font);
    const double th = fm.height();
    // The left margin leaves room for the right-aligned scale labels to the left of each plot.
    const double left = area.left() + fm.horizontalAdvance("2000") + th;
    const double width = area.right() - left - th;
    const double gap = th * 1.4;
    // Four equal panel heights, with one gap under each panel for the hour labels.
    const double h = (area.height() - 4 * gap) / 4;
    const int start_hour = data.start.hour;
    // Seconds past the full hour at the start. For example, 10:23:15 gives 1395.
    const double into_hour = data.start.minute * 60.0 + data.start.second;
    // The axis starts at the full hour of the recording's start.
    auto panel = [&](int i, double top) {
        return Panel{QRectF(left, area.top() + i * (h + gap) + th * 0.2, width, h), top};
    };

    // HR trend: one point per 10 s, interrupted where the value is 0.
    const Panel hr = panel(0, 200);
    frame(p, hr, s, start_hour, "HR", q(texts::kBpm), true);
    QPainterPath path;
    bool drawing = false;
    // Sample i sits at into_hour + 10 i. A zero value or a time beyond 24 hours breaks the line,
    // and the next valid sample starts a new subpath with moveTo.
    for (std::size_t i = 0; i < data.hr_trend.size(); ++i) {
        const double t = into_hour + 10.0 * static_cast<double>(i);
        if (t >= kDaySeconds || data.hr_trend[i] == 0) {
            drawing = false;
            continue;
        }
        const QPointF pt(hr.x_of(t), hr.y_of(data.hr_trend[i]));
        if (drawing) path.lineTo(pt);
        else path.moveTo(pt);
        drawing = true;
    }
    p.setPen(QPen(s.hr, s.pen));
    p.drawPath(path);

    // The 5-minute series: segment k ends at the k-th 5-minute mark.
    const Panel five = panel(1, 200);
    frame(p, five, s, start_hour, "SDNN", q(texts::kMs), true);
    // Seconds from the start to the next 5-minute clock mark. For example, into_hour 1395 gives
    // 300 - 195 = 105, which is 10:25. A start exactly on a mark gives 300, not 0.
    const double first_mark = 300.0 - std::fmod(into_hour, 300.0);
    bool over = false;
    QPainterPath series;
    for (std::size_t k = 0; k < data.result.five_minute.size(); ++k) {
        // Point k sits halfway between marks k-1 and k. Point 0 can fall before the start and is
        // moved forward to it: 1395 + 105 - 150 = 1350 becomes 1395.
        const double t = into_hour + first_mark + 300.0 * (static_cast<double>(k) - 0.5);
        const double v = data.result.five_minute[k];
        // `over` is set before the 24-hour check, because y_of pins values of 200 and more to the
        // top edge and the note marks that cut-off.
        if (v >= 200) over = true;
        if (t >= kDaySeconds) break;
        const QPointF pt(five.x_of(std::max(into_hour, t)), five.y_of(v));
        // The series is one unbroken path. Unlike the HR trend, a zero value is drawn at the
        // bottom edge.
        if (k == 0) series.moveTo(pt);
        else series.lineTo(pt);
    }
    p.setPen(QPen(s.series, s.pen));
    p.drawPath(series);
    if (over) {
        p.setPen(s.second);
        p.drawText(QRectF(five.plot.left(), five.plot.top(), five.plot.width() - th * 0.3, th),
                   Qt::AlignRight | Qt::AlignVCenter, ">= 200 ms");
    }

    // Hourly SDNN and rMSSD, and pNN50, as steps over each row's span.
    const Panel hourly = panel(2, 200);
    frame(p, hourly, s, start_hour, "SDNN / rMSSD", q(texts::kMs), true);
    const Panel pnn = panel(3, 100);
    frame(p, pnn, s, start_hour, "pNN50", q(texts::kPercent), true);
    auto steps = [&](const Panel& pan, Figure f, const QColor& colour) {
        p.setPen(QPen(colour, s.pen * 2));
        for (std::size_t k = 0; k < data.result.hours.size(); ++k) {
            // Row k covers hour k of the axis. Row 0 begins at the start time, and the last row is
            // cut at 24 hours.
            const double from = k == 0 ? into_hour : 3600.0 * static_cast<double>(k);
            const double to = std::min(kDaySeconds, 3600.0 * static_cast<double>(k + 1));
            if (from >= kDaySeconds) break;
            const double y = pan.y_of(data.result.hours[k].values[f]);
            p.drawLine(QPointF(pan.x_of(from), y), QPointF(pan.x_of(to), y));
        }
    };
    steps(hourly, kSdnn, s.series);
    steps(hourly, kRmssd, s.second);
    steps(pnn, kPnn50, s.third);
    // Legend of the hourly panel.
    p.setPen(s.series);
    p.drawText(QRectF(hourly.plot.left(), hourly.plot.top(), hourly.plot.width() - th * 0.3, th),
               Qt::AlignRight | Qt::AlignVCenter, "SDNN");
    p.setPen(s.second);
    p.drawText(QRectF(hourly.plot.left(), hourly.plot.top() + th, hourly.plot.width() - th * 0.3, th),
               Qt::AlignRight | Qt::AlignVCenter, "rMSSD");
    p.restore();
}

void paint_table(QPainter& p, const QRectF& area, const HrvData& data, const DrawStyle& s) {
    p.save();
    if (s.fill_background) p.fillRect(area, s.background);
    const auto& hours = data.result.hours;
    // The row count plus two header lines, the summary line and half a line spare.
    const double lines = static_cast<double>(hours.size()) + 3.5;
    // Rows are at most 1.5 font heights tall, and shorter when the area cannot fit them all.
    const double line_h = std::min(area.height() / lines, QFontMetricsF(s.font).height() * 1.5);
    QFont font = s.font;
    // When the rows are shorter than the font, the font shrinks to 80 % of a row's height, with a
    // pixel size of at least 1.
    if (QFontMetricsF(font).height() > line_h) font.setPixelSize(std::max(1, int(line_h * 0.8)));
    p.setFont(font);
    p.setPen(QPen(s.text, s.pen));
    const double col_w = area.width() / 8;
    auto cell = [&](int col, double y, const QString& text) {
        p.drawText(QRectF(area.left() + col * col_w, y, col_w, line_h), Qt::AlignCenter, text);
    };
    double y = area.top();
    for (int c = 0; c < 3; ++c) cell(c, y, q(texts::kColumnTexts[static_cast<std::size_t>(c)]));
    for (int c = 3; c < 8; ++c) cell(c, y, q(texts::kIndexColumns[static_cast<std::size_t>(c - 3)]));
    y += line_h;
    // The second header line gives units: milliseconds for SDNN through rMSSD and percent for
    // pNN50.
    for (int c = 3; c < 7; ++c) cell(c, y, q(texts::kMs));
    cell(7, y, q(texts::kPercent));
    y += line_h;
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    for (const auto& row : hours) {
        cell(0, y, QString::fromStdString(row_label(row)));
        for (int f = 0; f < kFigureCount; ++f)
            cell(f + 1, y, QString::fromStdString(value_text(row.values[static_cast<std::size_t>(f)])));
        y += line_h;
    }
    p.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    QFont bold = font;
    bold.setBold(true);
    p.setFont(bold);
    cell(0, y, q(texts::kSummary));
    // The summary row is bold. Its first two figures use the wide format, because whole-recording
    // beat totals need more digits than hourly ones.
    for (int f = 0; f < kFigureCount; ++f)
        cell(f + 1, y,
             QString::fromStdString(value_text(data.result.summary[static_cast<std::size_t>(f)], f < 2)));
    p.restore();
}

} // namespace hrv
