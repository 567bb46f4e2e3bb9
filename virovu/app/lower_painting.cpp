// Painting of the lower views (the ectopic view, the comment editor and the
// service view are widgets of their own).
#include "lower_views.h"
#include "polyline_painting.h"

#include "shell/command_ids.h"
#include "shell/shell_texts.h"

#include <platform/language_files.h>
#include <model/average_ecg.h>
#include <model/hourly_table_view.h>
#include <model/lower_views.h>
#include <model/trend_drawing.h>
#include <model/variability_view.h>

#include <common/recording_layout.h>

#include <QPaintEvent>
#include <QPainter>

namespace virovu {

namespace {

// kLabelBox is label_box's default fill; kGridGrey is used for every grid line and rule in these
// views.
const QColor kLabelBox(192, 192, 192);
const QColor kGridGrey(130, 130, 130);
// Horizontal padding on each side of a label's text.
constexpr int kPad = 6;
constexpr int kAverageDisplayGain = 2;

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

// A light-grey box with black text; returns the x after it.
int label_box(QPainter& p, int x, int y, const QString& text, const QColor& fill = kLabelBox) {
    // The box is the text's advance plus 2 × kPad wide and the font height plus 4 tall; for
    // example, text 100 px wide gives a 112 px box. The returned x leaves a 4 px gap, so boxes can
    // be placed one after another.
    const int w = p.fontMetrics().horizontalAdvance(text) + 2 * kPad;
    const int h = p.fontMetrics().height() + 4;
    p.fillRect(x, y, w, h, fill);
    p.setPen(Qt::black);
    p.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
    return x + w + 4;
}

} // namespace

// Recomputed on each call from the current height and font size, so a resize or font change takes
// effect without any cached geometry.
model::TableLayout LowerViews::table_layout() const {
    return model::table_layout(height(), font_.pixelSize());
}

// The line of a record's row; nothing while the record is scrolled away.
std::optional<int> LowerViews::table_line_of_record(int record) const {
    const model::TableLayout t = table_layout();
    const int first = model::first_shown_record(marked_row_, int(shown_records()), t.hour_rows);
    if (record < first || record >= first + t.hour_rows) return std::nullopt;
    return 1 + record - first;
}

std::size_t LowerViews::shown_records() const {
    // Limited to model::kTableHourRows and zero while nothing is loaded, so the row loop and the
    // scroll arrows draw nothing without data.
    return loaded() ? std::min<std::size_t>(model::table_record_count(block(rec::kBlockHourlyTable)),
                                            model::kTableHourRows)
                    : 0;
}

QRect LowerViews::table_row_rect(int line) const {
    // A negative line gives an empty rect, so update() with it repaints nothing.
    if (line < 0) return {};
    const int h = table_layout().row_height;
    return QRect(0, line * h, width(), h);
}

void LowerViews::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font_);
    // Without a recording only a centred prompt in the current language is drawn; every view below
    // reads the model.
    if (!loaded()) {
        paint_message(p, q(text(Text::LoadPatientData, language_)));
        return;
    }
    switch (view_) {
    case cmd::kAverageEcg: paint_average(p); break;
    case cmd::kRrHrVariability: paint_variability(p); break;
    case cmd::kTable: paint_table(p); break;
    case cmd::kIschBurden: paint_burden(p); break;
    case cmd::kQuality: paint_quality(p); break;
    case cmd::kBattery:
        paint_level_view(p, rec::kBlockBattery, cfg::ColourKey::Battery1, plat::qt::tx(UI_TEXT("Virovu", "Battery")));
        break;
    case cmd::kLeadOnOff:
        paint_level_view(p, rec::kBlockLeadOff, cfg::ColourKey::LeadOff, plat::qt::tx(UI_TEXT("Virovu", "Lead ON-OFF")));
        break;
    default: break; // the ectopic view, the comment editor and the service view paint themselves
    }
}

void LowerViews::paint_message(QPainter& p, const QString& message) {
    p.setPen(Qt::black);
    p.drawText(rect(), Qt::AlignCenter, message);
}

// ---- average ECG: the template in a square-ish box at the left, its times
// and the four ST values beside it.
void LowerViews::paint_average(QPainter& p) {
    const int h = height();
    // At most 1.5 × the height wide, and leaving 260 px on the right for the labels; for example,
    // 1000 × 200 gives min(740, 300) = 300.
    const QRect view(0, 0, std::min(width() - 260, h * 3 / 2), h);
    p.fillRect(view, colour(cfg::ColourKey::Background));
    const model::GridLines grid = model::average_grid(view.left(), view.top(), view.width(), view.height());
    p.setPen(kGridGrey);
    for (int y : grid.rows)
        p.drawLine(view.left(), y, view.right(), y);
    for (auto [x, y] : grid.dots)
        p.drawPoint(x, y);
    int x = view.right() + 10;
    const int label_h = p.fontMetrics().height() + 8;
    label_box(p, x, 0, "avg ECG signal");
    const auto avg = model_->block(rec::kBlockAverageEcg);
    // Without an axis, point 0 and a step of 10 are used.
    const int point = axis_ ? axis_->cursor_point() : 0;
    const auto index = model::template_index(point, axis_ ? axis_->step_s() : 10, avg.time_step_s, avg.size());
    if (!index) return; // no block 8, or no template at the cursor
    // The template index times kTemplateBytes gives the offset of one template within block 8.
    const auto tmpl = avg.view().subspan(*index * model::kTemplateBytes, model::kTemplateBytes);
    // The template's 60 samples widened to the view: one pixel per sample
    // is too narrow on today's screens, so each sample spans `zoom` pixels.
    const int zoom = std::max(1, view.width() / model::kTemplateSamples);
    // Display gain g ÷ 128 with g = 2: 64 units of the template (half its
    // range) fill a quarter of the view, one channel's half band.
    const int gain = kAverageDisplayGain;
    const model::TemplateDrawing d = model::draw_template(tmpl, 0, view.top(), view.height(), gain);
    // Centres the zoomed template in the view: with a width of 310 and 60 samples, zoom is 5 and
    // the 10 spare pixels give a left offset of 5.
    const int left = view.left() + (view.width() - zoom * model::kTemplateSamples) / 2;
    // Clipping keeps tall curves from running into the labels; it is switched off again before the
    // times and ST values are drawn.
    p.setClipRect(view);
    p.setPen(colour(cfg::ColourKey::IsoJ));
    // The marker columns are drawn at each channel's centre line before the curves, so the curves
    // lie on top of them.
    for (int c : d.mark_columns)
        for (int centre : d.centres)
            p.drawLine(left + c * zoom, centre - d.mark_half_height, left + c * zoom, centre + d.mark_half_height);
    // The same two colours fill the ST value boxes below, so each value matches its curve.
    const cfg::ColourKey keys[] = {cfg::ColourKey::AvgEcgCh1, cfg::ColourKey::AvgEcgCh2};
    for (int ch = 0; ch < 2; ++ch) {
        QPolygon line;
        for (auto [sx, sy] : d.channels[std::size_t(ch)])
            line << QPoint(left + sx * zoom, sy);
        p.setPen(QPen(colour(keys[ch]), 2));
        p.drawPolyline(line);
    }
    p.setClipping(false);
    const auto times = model::template_times(*index, avg.time_step_s, model_->data().times.start_seconds_of_day());
    label_box(p, x, label_h, q(times[0]));
    // The second time is placed 100 px to the right of the first, at a fixed offset.
    label_box(p, x + 100, label_h, q(times[1]));
    const auto st = model::template_st_values({block(rec::kBlockSt1Level), block(rec::kBlockSt1Slope),
                                               block(rec::kBlockSt2Level), block(rec::kBlockSt2Slope)},
                                              point);
    const QString names[] = {plat::qt::tx(UI_TEXT("Virovu", "CH1 level [mV]")), plat::qt::tx(UI_TEXT("Virovu", "CH1 slope [mV/s]")),
                             plat::qt::tx(UI_TEXT("Virovu", "CH2 level [mV]")), plat::qt::tx(UI_TEXT("Virovu", "CH2 slope [mV/s]"))};
    for (int k = 0; k < 4; ++k) {
        // The rows start on the third label line, below the title and the times: k = 0 gives y = 2
        // × label_h + 4.
        const int y = (k + 2) * label_h + 4;
        p.setPen(Qt::black);
        p.drawText(x, y + p.fontMetrics().ascent(), names[k]);
        // The first two values (CH1) are filled with channel 1's colour and the last two with
        // channel 2's.
        label_box(p, x + 150, y, q(st[std::size_t(k)]), k < 2 ? colour(cfg::ColourKey::AvgEcgCh1) : colour(cfg::ColourKey::AvgEcgCh2));
    }
}

// ---- RR-HR variability: the three diagrams side by side.
void LowerViews::paint_variability(QPainter& p) {
    // Three equal columns, each diagram 6 px narrower than its column so neighbours keep a gap.
    const int w = width() / 3;
    const QRect areas[] = {QRect(0, 0, w - 6, height()), QRect(w, 0, w - 6, height()),
                           QRect(2 * w, 0, w - 6, height())};
    const auto hr = model::hr_histogram(block(rec::kBlockRrHr));
    const auto b16 = block(rec::kBlockRrHr2);
    // Both RR histograms come from the same block, read at different offsets and bin counts.
    const auto nn = model::rr_histogram(b16, model::kNnOffset, model::kNnBins);
    const auto diff = model::rr_histogram(b16, model::kDifferenceOffset, model::kDifferenceBins);
    paint_histogram(p, areas[0], plat::qt::tx(UI_TEXT("Virovu", "HR variability")), hr, true, 0, 0);
    // The axis ranges in seconds are 0.2 to 2.395 s for the intervals and −1.2 to 1.2 s for the
    // differences.
    paint_histogram(p, areas[1], plat::qt::tx(UI_TEXT("Virovu", "RR intervals")), nn, false, 40 / 200.0, 479 / 200.0);
    paint_histogram(p, areas[2], plat::qt::tx(UI_TEXT("Virovu", "RR difference")), diff, false, -240 / 200.0, 240 / 200.0);
}

void LowerViews::paint_histogram(QPainter& p, const QRect& area, const QString& title,
                                 std::span<const std::uint32_t> counts, bool rates, double first_s,
                                 double last_s) {
    const QFontMetrics fm = p.fontMetrics();
    const int line = fm.height() + 4;
    label_box(p, area.left(), area.top(), title);
    // Leaves room for count labels as wide as five digits, plus 6 px.
    const int axis_w = fm.horizontalAdvance("10000") + 6;
    // The diagram: below the title, above the axis labels.
    const QRect d(area.left() + axis_w, area.top() + line + fm.height() / 2, area.width() - axis_w,
                  area.height() - 2 * line - fm.height() / 2);
    // An area too small for a diagram keeps only its title.
    if (d.height() < 10 || d.width() < 20) return;
    p.fillRect(d, colour(cfg::ColourKey::Background));
    p.setPen(kGridGrey);
    for (const model::AxisLabel& l : model::count_axis_labels(d.height() - 1)) {
        // For count labels, l.x holds the distance up from the diagram's bottom, not an x
        // coordinate.
        const int y = d.bottom() - l.x;
        p.drawLine(d.left(), y, d.right(), y);
        p.setPen(Qt::black);
        p.drawText(QRect(area.left(), y - fm.height() / 2, axis_w - 4, fm.height()),
                   Qt::AlignRight | Qt::AlignVCenter, q(l.text));
        p.setPen(kGridGrey);
    }
    const auto labels = rates ? model::rate_axis_labels(d.left(), d.width())
                              : model::seconds_axis_labels(d.left(), d.width(), first_s, last_s);
    // Labels centred on their rules; the last kept inside the area, and a
    // label that would run into the one before it left out.
    int free_from = area.left();
    for (std::size_t k = 0; k < labels.size(); ++k) {
        const model::AxisLabel& l = labels[k];
        p.setPen(kGridGrey);
        p.drawLine(l.x, d.top(), l.x, d.bottom());
        p.setPen(Qt::black);
        const int tw = fm.horizontalAdvance(q(l.text));
        // Clamped so the label ends no later than the area's right edge and starts no earlier than
        // its left; for example, l.x = area.right() − 5 with tw = 30 gives tx = area.right() − 30.
        const int tx = std::max(std::min(l.x - tw / 2, area.right() - tw), area.left());
        // free_from is the previous label's end plus 6 px; a label starting before it is skipped,
        // although its rule is still drawn.
        if (tx < free_from) continue;
        p.drawText(tx, d.bottom() + fm.ascent() + 4, q(l.text));
        free_from = tx + tw + 6;
    }
    p.setPen(colour(cfg::ColourKey::RrVariability));
    // Each bar rises from the bottom edge, with heights scaled to d.height() − 1.
    for (const model::HistogramLine& l : model::histogram_lines(counts, d.left(), d.width(), d.height() - 1))
        p.drawLine(l.x, d.bottom(), l.x, d.bottom() - l.height);
}

// ---- the hourly table
void LowerViews::paint_table(QPainter& p) {
    const model::TableLayout t = table_layout();
    const int rh = t.row_height;
    QFont f = font_;
    // The table text uses the layout's own pixel size, not the panel font's size.
    f.setPixelSize(t.text_px);
    p.setFont(f);
    const int left = 0, w = width() - 1;
    const auto table = block(rec::kBlockHourlyTable);
    const std::size_t records = shown_records();
    const int first = model::first_shown_record(marked_row_, int(records), t.hour_rows);
    const auto& times = model_->data().times;
    // The panels' background; headings and the total row in the second
    // table colour, the hourly rows in the first, the cursor's hour filled
    // in the third.
    const int total_line = t.total_line();
    // The fill covers the headings through the total row; the totals line below it keeps the
    // widget's own background.
    p.fillRect(QRect(0, 0, width(), (total_line + 1) * rh), colour(cfg::ColourKey::Background));
    // A marked row counts only if it indexes one of the records that can be shown.
    const bool marked = marked_row_ >= 0 && std::size_t(marked_row_) < records;
    if (marked)
        if (const auto line = table_line_of_record(marked_row_))
            p.fillRect(table_row_rect(*line), colour(cfg::ColourKey::Table3));
    // Rebuilt on each paint with the line and cell texts of every drawn row, so it always matches
    // the screen.
    painted_table_.clear();
    const auto draw_row = [&](const model::TableRow& row, int line) {
        std::vector<std::string> texts;
        for (const model::TableCell& c : row)
            texts.push_back(c.text);
        painted_table_.emplace_back(line, std::move(texts));
        for (const model::TableCell& c : row) {
            const int x = model::table_cell_x(c, left, w);
            // Centred cells get a 400 px box centred on x; the others are right-aligned in a 300
            // px box that ends at x.
            const QRect box = c.centred ? QRect(x - 200, line * rh, 400, rh) : QRect(x - 300, line * rh, 300, rh);
            p.drawText(box, (c.centred ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter, q(c.text));
        }
    };
    p.setPen(colour(cfg::ColourKey::Table2));
    draw_row(model::table_headings(times.totals_mark), 0);
    for (std::size_t r = std::size_t(first); r < records && r < std::size_t(first + t.hour_rows); ++r) {
        // The marked row's text is white on the Table3 fill.
        p.setPen(marked && int(r) == marked_row_ ? Qt::white : colour(cfg::ColourKey::Table1));
        draw_row(model::table_record_row(table, r, times), 1 + int(r) - first);
    }
    p.setPen(colour(cfg::ColourKey::Table2));
    draw_row(model::table_total_row(table, model_->data().hourly_beat_total, times), total_line);
    // Rules: under the headings, above the total row, and the column rules.
    p.setPen(kGridGrey);
    const int bottom = (total_line + 1) * rh - 1;
    p.drawLine(0, rh - 1, w, rh - 1);
    p.drawLine(0, total_line * rh, w, total_line * rh);
    p.drawLine(0, 0, 0, bottom);
    for (int unit : model::table_rules()) {
        // Clamped so the last column rule stays inside the widget.
        const int x = std::min(model::table_unit_x(unit, left, w), w);
        p.drawLine(x, 0, x, bottom);
    }
    p.drawLine(0, bottom, w, bottom);
    // Hours above or below the shown ones: a small arrow at the time column's
    // left end says the table goes on (the rows follow the cursor's hour).
    p.setPen(colour(cfg::ColourKey::Table2));
    // An up arrow on the first hour line when earlier records are scrolled away, and a down arrow
    // on the last hour line (total_line − 1) when later ones are.
    if (first > 0) p.drawText(QRect(4, rh, rh, rh), Qt::AlignCenter, QString::fromUtf8("\u25B2"));
    if (std::size_t(first + t.hour_rows) < records)
        p.drawText(QRect(4, (total_line - 1) * rh, rh, rh), Qt::AlignCenter, QString::fromUtf8("\u25BC"));
    const model::TotalsLine totals = model::table_totals_line(table, model_->data().hourly_beat_total, times,
                                                              model_->data().beats.counters());
    p.setPen(Qt::black);
    // The totals line sits on its own line below the table's bottom rule.
    p.drawText(QRect(4, t.totals_line() * rh, w, rh), Qt::AlignLeft | Qt::AlignVCenter,
               q(totals.label) + "  " + q(totals.values));
}

// ---- ischaemic burden
void LowerViews::paint_burden(QPainter& p) {
    // Without attached settings, fixed limits of 32 and −16 in the settings fields' units are
    // used.
    const int elevation = settings_ ? settings_->st_elevation_limit_160th_mv : 32;
    const int depression = settings_ ? settings_->st_depression_limit_160th_mv : -16;
    const auto ch1 = model_->block(rec::kBlockSt1Level);
    const auto ch2 = model_->block(rec::kBlockSt2Level);
    const model::BurdenTexts t = model::burden_texts(
        model::channel_burden(ch1.view(), ch1.time_step_s, elevation, depression),
        model::channel_burden(ch2.view(), ch2.time_step_s, elevation, depression), elevation, depression);
    const int line = p.fontMetrics().height() + 10;
    // Fixed x positions of the elevation, depression and normal columns.
    const int col[] = {120, 420, 720};
    label_box(p, 0, 0, plat::qt::tx(UI_TEXT("Virovu", "ISCH Burden")));
    p.setPen(Qt::black);
    p.drawText(col[0], 2 * line, q(t.elevation_heading));
    p.drawText(col[1], 2 * line, q(t.depression_heading));
    p.drawText(col[2], 2 * line, q(t.normal_heading));
    for (int c = 0; c < 2; ++c) {
        const int y = (3 + c) * line;
        p.drawText(10, y, c == 0 ? "CH1" : "CH2");
        for (int k = 0; k < 3; ++k)
            p.drawText(col[k], y, q(t.shares[std::size_t(c)][std::size_t(k)]));
    }
}

// ---- quality
void LowerViews::paint_quality(QPainter& p) {
    const int line = p.fontMetrics().height() + 10;
    label_box(p, 0, 0, plat::qt::tx(UI_TEXT("Virovu", "Quality")));
    p.setPen(Qt::black);
    int y = 2 * line;
    for (const std::string& s : model::quality_lines(model_->data().times)) {
        p.drawText(10, y, q(s));
        y += line;
    }
}

// ---- battery and lead on/off: the curve over the HR trend's columns, with
// the cursor lines.
void LowerViews::paint_level_view(QPainter& p, std::uint8_t block_id, cfg::ColourKey key,
                                  const QString& title) {
    // The panel's columns and cursor come from the trend axis, so without one not even the title
    // is drawn.
    if (!axis_) return;
    const int line = p.fontMetrics().height() + 6;
    label_box(p, 0, 0, title);
    // The panel takes the trend panels' columns (this widget starts at the
    // window's left edge, like them).
    const model::PanelRect& hr = axis_->panel();
    // The axis panel's coordinates start at the window's left edge; subtracting x() turns them
    // into this widget's coordinates.
    const QRect panel(QPoint(hr.left - x(), line), QPoint(hr.right - x(), height() - 1));
    p.fillRect(panel, colour(cfg::ColourKey::Background));
    const auto& b = model_->block(block_id);
    // The translation makes the curve and grid, computed in the axis's coordinates, land in the
    // widget; save and restore keep the "---" text below in plain widget coordinates.
    p.save();
    p.translate(-x(), 0);
    p.setClipRect(panel.translated(x(), 0));
    p.setPen(kGridGrey);
    for (const model::HourMark& h : model::hour_grid(*axis_, model_->data().times.start.has_value()))
        p.drawLine(h.x, panel.top(), h.x, panel.bottom());
    p.setPen(colour(key));
    stroke_polylines(p, model::level_curve(*axis_, b.view(), b.time_step_s, panel.top(), panel.bottom()));
    p.setPen(colour(cfg::ColourKey::Bar));
    const int cx = axis_->cursor();
    // The cursor is drawn 3 px wide, from cx − 1 to cx + 1, in the Bar colour.
    for (int dx = -1; dx <= 1; ++dx)
        p.drawLine(cx + dx, panel.top(), cx + dx, panel.bottom());
    p.restore();
    if (b.empty()) {
        // An empty block shows "---" in a colour that contrasts with the background.
        p.setPen(label_colour());
        p.drawText(panel, Qt::AlignCenter, "---");
    }
}

} // namespace virovu
