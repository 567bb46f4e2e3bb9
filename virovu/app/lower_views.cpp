/*
 * Manages the lower panel: one widget that paints most views itself and owns child widgets for the
 * views that take input, namely an ectopic strip, a comment editor, a read-only service text and a
 * play button for the average ECG. select switches views by first calling leave_view, which saves
 * and hides whatever the old view showed, then fills and shows the new view's child and places it
 * with place_children. The model, colour table, settings and axis are pointers set by attach; null
 * colours fall back to defaults, and settings and axis are checked before use. Cursor and
 * recording changes arrive through cursor_moved and recording_changed and repaint only what
 * depends on them.
 */
#include "lower_views.h"

#include "code_page_text.h"
#include "ectopic_view.h"
#include "play_button.h"

#include "shell/command_ids.h"

#include <model/average_ecg.h>
#include <model/ectopic_page.h>
#include <model/hourly_table_view.h>
#include <model/label_contrast.h>
#include <model/lower_views.h>

#include <common/recording_layout.h>
#include <platform/beep_sleep.h>

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace virovu {

namespace {

// Side of the square play button in the top-right corner.
constexpr int kPlayButtonSize = 32;

// Editor text (line breaks "\n") as stored ("\r\n"), and back.
QString stored_line_breaks(QString text) {
    // For example, "a\nb" becomes "a\r\nb"; editor_line_breaks undoes this, so text can round-trip
    // between the editor and storage.
    return text.replace("\n", "\r\n");
}
QString editor_line_breaks(QString text) {
    return text.replace("\r\n", "\n");
}

} // namespace

LowerViews::LowerViews(QWidget* parent) : QWidget(parent) {
    setObjectName("LowerViews");
    // Bold 16 px Arial by default; set_panel_font replaces it here and in every child.
    font_ = QFont("Arial");
    font_.setPixelSize(16);
    font_.setWeight(QFont::Bold);
    ectopic_ = new EctopicView(this);
    ectopic_->hide(); // shown while view 132 is selected
    average_play_ = new PlayButton(6430, this);
    average_play_->hide();
    // The comment editor and the service text exist from the start, hidden:
    // making an edit field on entering the view takes longer than a view
    // switch may (30 ms).
    comment_ = new QPlainTextEdit(this);
    comment_->setObjectName("comment_editor");
    comment_->setFrameStyle(QFrame::Box | QFrame::Plain);
    comment_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The filter lets eventFilter drop an Enter past the line limit before the editor sees it.
    comment_->installEventFilter(this);
    // Every edit goes through comment_changed, which may undo it.
    connect(comment_, &QPlainTextEdit::textChanged, this, [this] { comment_changed(); });
    comment_->hide();
    service_ = new QPlainTextEdit(this);
    service_->setObjectName("service_view");
    service_->setReadOnly(true);
    service_->hide();
    set_panel_font(font_);
}

void LowerViews::attach(const model::RecordingModel* model, const cfg::ColourTable* colours,
                        const cfg::Settings* settings, const model::TrendAxis* axis, int language) {
    model_ = model;
    colours_ = colours;
    settings_ = settings;
    axis_ = axis;
    language_ = language;
    // The ectopic view gets the decoder held here, so it ends up attached whether set_decoder is
    // called before or after attach.
    ectopic_->attach(model, colours, decoder_);
    // Play intervals are only set from settings; without settings the children keep their current
    // intervals.
    if (settings_) {
        ectopic_->set_play_interval_ms(settings_->ectopic_play_delay);
        average_play_->set_interval_ms(settings_->average_play_delay);
    }
}

void LowerViews::set_decoder(const rec::ChannelDecoder* decoder) {
    decoder_ = decoder;
    ectopic_->attach(model_, colours_, decoder);
}

void LowerViews::set_language(int language) {
    language_ = language;
    update();
}

void LowerViews::set_edit_sink(std::function<int(std::uint32_t, std::span<const std::uint8_t>)> sink) {
    ectopic_->set_edit_sink(std::move(sink));
}

void LowerViews::set_move_sink(std::function<void(std::uint32_t)> sink) {
    ectopic_->set_move_sink(std::move(sink));
}

void LowerViews::set_step_sink(std::function<void()> sink) {
    // The callback is copied into step_sink_ and the ectopic view's tick and moved into the
    // average play button last, since the earlier uses need it intact.
    step_sink_ = sink;
    ectopic_->set_play_tick(sink);
    average_play_->set_tick(std::move(sink));
}

QPlainTextEdit* LowerViews::comment_editor() const {
    // Null while the comment view is not shown, so callers cannot edit a hidden editor.
    return comment_->isVisible() ? comment_ : nullptr;
}

void LowerViews::set_panel_font(const QFont& font) {
    font_ = font;
    ectopic_->set_font_for_labels(font);
    comment_->setFont(font);
    service_->setFont(font);
}

std::span<const std::uint8_t> LowerViews::block(std::uint8_t id) const {
    // An empty span without a recording, so code reading blocks sees no data.
    if (!loaded()) return {};
    return model_->block(id).view();
}

QColor LowerViews::colour(cfg::ColourKey key) const {
    const cfg::Rgb c = colours_ ? (*colours_)[key] : cfg::default_colour(key);
    return QColor(c.red, c.green, c.blue);
}

QColor LowerViews::label_colour() const {
    const cfg::Rgb bg = colours_ ? (*colours_)[cfg::ColourKey::Background]
                                 : cfg::default_colour(cfg::ColourKey::Background);
    // The label colour is chosen to contrast with the background colour.
    const cfg::Rgb c = model::label_colour_on(bg);
    return QColor(c.red, c.green, c.blue);
}

void LowerViews::leave_view() {
    switch (view_) {
    case cmd::kCommentEdit:
        if (comment_->isVisible()) {
            // On leaving, the final text is sent in the stored form with true; edits while typing
            // are sent from comment_changed with false.
            if (comment_sink_)
                comment_sink_(to_code_page(stored_line_breaks(comment_->toPlainText()), language_), true);
            comment_->hide();
        }
        break;
    case cmd::kService:
        service_->hide();
        break;
    case cmd::kEctopicEcg:
        ectopic_->command(ectopic_cmd::kClose);
        break;
    case cmd::kAverageEcg:
        average_play_->stop();
        average_play_->hide();
        break;
    default:
        break;
    }
}

void LowerViews::select(int view) {
    // Re-selecting the current view returns early only while its child is really showing;
    // otherwise the view is entered again.
    if (view == view_ && (view != cmd::kCommentEdit || comment_->isVisible()) &&
        (view != cmd::kService || service_->isVisible()) &&
        (view != cmd::kEctopicEcg || ectopic_->is_open()))
        return;
    leave_view();
    view_ = view;
    // The table marking is cleared here; cursor_moved below sets it again for the table view.
    marked_row_ = -1;
    switch (view_) {
    case cmd::kCommentEdit: {
        {
            // Blocking signals stops the load from reaching comment_changed, which would send the
            // stored text straight back to the sink.
            const QSignalBlocker quiet(comment_);
            comment_->setPlainText(
                loaded() ? editor_line_breaks(from_code_page(model_->comment_text(), language_)) : QString());
        }
        // comment_kept_ is the last accepted text, restored when an edit goes over the limit.
        comment_kept_ = comment_->toPlainText();
        comment_->show();
        comment_->setFocus();
        break;
    }
    case cmd::kService: {
        // The service text is built from three blocks, read as Latin-1, with its "\r\n" turned
        // into "\n".
        service_->setPlainText(
            loaded() ? editor_line_breaks(QString::fromLatin1(
                           model::service_text(block(rec::kBlockSignature), block(rec::kBlockStartTime),
                                               block(rec::kBlockPatient))
                               .c_str()))
                     : QString());
        service_->show();
        break;
    }
    case cmd::kEctopicEcg:
        ectopic_->show_position(position_);
        // The keys stay with the trend cursor until the strip is clicked.
        ectopic_->command(ectopic_cmd::kOpen);
        break;
    case cmd::kAverageEcg:
        average_play_->show();
        break;
    default:
        break;
    }
    // Gives the newly shown child its geometry; cursor_moved then marks the table row for the
    // cursor.
    place_children();
    cursor_moved();
    update();
}

// Keeps the text within 650 characters and 6 lines: an edit beyond goes back.
void LowerViews::comment_changed() {
    const QString text = comment_->toPlainText();
    // Counted in the stored code page: one byte a character.
    if (!model::comment_fits(to_code_page(text, language_))) {
        const QSignalBlocker block(comment_);
        // The caret is put back no further than the end of the kept text; for example, caret 651
        // with 650 kept characters becomes 650.
        const int cursor = comment_->textCursor().position();
        comment_->setPlainText(comment_kept_);
        QTextCursor c = comment_->textCursor();
        c.setPosition(std::min<int>(cursor, int(comment_kept_.size())));
        comment_->setTextCursor(c);
        plat::beep();
        return;
    }
    comment_kept_ = text;
    // The sink only receives text while a recording is loaded.
    if (loaded() && comment_sink_)
        comment_sink_(to_code_page(stored_line_breaks(text), language_), false);
}

// An Enter that would start the seventh line beeps and is ignored.
bool LowerViews::eventFilter(QObject* watched, QEvent* event) {
    if (watched == comment_ && event->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) &&
            model::comment_lines(comment_->toPlainText().toStdString()) >= model::kCommentMaxLines) {
            plat::beep();
            // Returning true consumes the key before the editor sees it.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void LowerViews::place_children() {
    const QRect r = rect();
    // The strip gets geometry only while its view is selected; the other children are placed every
    // time.
    if (view_ == cmd::kEctopicEcg) ectopic_->setGeometry(r);
    average_play_->setGeometry(r.right() - kPlayButtonSize, r.top(), kPlayButtonSize, kPlayButtonSize);
    {
        // Centred on 120 average characters, framed.
        const int w = std::min(r.width(), QFontMetrics(font_).averageCharWidth() * 120);
        // For example, an average character width of 8 px and a 1200 px widget give w = 960 and a
        // 120 px margin on each side.
        comment_->setGeometry(r.left() + (r.width() - w) / 2, r.top(), w, r.height());
    }
    service_->setGeometry(r);
}

void LowerViews::resizeEvent(QResizeEvent*) {
    place_children();
}

void LowerViews::set_display_position(std::uint32_t position_50hz) {
    position_ = position_50hz;
    // The position is kept for when the strip opens and forwarded now only while it is shown.
    if (view_ == cmd::kEctopicEcg) ectopic_->show_position(position_50hz);
}

void LowerViews::redraw() {
    if (view_ == cmd::kEctopicEcg) ectopic_->command(ectopic_cmd::kRedraw);
    update();
}

std::uint32_t LowerViews::display_position() const {
    // In the ectopic view the strip's own position counts, since it can move on its own.
    return view_ == cmd::kEctopicEcg ? ectopic_->position() : position_;
}

void LowerViews::cursor_moved() {
    if (view_ == cmd::kTable && loaded() && axis_) {
        const int row = model::cursor_hour_row(axis_->cursor_point(), axis_->step_s(), model_->data().times);
        if (row == marked_row_) return; // the marking is redrawn only when the row changes
        const auto old_line = table_line_of_record(marked_row_);
        const int old_first = model::first_shown_record(marked_row_, int(shown_records()), table_layout().hour_rows);
        marked_row_ = row;
        // If the window of shown hours moves, the whole widget repaints; otherwise only the old
        // and new row rectangles do.
        if (model::first_shown_record(row, int(shown_records()), table_layout().hour_rows) != old_first) {
            update(); // the shown hours move with the cursor
            return;
        }
        if (old_line) update(table_row_rect(*old_line));
        if (const auto line = table_line_of_record(row)) update(table_row_rect(*line));
        return;
    }
    if (view_ == cmd::kAverageEcg || view_ == cmd::kBattery || view_ == cmd::kLeadOnOff) update();
}

void LowerViews::recording_changed(std::uint32_t position_50hz) {
    marked_row_ = -1;
    position_ = position_50hz;
    if (view_ == cmd::kEctopicEcg) ectopic_->recording_changed(position_50hz);
    // Setting view_ to 0 keeps select from returning early, so the text views are filled again
    // from the new recording.
    if (view_ == cmd::kService || view_ == cmd::kCommentEdit) {
        const int view = view_;
        leave_view();
        view_ = 0;
        select(view);
        return;
    }
    cursor_moved();
    update();
}

std::optional<std::uint32_t> LowerViews::step_position() const {
    if (!loaded()) return std::nullopt;
    // The next step in the ectopic view is the strip's position plus kEctopicMoveSteps.
    if (view_ == cmd::kEctopicEcg) return ectopic_->position() + model::kEctopicMoveSteps;
    if (view_ == cmd::kAverageEcg && axis_) {
        const std::uint32_t avg_step = model_->block(rec::kBlockAverageEcg).time_step_s;
        // A zero time step means there are no templates to step through.
        if (avg_step == 0) return std::nullopt;
        // Cursor seconds plus one template step, times 50 for a 50 Hz position: point 10, axis
        // step 10 and template step 30 give (100 + 30) × 50 = 6500.
        return (std::uint32_t(axis_->cursor_point()) * axis_->step_s() + avg_step) * 50;
    }
    return std::nullopt;
}

} // namespace virovu
