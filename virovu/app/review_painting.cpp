// Painting of the review panels: the two back buffers and the overlay.
#include "code_page_text.h"
#include "lower_views.h"
#include "polyline_painting.h"
#include "review_panels.h"

#include "shell/command_ids.h"
#include "shell/shell_texts.h"

#include <platform/language_files.h>
#include <model/display_modes.h>
#include <model/recording_summary.h>
#include <model/st_trend.h>
#include <model/trend_labels.h>

#include <common/recording_layout.h>

#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>

#include <utility>
#include <QPolygon>

#include <algorithm>

namespace virovu {

namespace {

const QColor kLabelBox(192, 192, 192); // label boxes, black text
const QColor kGridGrey(130, 130, 130); // rate and hour grids
constexpr int kLabelPadding = 6;

QString text_of(const std::string& s) {
    return QString::fromStdString(s);
}

// A light-grey box with black text at (x, y); returns the x after it.
int label_box(QPainter& p, int x, int y, int h, const QString& text,
              const QColor& fill = kLabelBox) {
    const int w = p.fontMetrics().horizontalAdvance(text) + 2 * kLabelPadding;
    p.fillRect(x, y, w, h, fill);
    p.setPen(Qt::black);
    p.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
    return x + w + 4;
}

// The same box ending at `right`.
int label_box_right(QPainter& p, int right, int y, int h, const QString& text,
                    const QColor& fill = kLabelBox) {
    const int w = p.fontMetrics().horizontalAdvance(text) + 2 * kLabelPadding;
    label_box(p, right - w + 1, y, h, text, fill);
    return right - w - 4;
}

QRect rect_of(const model::PanelRect& r) {
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// The titles are the ST trend menu's items.
QString st_pair_title(int pair_command) {
    switch (pair_command) {
    case 121:
        return plat::qt::tx(UI_TEXT("Menu", "CH1 level, CH1 slope"));
    case 122:
        return plat::qt::tx(UI_TEXT("Menu", "CH2 level, CH2 slope"));
    default:
        return plat::qt::tx(UI_TEXT("Menu", "CH1 level, CH2 level"));
    }
}

} // namespace

void ReviewPanels::render_buffers() {
    if (width() <= 0 || height() <= 0) return;
    render_hr_buffer();
    render_st_buffer();
}

// A buffer of the window's width in the window's colour; kept when its
// size has not changed.
void ReviewPanels::start_buffer(QImage& buffer, int height) const {
    const QSize size(width(), std::max(height, 1));
    if (buffer.size() != size) buffer = QImage(size, QImage::Format_RGB32);
    buffer.fill(palette().color(QPalette::Window));
}

void ReviewPanels::render_hr_buffer() {
    const model::ReviewLayout& L = layout_;
    hr_origin_ = QPoint(0, L.hr_labels.top);
    start_buffer(hr_buffer_, L.hr_times.bottom() - L.hr_labels.top + 1);
    QPainter p(&hr_buffer_);
    p.translate(-hr_origin_);
    p.setFont(font_);
    const QRect panel = rect_of(L.hr);
    const int lh = L.label_height;
    const int mode = model_ ? model_->display_mode() : model::mode::kFullDisclosure;

    // Background, title and the other fixed labels.
    p.fillRect(panel, colour(cfg::ColourKey::Background));
    int x = L.hr_labels.left;
    const int y = L.hr_labels.top;
    x = label_box(p, x, y, lh, text_of(model::hr_panel_title(mode, language_)));
    const auto patient = block(rec::kBlockPatient);
    const auto summary = model_ ? model::recording_summary(*model_) : std::nullopt;
    x = label_box(p, x, y, lh,
                  text_of(ui::text(model::kPatientLabel, language_)) +
                      (summary ? from_code_page(summary->patient_name, language_) : QString()));
    if (!have_trend()) {
        p.setPen(label_colour());
        p.drawText(panel, Qt::AlignCenter, text_of(text(Text::LoadPatientData, language_)));
        label_box(p, L.hr_times.left, L.hr_times.top, lh, "--:--:--");
        label_box_right(p, L.hr_times.right(), L.hr_times.top, lh, "--:--:--");
        ticks_.clear();
        af_bars_.clear();
        return;
    }
    const auto trend = block(rec::kBlockHrTrend);
    x = label_box(p, x, y, lh, text_of(model::exam_time_text(axis_.points(), axis_.step_s())));
    const std::string j_point = model::j_point_text(patient);
    if (!j_point.empty()) x = label_box(p, x, y, lh, text_of(j_point));
    if (ectopic_open_) {
        if (mode == model::mode::kFullDisclosure) {
            x = label_box(p, x, y, lh,
                          text_of(model::af_share_text(model_->data().af.total_duration_200hz,
                                                       axis_.points(), axis_.step_s())));
        } else {
            // The current event's place among the events of the shown kind,
            // and for a run its beats and rate.
            const model::RecordingModel::ShownPosition at = model_->shown_position();
            x = label_box(p, x, y, lh,
                          text_of(model::event_counter_text(static_cast<int>(at.number) - 1,
                                                            at.of)));
            if (const auto figures = model_->current_run_figures()) {
                const auto kind = model::event_at(model_->current_list(),
                                                  static_cast<std::size_t>(model_->current_event()))
                                      .kind();
                x = label_box(p, x, y, lh, text_of(model::run_figures_text(kind, *figures)));
            }
        }
    }

    // Rate grid, hour grid, curve.
    p.setClipRect(panel);
    p.setPen(kGridGrey);
    for (int row : model::rate_grid_rows(L.hr))
        p.drawLine(axis_.first_column(), row, L.hr.right - L.hr.margin - 3, row);
    const bool have_start = model_->data().times.start.has_value();
    const std::vector<model::HourMark> hours = model::hour_grid(axis_, have_start);
    for (const model::HourMark& h : hours)
        p.drawLine(h.x, L.hr.top, h.x, L.hr.bottom);
    p.setPen(colour(cfg::ColourKey::HrColor));
    stroke_polylines(p, model::hr_polylines(axis_, trend));
    p.setClipping(false);

    // Axis labels of the rate grid in the left margin, on the panel's background.
    p.setPen(label_colour());
    const auto rows = model::rate_grid_rows(L.hr);
    const char* rates[] = {"50", "100", "150"};
    for (int k = 0; k < 3; ++k)
        p.drawText(QRect(L.hr.left, rows[k] - lh / 2, L.hr.margin, lh),
                   Qt::AlignRight | Qt::AlignVCenter, rates[k]);

    // The visible range's first and last times under the panel, and the
    // hours of the grid between them where there is room.
    const int first_end = label_box(p, axis_.first_column(), L.hr_times.top, lh,
                                    text_of(model::first_visible_text(axis_)));
    const int last_start =
        label_box_right(p, std::max(axis_.last_column(), first_end + 100), L.hr_times.top, lh,
                        text_of(model::last_visible_text(axis_, model_->data().times)));
    paint_hour_labels(p, hours, first_end, last_start);

    // Ticks (every mode but the full disclosure) or AF bars, kept for the overlay.
    model::TickBand band = model::tick_band(axis_, model_->current_list(), model_->data().af, mode);
    ticks_ = std::move(band.ticks);
    af_bars_ = std::move(band.af_bars);
}

void ReviewPanels::paint_hour_labels(QPainter& p, const std::vector<model::HourMark>& hours,
                                     int left, int right) {
    const QFontMetrics fm = p.fontMetrics();
    const int y = layout_.hr_times.top;
    const int h = layout_.label_height;
    int free_from = left;
    p.setPen(Qt::black);
    for (const model::HourMark& mark : hours) {
        const QString text = QString("%1").arg(mark.hour, 2, 10, QChar('0'));
        const int w = fm.horizontalAdvance(text);
        const int x = mark.x - w / 2;
        if (x < free_from || x + w > right) continue;
        p.drawText(QRect(x, y, w, h), Qt::AlignCenter, text);
        free_from = x + w + 6;
    }
}

void ReviewPanels::render_st_buffer() {
    const model::ReviewLayout& L = layout_;
    st_origin_ = QPoint(0, L.st_labels.top);
    start_buffer(st_buffer_, L.st.bottom - L.st_labels.top + 1);
    QPainter p(&st_buffer_);
    p.translate(-st_origin_);
    p.setFont(font_);
    const QRect panel = rect_of(L.st);
    const int lh = L.label_height;
    const auto pair = model::st_pair(st_pair_);

    // The scale button sits at the row's start; the pair's names follow in
    // the colours of their curves.
    int x = L.st_scale_button.right() + 5;
    x = label_box(p, x, L.st_labels.top, lh, text_of(model::st_scale_units(st_pair_, st_fine_)));
    x = label_box(p, x, L.st_labels.top, lh, st_pair_title(st_pair_));
    p.fillRect(panel, colour(cfg::ColourKey::Background));
    if (!have_trend()) return;

    p.setClipRect(panel);
    p.setPen(kGridGrey);
    const int m = (L.st.top + L.st.bottom) / 2;
    p.drawLine(axis_.first_column(), m, L.st.right - L.st.margin - 3, m);
    const bool have_start = model_->data().times.start.has_value();
    for (const model::HourMark& h : model::hour_grid(axis_, have_start))
        p.drawLine(h.x, L.st.top, h.x, L.st.bottom);
    const cfg::ColourKey keys[] = {cfg::ColourKey::StLeft, cfg::ColourKey::StRight};
    for (int k = 0; k < 2; ++k) {
        p.setPen(colour(keys[k]));
        stroke_polylines(p, model::st_polylines(axis_, L.st, block(pair[k].block), st_fine_));
    }
    p.setClipping(false);
    p.setPen(label_colour());
    p.drawText(QRect(L.st.left, m - lh / 2, L.st.margin, lh), Qt::AlignRight | Qt::AlignVCenter,
               "0");
}

void ReviewPanels::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const QRect dirty = e->rect();
    p.fillRect(dirty, palette().color(QPalette::Window));
    for (const auto& [image, origin] :
         {std::pair{&hr_buffer_, hr_origin_}, {&st_buffer_, st_origin_}}) {
        const QRect target = dirty & QRect(origin, image->size());
        if (!target.isEmpty()) p.drawImage(target, *image, target.translated(-origin));
    }
    paint_overlay(p);
}

// Ticks and AF bars in "Ectopic event", the cursor in "Cursor line", and
// the labels that follow the cursor.
void ReviewPanels::paint_overlay(QPainter& p) {
    p.setFont(font_);
    paint_hr_value(p);
    if (!have_trend()) return;
    const model::PanelRect& hr = layout_.hr;
    const int band_top = model::tick_band_top(hr);
    p.setPen(colour(cfg::ColourKey::NotHr));
    for (int x : ticks_)
        p.drawLine(x, band_top, x, hr.bottom);
    for (const model::ColumnSpan& s : af_bars_)
        p.fillRect(QRect(QPoint(s.x0, band_top), QPoint(s.x1, hr.bottom)),
                   colour(cfg::ColourKey::NotHr));
    p.setPen(colour(cfg::ColourKey::Bar));
    const model::CursorLines c = model::cursor_lines(axis_.cursor(), hr, layout_.st);
    for (const auto* lines : {&c.hr, &c.st})
        for (const model::VerticalLine& l : *lines)
            p.drawLine(l.x, l.y0, l.x, l.y1);
    paint_readout(p);
}

// The cursor's point; in the ectopic ECG view, unless the cursor is being
// dragged, the point nearest the page's display position.
int ReviewPanels::hr_value_point() const {
    if (!ectopic_open_ || dragging_ || axis_.step_s() == 0) return axis_.cursor_point();
    const std::uint32_t unit = axis_.step_s() * 50;
    return static_cast<int>((lower_->display_position() + unit / 2) / unit);
}

// "HR:" and its value in the HR label row, and again at the end of the
// navigation row except in the RR-HR view.
void ReviewPanels::paint_hr_value(QPainter& p) {
    const std::string value =
        have_trend() ? model::hr_value_text(block(rec::kBlockHrTrend), hr_value_point())
                     : model::kNoValueText;
    const QString text = text_of(ui::text(model::kHrLabel, language_) + value);
    p.fillRect(hr_value_box_, palette().color(QPalette::Window));
    label_box_right(p, hr_value_box_.right(), hr_value_box_.top(), hr_value_box_.height(), text);
    p.fillRect(lower_hr_box_, palette().color(QPalette::Window));
    if (lower_->view() != cmd::kRrHrVariability && lower_->isVisible())
        label_box_right(p, lower_hr_box_.right(), lower_hr_box_.top(), lower_hr_box_.height(), text);
}

// Time, date and the two values of the pair at the cursor's point, right
// aligned in the ST label row; each value box in the colour of its curve.
void ReviewPanels::paint_readout(QPainter& p) {
    p.fillRect(readout_box_, palette().color(QPalette::Window));
    const auto pair = model::st_pair(st_pair_);
    const model::StReadout r = model::st_readout(
        axis_.cursor_point(), axis_.step_s(), model_->data().times.start, block(rec::kBlockPatient),
        {block(pair[0].block), block(pair[1].block)}, pair);
    const int y = readout_box_.top();
    const int h = readout_box_.height();
    int right = readout_box_.right();
    right = label_box_right(p, right, y, h, text_of(r.values[1]), colour(cfg::ColourKey::StRight));
    right = label_box_right(p, right, y, h, text_of(r.values[0]), colour(cfg::ColourKey::StLeft));
    if (!r.date.empty()) right = label_box_right(p, right, y, h, text_of(r.date));
    if (!r.time.empty()) label_box_right(p, right, y, h, text_of(r.time));
}

} // namespace virovu
