/*
 * Builds the viewer window: a button bar with the beat counts, the overview strip with a vertical
 * scroll bar, and the magnified strip with its label, amplitude, zoom and step buttons. Both strip
 * widgets hold a pointer to the window, read and write its recording, state, colours and geometry
 * directly, and paint through the strip painter functions. Buttons, keys, the wheel and the scroll
 * bar end in command, set_position, show_sample or relabel_selected, which change the state and
 * then redraw through refresh or update. Mouse selection and the caliper change the state in the
 * magnified widget and repaint only that widget.
 */
#include "viewer_window.h"

#include "core/beat_labels.h"

#include <platform/language_files.h>
#include <common/recording_messages.h>
#include <platform/message_box.h>

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

namespace viewer {

// The two strip areas: painted whole on the background colour, keys go to the window.
class StripArea : public QWidget {
  public:
    // Opaque painting: paintEvent fills the whole rect itself, so Qt skips erasing. With no focus,
    // key presses reach the window.
    explicit StripArea(ViewerWindow* w) : QWidget(w), win_(w) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), win_->colours_.background);
        paint(p);
        // Decode failures gathered during this paint are taken here; any failure schedules a
        // message box.
        if (!win_->rec_.take_decode_failures().empty()) win_->tell_decode_failure();
    }
    virtual void paint(QPainter& p) = 0;
    ViewerWindow* win_;
};

class OverviewWidget : public StripArea {
  public:
    using StripArea::StripArea;

  protected:
    void paint(QPainter& p) override {
        paint_overview(p, QRectF(rect()), win_->rec_, win_->state_, win_->colours_,
                       win_->geometry_);
    }
    // A click puts the magnified strip there.
    void mousePressEvent(QMouseEvent* e) override {
        if (auto s =
                overview_sample_at(QRectF(rect()), win_->state_, win_->geometry_, e->position()))
            win_->show_sample(*s, true);
    }
    // Wheel up scrolls one line up (-1), and otherwise one line down (-2).
    void wheelEvent(QWheelEvent* e) override { win_->command(e->angleDelta().y() > 0 ? -1 : -2); }
};

class MagnifiedWidget : public StripArea {
  public:
    using StripArea::StripArea;

  protected:
    void paint(QPainter& p) override {
        paint_magnified(p, QRectF(rect()), win_->rec_, win_->state_, win_->colours_, {});
    }
    // Left button: select the beat under the pointer (Ctrl adds to the
    // selection, a drag selects every beat it passes). Right button: the
    // caliper's first column, dragged to its second.
    void mousePressEvent(QMouseEvent* e) override {
        ViewState& st = win_->state_;
        const int x = static_cast<int>(e->position().x());
        if (e->button() == Qt::RightButton) {
            // A right press puts both caliper ends on one column; moving the mouse drags the
            // second end.
            st.caliper_a = st.caliper_b = x;
        } else {
            // Without Ctrl, a press replaces the selection.
            if (!(e->modifiers() & Qt::ControlModifier)) st.selected.clear();
            // drag_from_ >= 0 marks a left drag in progress until release.
            drag_from_ = x;
            select_at(x);
        }
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        ViewState& st = win_->state_;
        const int x = static_cast<int>(e->position().x());
        if (e->buttons() & Qt::RightButton) {
            st.caliper_b = x;
        } else if ((e->buttons() & Qt::LeftButton) && drag_from_ >= 0) {
            // A drag replaces the selection with every beat from the left column's sample through
            // the right column's, so Ctrl affects only the press.
            const QRectF r(rect());
            const auto a = sample_at_column(r, st, std::min(drag_from_, x));
            const auto b = sample_at_column(r, st, std::max(drag_from_, x));
            st.selected = beats_between(win_->rec_.beats(), a, b + 1);
        }
        update();
    }
    void mouseReleaseEvent(QMouseEvent*) override { drag_from_ = -1; }

  private:
    void select_at(int x) {
        // Adds the nearest beat within 12 px, if there is one.
        if (auto b = beat_at_column(QRectF(rect()), win_->rec_, win_->state_, x))
            win_->state_.selected.push_back(*b);
    }
    int drag_from_ = -1;
};

namespace {
QPushButton* make_button(QWidget* parent, const QString& text, int id, ViewerWindow* w) {
    auto* b = new QPushButton(text, parent);
    b->setFocusPolicy(Qt::NoFocus);
    b->setMaximumHeight(21);
    // Each button calls command with its id; the window is the connection's context, so the
    // connection ends with the window.
    QObject::connect(b, &QPushButton::clicked, w, [w, id] { w->command(id); });
    return b;
}
} // namespace

ViewerWindow::ViewerWindow(ViewerRecording& rec, ViewState state, StripColours colours,
                           int screen_width, int screen_height)
    : rec_(rec), state_(std::move(state)), colours_(colours) {
    const ScreenLayout layout = layout_for_screen(screen_width, screen_height);
    // Rows from the screen size, overriding what the state brought.
    state_.shape.rows = layout.rows;
    // 0: the overview strip takes the width right of the label column.
    geometry_.strip_width = 0;
    setFocusPolicy(Qt::StrongFocus);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, colours_.background);
    pal.setColor(QPalette::WindowText, colours_.text);
    setPalette(pal);
    // The palette and auto-fill paint the background colour behind the layouts and the bar.
    setAutoFillBackground(true);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(5, 5, 5, 5);
    outer->setSpacing(10);
    bar_ = new QHBoxLayout;
    bar_->setSpacing(2);
    for (auto [text, id] : {std::pair{UI_TEXT("viewer", "30 s"), button::kThirtySecondLines},
                            {UI_TEXT("viewer", "60 s"), button::kSixtySecondLines},
                            {UI_TEXT("viewer", "CH1"), button::kChannel1},
                            {UI_TEXT("viewer", "CH2"), button::kChannel2},
                            {UI_TEXT("viewer", "CH1+2"), button::kBothChannels},
                            {UI_TEXT("viewer", "Print"), button::kPrint},
                            {UI_TEXT("viewer", "Close"), button::kClose}}) {
        // Only the bar buttons are kept in buttons_ for bar_button; the magnified strip's buttons
        // are not stored.
        buttons_[id] = make_button(this, plat::qt::tx(text), id, this);
        bar_->addWidget(buttons_[id]);
    }
    counts_ = new QLabel(this);
    bar_->addSpacing(20);
    // Stretch 1 lets the counts label take the rest of the bar.
    bar_->addWidget(counts_, 1);
    outer->addLayout(bar_);

    body_ = new QHBoxLayout;
    auto* strips = new QVBoxLayout;
    auto* top = new QHBoxLayout;
    overview_ = new OverviewWidget(this);
    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setFocusPolicy(Qt::NoFocus);
    top->addWidget(overview_, 1);
    top->addWidget(scroll_);
    // The overview gets two thirds of the height and the magnified strip one third (stretch 2 to
    // 1).
    strips->addLayout(top, 2);
    auto* bottom = new QHBoxLayout;
    magnified_ = new MagnifiedWidget(this);
    bottom->addWidget(magnified_, 1);
    auto* mag_buttons = new QVBoxLayout;
    mag_buttons->setSpacing(1);
    for (auto [text, id] : {std::pair{UI_TEXT("viewer", "N"), button::kLabelN},
                            {UI_TEXT("viewer", "V"), button::kLabelV},
                            {UI_TEXT("viewer", "A"), button::kLabelA},
                            {UI_TEXT("viewer", "Ampl"), button::kAmplitude},
                            {UI_TEXT("viewer", "Zoom"), button::kZoom},
                            {UI_TEXT("viewer", "<<"), button::kBack},
                            {UI_TEXT("viewer", ">>"), button::kForward}})
        mag_buttons->addWidget(make_button(this, plat::qt::tx(text), id, this));
    mag_buttons->addStretch(1);
    bottom->addLayout(mag_buttons);
    strips->addLayout(bottom, 1);
    body_->addLayout(strips, 1);
    outer->addLayout(body_, 1);

    // Arrow and page clicks on the bar run the same commands as the keys; thumb drags are handled
    // by sliderMoved.
    connect(scroll_, &QScrollBar::actionTriggered, this, [this](int action) {
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd:
            command(-2);
            break;
        case QAbstractSlider::SliderSingleStepSub:
            command(-1);
            break;
        case QAbstractSlider::SliderPageStepAdd:
            command(-4);
            break;
        case QAbstractSlider::SliderPageStepSub:
            command(-3);
            break;
        default:
            return;
        }
        // The action is applied after this signal: it takes this thumb position.
        scroll_->setSliderPosition(thumb_for_position(state_.position, rec_.segment_count(),
                                                      state_.shape, scroll_->maximum()));
    });
    // Dragging the thumb maps its position back to a segment position.
    connect(scroll_, &QScrollBar::sliderMoved, this, [this](int thumb) {
        set_position(
            position_for_thumb(thumb, rec_.segment_count(), state_.shape, scroll_->maximum()));
    });
    update_counts();
    sync_scroll();
}

QWidget* ViewerWindow::overview_area() const {
    return overview_;
}

QWidget* ViewerWindow::magnified_area() const {
    return magnified_;
}

QPushButton* ViewerWindow::bar_button(int id) const {
    auto it = buttons_.find(id);
    return it == buttons_.end() ? nullptr : it->second;
}

int ViewerWindow::magnified_width() const {
    // At least 100, also before the widget has been laid out and has no width.
    return std::max(100, magnified_->width());
}

void ViewerWindow::sync_scroll() {
    // Blocked so these changes emit no signals back into the position handlers.
    const QSignalBlocker block(scroll_);
    // The range follows the overview's pixel height, so the thumb maps a position onto pixels.
    const int range = std::max(1, overview_->height());
    scroll_->setRange(0, range);
    scroll_->setValue(
        thumb_for_position(state_.position, rec_.segment_count(), state_.shape, range));
}

void ViewerWindow::set_position(int position) {
    // Every position change passes through this clamp against the recording and shape.
    state_.position = clamp_position(position, rec_.segment_count(), state_.shape);
    sync_scroll();
    overview_->update();
}

void ViewerWindow::show_sample(std::int64_t sample, bool centre) {
    const int shown = magnified_samples(magnified_width(), state_.zoom);
    // Centring puts the sample in the middle: with 1000 shown, sample 5000 gives start 4500.
    std::int64_t start = centre ? sample - shown / 2 : sample;
    // Clamped so the strip stays inside the recording; a recording shorter than the strip starts
    // at 0.
    state_.mag_start =
        std::clamp<std::int64_t>(start, 0, std::max<std::int64_t>(0, rec_.total_samples() - shown));
    state_.selected.clear();
    const int seg = static_cast<int>(sample / kSamplesPerSegment);
    // The overview moves only when the sample's segment is off the page, and then to a line
    // boundary, so the row holding the sample starts the page.
    if (seg < state_.position || seg >= state_.position + segments_per_screen(state_.shape))
        set_position(seg - seg % line_step(state_.shape));
    refresh();
}

// After the paint, not inside it: a box would run its own loop there.
void ViewerWindow::tell_decode_failure() {
    // One box at a time; failures while one is queued or open are dropped.
    if (decode_box_pending_) return;
    decode_box_pending_ = true;
    QTimer::singleShot(0, this, [this] {
        plat::message_box(rec::messages::kViewerExtractError,
                          rec::messages::kViewerExtractErrorTitle, plat::MbButtons::Ok,
                          plat::MbIcon::Stop);
        decode_box_pending_ = false;
    });
}

void ViewerWindow::refresh() {
    update_counts();
    sync_scroll();
    overview_->update();
    magnified_->update();
}

void ViewerWindow::update_counts() {
    // Counts every beat of the recording, not just the shown ones.
    const BeatCounts c = count_beats(rec_.beats());
    counts_->setText(
        QString("N: %1   V: %2   S: %3").arg(c.normal).arg(c.ventricular).arg(c.supraventricular));
}

void ViewerWindow::relabel_selected(char key) {
    Label label;
    // Keys without a label, or an empty selection, change nothing.
    if (!label_for_key(key, label) || state_.selected.empty()) return;
    const RelabelResult r = relabel(rec_.beats(), state_.selected, label, state_.change_kind);
    // relabel returns the new change kind; it is kept in the state for the exit path.
    state_.change_kind = r.change_kind;
    refresh();
}

// Negative ids are the scroll actions: -1 line up, -2 line down, -3 page up, -4 page down.
void ViewerWindow::command(int id) {
    ViewShape& shape = state_.shape;
    switch (id) {
    case -1:
        set_position(state_.position - line_step(shape));
        break;
    case -2:
        set_position(state_.position + line_step(shape));
        break;
    case -3:
        set_position(state_.position - page_step(shape));
        break;
    case -4:
        set_position(state_.position + page_step(shape));
        break;
    case button::kThirtySecondLines:
        shape.line = LineLength::Thirty;
        // Reapplies the clamp for the new line length.
        set_position(state_.position);
        break;
    case button::kSixtySecondLines:
        shape.line = LineLength::Sixty;
        // Sixty-second lines start on whole minutes: the position rounds down to a multiple of
        // kSegmentsPerMinute.
        set_position(state_.position - state_.position % kSegmentsPerMinute);
        break;
    case button::kChannel1:
        shape.channels = Channels::One;
        set_position(state_.position);
        break;
    case button::kChannel2:
        shape.channels = Channels::Two;
        set_position(state_.position);
        break;
    case button::kBothChannels:
        shape.channels = Channels::Both;
        set_position(state_.position);
        break;
    case button::kPrint:
        // Printing is the program's part; without on_print the button does nothing.
        if (on_print) on_print();
        break;
    case button::kClose:
        close();
        // Returns without a refresh, since the window is closing.
        return;
    case button::kLabelN:
        relabel_selected('N');
        break;
    case button::kLabelV:
        relabel_selected('V');
        break;
    case button::kLabelA:
        relabel_selected('A');
        break;
    case button::kAmplitude:
        state_.amplitude = next_amplitude(state_.amplitude);
        break;
    case button::kZoom:
        state_.zoom = next_zoom(state_.zoom);
        // A new zoom resets the caliper, whose columns no longer match the same samples.
        state_.caliper_a = state_.caliper_b = -1;
        break;
    case button::kBack:
    case button::kForward: {
        const int shown = magnified_samples(magnified_width(), state_.zoom);
        // step_magnified gives the new start from the shown count and the recording length;
        // show_sample pages the overview when the new start is off the page.
        show_sample(step_magnified(state_.mag_start, id == button::kBack ? -1 : 1, shown,
                                   rec_.total_samples()),
                    false);
        break;
    }
    default:
        break;
    }
    // Every command other than Close ends in a full refresh, even when nothing changed.
    refresh();
}

void ViewerWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_Up:
        command(-1);
        return;
    case Qt::Key_Down:
        command(-2);
        return;
    case Qt::Key_PageUp:
        command(-3);
        return;
    case Qt::Key_PageDown:
        command(-4);
        return;
    case Qt::Key_N:
    case Qt::Key_V:
    case Qt::Key_A:
        // Qt's letter key codes equal their upper-case ASCII, so the cast gives 'N', 'V' or 'A'.
        relabel_selected(static_cast<char>(e->key()));
        return;
    default:
        QWidget::keyPressEvent(e);
    }
}

void ViewerWindow::closeEvent(QCloseEvent* e) {
    // closing_ makes the close request run only once, even if close is called again from the
    // handler or by a stop signal.
    if (!closing_) {
        closing_ = true;
        if (on_close_request) on_close_request();
    }
    // The close is always accepted.
    e->accept();
}

void send_key(QWidget* w, int key, const QString& text) {
    // Sent synchronously to the widget, bypassing focus; the scripted key steps use it.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
}

} // namespace viewer
