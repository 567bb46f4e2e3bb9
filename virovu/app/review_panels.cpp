/*
 * Builds and drives the review area widget: it creates the zoom button, the ST scale button, the
 * navigation buttons, the check box and the lower views, and keeps the trend axis, the layout and
 * the label boxes that the painting code reads. A load or a reload goes through recording_changed,
 * which resets or keeps the axis and then redraws. A resize goes through relayout, which rebuilds
 * the layout, the axis columns and the boxes that follow the cursor before the back buffers are
 * rendered again. Cursor moves from the mouse, the keys and callers all end in cursor_moved, which
 * repaints only a strip around the old and new cursor and the value boxes, and keeps the lower
 * views at the cursor's display position.
 */
#include "review_panels.h"

#include "lower_views.h"
#include "panel_buttons.h"

#include "shell/command_ids.h"

#include <platform/language_files.h>
#include <model/label_contrast.h>
#include <model/st_trend.h>
#include <model/trend_labels.h>

#include <common/recording_layout.h>
#include <platform/ui_text.h>

#include <QCheckBox>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

namespace virovu {

namespace {

// Width of each navigation button. place_children leaves 2 pixels between buttons, so the row ends
// at left + 114 and the check box starts at left + 126.
constexpr int kNavigationButtonWidth = 36;

} // namespace

ReviewPanels::ReviewPanels(QWidget* parent) : QWidget(parent) {
    setObjectName("ReviewPanels");
    // Strong focus lets clicks and Tab give the widget focus, which keyPressEvent needs in order
    // to receive the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Bold "Arial" of 16 pixels, the panel font.
    font_ = QFont("Arial");
    font_.setPixelSize(16);
    font_.setWeight(QFont::Bold);

    zoom_ = new ZoomButton(this);
    connect(zoom_, &QAbstractButton::clicked, this, [this] { toggle_scale(); });
    st_scale_ = new LabelButton(this);
    st_scale_->setFont(font_);
    plat::qt::retranslate_with(st_scale_, [this] { st_scale_->setToolTip(plat::qt::tx(UI_TEXT("Virovu", "ST scale"))); });
    connect(st_scale_, &QAbstractButton::clicked, this, [this] { toggle_st_scale(); });
    // Each navigation button only forwards its fixed command to the sink; with no sink set, a
    // click does nothing.
    const auto nav = [this](NavigationButton::Picture picture, int command) {
        auto* b = new NavigationButton(picture, this);
        connect(b, &QAbstractButton::clicked, this, [this, command] {
            if (sink_) sink_(command);
        });
        return b;
    };
    previous_ = nav(NavigationButton::Picture::Previous, cmd::kButton2013);
    go_to_ = nav(NavigationButton::Picture::GoTo, cmd::kButton2005);
    next_ = nav(NavigationButton::Picture::Next, cmd::kButton2014);
    table_ = new QCheckBox(this);
    table_->setFont(font_);
    table_->setFocusPolicy(Qt::NoFocus);
    // The lower views are shown while this box is checked; the click handler and set_table_checked
    // keep the two in step.
    table_->setChecked(true);
    connect(table_, &QCheckBox::clicked, this, [this] {
        lower_->setVisible(table_->isChecked());
        if (sink_) sink_(cmd::kTableCheckBox);
    });
    lower_ = new LowerViews(this);
    lower_->set_panel_font(font_);
    // The button's text follows st_fine_, which starts true; toggle_st_scale and recording_changed
    // set it again whenever the flag changes.
    st_scale_->setText(QString::fromStdString(model::st_scale_text(st_fine_)));
}

void ReviewPanels::attach(const model::RecordingModel* model, const cfg::ColourTable* colours,
                          int language) {
    // The widget keeps these pointers and reads them on every paint, so they must stay valid while
    // attached.
    model_ = model;
    colours_ = colours;
    language_ = language;
    recording_changed();
}

void ReviewPanels::set_language(int language) {
    language_ = language;
    // Bold "Arial" serves every language: Qt takes the Cyrillic letters of
    // Russian from the same face (or its metric twin), no second font needed.
    st_scale_->setFont(font_);
    table_->setFont(font_);
    lower_->set_panel_font(font_);
    lower_->set_language(language);
    table_->setText(QString::fromStdString(ui::text(UI_TEXT("Panel", "Table"), language)));
    relayout(); // the HR box's width follows its label
    redraw();   // the titles and labels of the back buffers
}

bool ReviewPanels::have_trend() const {
    // A trend exists only with a loaded model whose HR trend block is not empty; every cursor and
    // zoom action checks this first.
    return model_ && model_->loaded() && !block(rec::kBlockHrTrend).empty();
}

std::span<const std::uint8_t> ReviewPanels::block(std::uint8_t id) const {
    // With no model, or an unloaded one, the result is an empty span, so callers can test for
    // emptiness instead of checking the model.
    if (!model_ || !model_->loaded()) return {};
    return model_->block(id).view();
}

QColor ReviewPanels::colour(cfg::ColourKey key) const {
    // Without an attached colour table, the built-in default colours are used.
    const cfg::Rgb c = colours_ ? (*colours_)[key] : cfg::default_colour(key);
    return QColor(c.red, c.green, c.blue);
}

QColor ReviewPanels::label_colour() const {
    const cfg::Rgb bg = colours_ ? (*colours_)[cfg::ColourKey::Background]
                                 : cfg::default_colour(cfg::ColourKey::Background);
    const cfg::Rgb c = model::label_colour_on(bg);
    return QColor(c.red, c.green, c.blue);
}

void ReviewPanels::recording_changed() {
    // A load is fresh when the model's load counter differs from the one last seen; the same
    // counter means a reload of the results.
    const bool fresh = model_ && model_->loaded() && model_->load_count() != seen_load_;
    const int points = have_trend() ? static_cast<int>(block(rec::kBlockHrTrend).size()) : 0;
    // Example: a second load bumps the counter, so the axis, cursor and ST scale start over, while
    // a reload with the same counter only tells the axis the new point count. With no trend, the
    // axis is reset to zero points and a zero step.
    if (fresh || !have_trend()) {
        seen_load_ = model_ ? model_->load_count() : 0;
        std::uint32_t step_s = 0, start_s = 0;
        if (have_trend()) {
            step_s = model_->block(rec::kBlockHrTrend).time_step_s;
            start_s = model_->data().times.start_seconds_of_day();
        }
        axis_.reset(layout_.hr, points, step_s, start_s);
        st_fine_ = true;
        st_scale_->setText(QString::fromStdString(model::st_scale_text(st_fine_)));
    } else {
        axis_.set_points(points); // a reload keeps ranges, cursor and scale
    }
    zoom_->set_zoomed(axis_.zoomed());
    redraw();
    // The lower views are told after the axis settles, so they start at the cursor's display
    // position.
    lower_->recording_changed(cursor_position_50hz());
}

void ReviewPanels::relayout() {
    const QFontMetrics fm(font_);
    model::LabelExtents e;
    e.text_height = fm.height();
    e.axis_width = fm.horizontalAdvance("150");
    layout_ = model::lay_out_review(width(), height(), e);
    // Before the first layout the axis had no columns: its ranges and the
    // cursor start afresh, as at load. Later sizes keep scale and cursor point.
    if (laid_out_)
        axis_.relayout(layout_.hr);
    else
        axis_.reset(layout_.hr, axis_.points(), axis_.step_s(), axis_.start_s());
    // This is set after the branch above, so the first non-empty size resets the axis. An empty
    // size leaves the flag false, and the next size resets the axis again.
    laid_out_ = width() > 0 && height() > 0;
    // The new layout may move the cursor's point, so the lower views get its display position
    // again.
    lower_->set_display_position(cursor_position_50hz());
    // The boxes that follow the cursor: "HR:" and its value at the right of
    // the HR label row; time, date and the two ST values at the right of
    // the ST label row.
    const int h = layout_.label_height;
    const QString hr_label = QString::fromStdString(ui::text(model::kHrLabel, language_));
    // label_box pads its text by 6 pixels on each side, so the extra 12 makes the box fit the
    // label plus six digits of value.
    const int hr_w = fm.horizontalAdvance(hr_label + " 000000") + 12;
    hr_value_box_ = QRect(layout_.hr_labels.right() - hr_w + 1, layout_.hr_labels.top, hr_w, h);
    // This box has the same width and sits at the right end of the lower area's top row, where the
    // navigation buttons are.
    lower_hr_box_ = QRect(layout_.lower.right() - hr_w + 1, layout_.lower.top, hr_w, h);
    const int ro_w = fm.horizontalAdvance("00:00:00    00.00.0000    -0.00    -0.00 ") + 40;
    readout_box_ = QRect(layout_.st_labels.right() - ro_w + 1, layout_.st_labels.top, ro_w, h);
    place_children();
}

void ReviewPanels::place_children() {
    const model::Box& z = layout_.zoom_button;
    zoom_->setGeometry(z.left, z.top, z.width, z.height);
    const model::Box& s = layout_.st_scale_button;
    st_scale_->setGeometry(s.left, s.top, s.width, s.height);
    // The navigation row is 4 pixels taller than a label.
    const int h = layout_.label_height + 4;
    int x = layout_.lower.left;
    const int y = layout_.lower.top;
    for (NavigationButton* b : {previous_, go_to_, next_}) {
        b->setGeometry(x, y, kNavigationButtonWidth, h);
        x += kNavigationButtonWidth + 2;
    }
    table_->adjustSize();
    // The check box sits 12 pixels after the last button and is centred in the row's height.
    table_->move(x + 12, y + (h - table_->height()) / 2);
    const int top = y + h + 4;
    // The lower views fill the rest of the lower area below the row and a 4-pixel gap, with a
    // height of at least 1.
    lower_->setGeometry(layout_.lower.left, top, layout_.lower.width,
                        std::max(layout_.lower.bottom() - top + 1, 1));
}

void ReviewPanels::resizeEvent(QResizeEvent*) {
    // The layout comes first, because the buffers take their size and origins from layout_.
    relayout();
    render_buffers();
}

void ReviewPanels::redraw() {
    render_buffers();
    // The buffers are rendered before update, so the paint event that follows copies the new
    // images; the lower views redraw on their own.
    update();
    lower_->redraw();
}

void ReviewPanels::set_st_pair(int pair_command) {
    st_pair_ = pair_command;
    redraw();
}

void ReviewPanels::set_ectopic_view_open(bool open) {
    // An unchanged flag returns early and skips a full redraw.
    if (ectopic_open_ == open) return;
    ectopic_open_ = open;
    redraw();
}

void ReviewPanels::set_table_checked(bool checked) {
    // setChecked does not emit clicked, so a change made here sends no command to the sink.
    table_->setChecked(checked);
    lower_->setVisible(checked);
}

bool ReviewPanels::table_checked() const {
    return table_->isChecked();
}

void ReviewPanels::toggle_scale() {
    // With no trend, the zoom stays as it is.
    if (!have_trend()) return;
    axis_.toggle_scale();
    zoom_->set_zoomed(axis_.zoomed());
    redraw();
}

void ReviewPanels::toggle_st_scale() {
    st_fine_ = !st_fine_;
    st_scale_->setText(QString::fromStdString(model::st_scale_text(st_fine_)));
    redraw();
}

// Only the cursor's old and new columns and the labels that follow it are
// painted again; the back buffers stay as they are.
void ReviewPanels::cursor_moved(int old_x) {
    // An unchanged column needs no repaint, and the lower views are not told either.
    if (axis_.cursor() == old_x) return;
    lower_->set_display_position(cursor_position_50hz());
    lower_->cursor_moved();
    // Both strips and all three value boxes go into one region, so a single paint event covers
    // them.
    QRegion dirty(cursor_strip(old_x));
    dirty += cursor_strip(axis_.cursor());
    dirty += hr_value_box_;
    dirty += lower_hr_box_;
    dirty += readout_box_;
    update(dirty);
}

QRect ReviewPanels::cursor_strip(int x) const {
    // This is a strip of five columns centred on x, from x - 2 to x + 2 (98..102 for x = 100),
    // reaching from the HR panel's top down to the ST panel's bottom.
    return QRect(x - 2, layout_.hr.top, 5, layout_.st.bottom - layout_.hr.top + 1);
}

void ReviewPanels::set_cursor_column(int x) {
    if (!have_trend()) return;
    const int old = axis_.cursor();
    axis_.set_cursor(x);
    cursor_moved(old);
}

void ReviewPanels::step_cursor(int columns) {
    if (!have_trend()) return;
    const int old = axis_.cursor();
    axis_.step_cursor(columns);
    cursor_moved(old);
}

void ReviewPanels::move_cursor_to_time(std::uint32_t time_s) {
    if (!have_trend()) return;
    const int old = axis_.cursor();
    // A true result means the axis left the zoom to reach the time. The columns of the whole panel
    // then change, so the buffers are rendered again instead of just the strips.
    if (axis_.move_cursor_to_time(time_s)) {
        zoom_->set_zoomed(axis_.zoomed());
        redraw(); // the zoom gave way to the overview
        return;
    }
    cursor_moved(old);
}

void ReviewPanels::move_cursor_to_position(std::uint32_t position_50hz) {
    // Integer division rounds the position down to whole seconds before it becomes a cursor time;
    // for example, 15025 becomes 300 s.
    move_cursor_to_time(axis_.start_s() + position_50hz / 50);
    // The views that show a display position take it exactly (an event's
    // start, a page moved by 2 s), not rounded to the cursor's trend point.
    lower_->set_display_position(position_50hz);
    lower_->cursor_moved();
    // The HR value boxes are repainted because hr_value_point reads the display position that was
    // just set.
    update(hr_value_box_);
    update(lower_hr_box_);
}

std::uint32_t ReviewPanels::cursor_position_50hz() const {
    if (!have_trend()) return 0;
    // Example: point 10 with a 30 s step gives 10 × 30 × 50 = 15000.
    return static_cast<std::uint32_t>(axis_.cursor_point()) * axis_.step_s() * 50;
}

bool ReviewPanels::in_panel_columns(const QPoint& pos) const {
    const auto inside = [&](const model::PanelRect& r) {
        // The bounds are inclusive on all four sides.
        return pos.x() >= r.left && pos.x() <= r.right && pos.y() >= r.top && pos.y() <= r.bottom;
    };
    return inside(layout_.hr) || inside(layout_.st);
}

void ReviewPanels::mouseReleaseEvent(QMouseEvent*) {
    if (!dragging_) return;
    // After a drag, the HR value goes back from the cursor's point to the point nearest the
    // display position, so both value boxes are repainted.
    dragging_ = false;
    update(hr_value_box_);
    update(lower_hr_box_);
}

void ReviewPanels::mousePressEvent(QMouseEvent* e) {
    setFocus();
    // A drag starts only with the left button inside either panel; any other press clears the
    // flag.
    dragging_ = e->button() == Qt::LeftButton && in_panel_columns(e->position().toPoint());
    if (e->button() == Qt::LeftButton && in_panel_columns(e->position().toPoint()))
        set_cursor_column(e->position().toPoint().x());
}

void ReviewPanels::mouseMoveEvent(QMouseEvent* e) {
    // Moves outside both panels are ignored, so the cursor stays at the last column reached
    // inside.
    if ((e->buttons() & Qt::LeftButton) && in_panel_columns(e->position().toPoint()))
        set_cursor_column(e->position().toPoint().x());
}

void ReviewPanels::mouseDoubleClickEvent(QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    const model::PanelRect& hr = layout_.hr;
    // Only the HR panel toggles the zoom; a double click on the ST panel does nothing.
    if (p.x() >= hr.left && p.x() <= hr.right && p.y() >= hr.top && p.y() <= hr.bottom)
        toggle_scale();
}

// The arrow keys become commands 6 and 7 of the main window.
void ReviewPanels::keyPressEvent(QKeyEvent* e) {
    if (e->key() == Qt::Key_Left || e->key() == Qt::Key_Right) {
        // The arrow keys are consumed even without a sink, so the base class never sees them.
        if (sink_) sink_(e->key() == Qt::Key_Left ? cmd::kCursorLeft : cmd::kCursorRight);
        return;
    }
    QWidget::keyPressEvent(e);
}

QImage ReviewPanels::render_image() {
    QImage image(size(), QImage::Format_RGB32);
    image.fill(palette().color(QPalette::Window));
    // render paints this widget and its children into the image, so the buttons and lower views
    // appear together with the back buffers and the overlay.
    render(&image);
    return image;
}

} // namespace virovu
