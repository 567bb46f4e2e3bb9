/*
 * Shows the recording's events in a side list, one category at a time, and moves the ECG strip to
 * the selected entry. The categories are built once from the beats, the event list, the manual
 * marks and the two heart-rate extreme blocks. Each category keeps its own current index, so
 * coming back to a category returns to the entry left there. Navigation ends in show_list, which
 * rebuilds the title, value line and list from cats_, and then show_event, which moves the strip.
 * Printer marks and artefact deletion write into the recording's event block, patch cats_ in place
 * and set the "events_changed" property.
 */
#include "event_window.h"

#include "core/beat_labels.h"

#include <platform/language_files.h>
#include <common/event_record.h>
#include <common/recording_layout.h>
#include <platform/beep_sleep.h>

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace eventdesk {

namespace {
// The event list window's own keys: up goes to the next category, down to the previous.
class EventList : public QListWidget {
  public:
    explicit EventList(EventWindow* w) : QListWidget(w), win_(w) {}

  protected:
    // Up and Down step categories the opposite way to the window's own Up and Down. The arrows
    // never move the list row directly: the row follows the category's current index when
    // show_list refills the list.
    void keyPressEvent(QKeyEvent* e) override {
        switch (e->key()) {
        case Qt::Key_Up:
            win_->go_category(1);
            return;
        case Qt::Key_Down:
            win_->go_category(-1);
            return;
        case Qt::Key_Left:
            win_->go_entry(-1);
            return;
        case Qt::Key_Right:
            win_->go_entry(1);
            return;
        default:
            QListWidget::keyPressEvent(e);
        }
    }
    // The right button marks the entry for the printer, or takes the mark off.
    void mousePressEvent(QMouseEvent* e) override {
        // A right press on empty space is swallowed without reaching QListWidget. A press on an
        // item toggles only the mark and leaves the current entry unchanged.
        if (e->button() == Qt::RightButton) {
            if (QListWidgetItem* item = itemAt(e->position().toPoint()))
                win_->toggle_printer_mark(row(item));
            return;
        }
        QListWidget::mousePressEvent(e);
    }

  private:
    EventWindow* win_;
};

// Gathers the inputs build_categories works from: beats, events, the manual-mark block, both
// heart-rate extreme blocks, and the start time for clock texts.
viewer::EventSources sources(viewer::ViewerRecording& rec) {
    viewer::EventSources s;
    s.beats = rec.beats();
    s.events = rec.events();
    s.manual = rec.block(rec::kBlockManualMarks);
    s.hr_minimum = rec.block(rec::kBlockHrMinEvents);
    s.hr_maximum = rec.block(rec::kBlockHrMaxEvents);
    s.start_seconds_of_day = rec.start_seconds_of_day();
    return s;
}
} // namespace

EventWindow::EventWindow(viewer::ViewerRecording& rec, viewer::ViewState state,
                         viewer::StripColours colours, int screen_width, int screen_height,
                         int display_mode, int form_count)
    : ViewerWindow(rec, std::move(state), colours, screen_width, screen_height), form_count_(form_count) {
    cats_ = viewer::build_categories(sources(rec));
    category_ = viewer::category_for_display_mode(display_mode, cats_);
    // A dynamic Qt property, so the window's owner can read the flag by name; only
    // toggle_printer_mark and delete_current set it.
    setProperty("events_changed", false);
    // Three bar buttons are relabelled Delete, < and >; command() maps the same ids to
    // delete_current and go_entry, so the text and the action stay paired.
    for (auto [id, text] : {std::pair{viewer::button::kThirtySecondLines, UI_TEXT("viewer", "Delete")},
                            {viewer::button::kSixtySecondLines, UI_TEXT("viewer", "<")},
                            {viewer::button::kChannel1, UI_TEXT("viewer", ">")}})
        if (QPushButton* b = bar_button(id)) b->setText(plat::qt::tx(text));
    for (int id : {viewer::button::kChannel2, viewer::button::kBothChannels})
        if (QPushButton* b = bar_button(id)) b->hide();

    auto* side = new QVBoxLayout;
    title_ = new QLabel(this);
    value_ = new QLabel(this);
    list_ = new EventList(this);
    list_->setFocusPolicy(Qt::ClickFocus); // the keys belong to the main window until a click
    list_->setMinimumWidth(220);
    list_->setMaximumWidth(260);
    side->addWidget(title_);
    side->addWidget(value_);
    side->addWidget(list_, 1);
    // Inserted first in the body layout, so the list column comes before the strip.
    body()->insertLayout(0, side);
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { select_entry(list_->row(item)); });
    show_list();
    show_event();
}

// Indexes without a check; go_category keeps category_ within 0..kCategoryCount-1.
const viewer::Category& EventWindow::current() const {
    return cats_[static_cast<std::size_t>(category_)];
}

// One-based for display: current 2 of 5 entries gives "3 / 5", and an empty category gives "0 /
// 0".
QString EventWindow::entry_of_count() const {
    const auto& c = current();
    return QString::asprintf("%ld / %ld", c.entries.empty() ? 0L : static_cast<long>(c.current + 1),
                             static_cast<long>(c.entries.size()));
}

// Kinds 36 and 51 show the heart rate at the current entry's start, padded to width 3, or "---"
// when the category is empty or no rate is found. Kinds 60 and 61 always show "--- mV". Any other
// kind returns empty, which makes show_list fall back to form_line.
QString EventWindow::extreme_line() const {
    const auto& c = current();
    const int kind = viewer::category_table()[static_cast<std::size_t>(category_)].kind;
    const QString n = plat::qt::tx(viewer::category_table()[static_cast<std::size_t>(category_)].long_name);
    const QString per_minute = plat::qt::tx(UI_TEXT("viewer", "b/min"));
    if (kind == 36 || kind == 51) {
        if (!c.entries.empty())
            if (auto hr =
                    viewer::heart_rate_at(const_cast<EventWindow*>(this)->recording(),
                                          c.entries[static_cast<std::size_t>(c.current)].start))
                return QString("%1 : %2 %3").arg(n).arg(*hr, 3).arg(per_minute);
        return QString("%1 : --- %2").arg(n, per_minute);
    }
    if (kind == 60 || kind == 61) return QString("%1 : --- mV").arg(n);
    return {};
}

// The QRS form of the event's first beat (the beat word holds the form the
// analysis matched it to), with the number of forms of the analysis.
QString EventWindow::form_line() const {
    const auto& c = current();
    if (c.entries.empty()) return {};
    const auto& e = c.entries[static_cast<std::size_t>(c.current)];
    const auto& beats = const_cast<EventWindow*>(this)->recording().beats();
    // Searches a few samples either side of the span; std::max keeps the upper bound after start
    // even for an entry whose end lies before its start.
    const auto in_event = viewer::beats_between(beats, e.start - 5, std::max(e.end, e.start) + 6);
    if (in_event.empty()) return {};
    // Drops the two low bits of the class code: code 13 gives form 3.
    const int form = viewer::class_code(beats[in_event.front()]) >> 2;
    return QString::fromStdString(ui::format(UI_TEXT("viewer", "QRS form %d / %d"), form, form_count_));
}

void EventWindow::show_list() {
    const auto& info = viewer::category_table()[static_cast<std::size_t>(category_)];
    title_->setText(QString("%1  %2   %3")
                        .arg(QString::fromLatin1(info.short_name.data(),
                                                 static_cast<int>(info.short_name.size())))
                        .arg(plat::qt::tx(info.long_name))
                        .arg(entry_of_count()));
    const QString extreme = extreme_line();
    value_->setText(extreme.isEmpty() ? form_line() : extreme);
    list_->clear();
    const auto& c = current();
    int number = 1;
    for (const auto& e : c.entries) {
        // Falls back to the recording's start time plus start/50 seconds, wrapped at midnight.
        // With a start at 82800 s and e.start 360000, that is 82800 + 7200 = 90000, which wraps to
        // 3600.
        const std::uint32_t tod = e.time_of_day_s.value_or(
            (recording().start_seconds_of_day() + static_cast<std::uint32_t>(e.start / 50)) %
            86400u);
        list_->addItem(QString("%1  %2 %3")
                           .arg(number++, 4)
                           .arg(viewer::clock_text(tod))
                           .arg(e.to_printer ? "P" : ""));
    }
    // clear() dropped the selection, so the category's current entry is selected again after the
    // refill.
    if (!c.entries.empty()) list_->setCurrentRow(c.current);
}

void EventWindow::show_event() {
    const auto& c = current();
    // With nothing to show, the strip is only repainted where it stands.
    if (c.entries.empty()) {
        refresh();
        return;
    }
    const auto& e = c.entries[static_cast<std::size_t>(c.current)];
    show_sample(e.start, true);
}

void EventWindow::go_category(int delta) {
    // Clamped, not wrapped: at the first or last category the key only redraws. The new category's
    // own current index is kept.
    category_ = std::clamp(category_ + delta, 0, viewer::kCategoryCount - 1);
    show_list();
    show_event();
}

void EventWindow::go_entry(int delta) {
    auto& c = cats_[static_cast<std::size_t>(category_)];
    if (c.entries.empty()) return;
    // Clamped at both ends: with 4 entries and current 3, a further +1 stays at 3.
    c.current = std::clamp(c.current + delta, 0, static_cast<int>(c.entries.size()) - 1);
    show_list();
    show_event();
}

void EventWindow::select_entry(int index) {
    auto& c = cats_[static_cast<std::size_t>(category_)];
    if (index < 0 || index >= static_cast<int>(c.entries.size())) return;
    c.current = index;
    show_list();
    show_event();
}

void EventWindow::toggle_printer_mark(int index) {
    auto& c = cats_[static_cast<std::size_t>(category_)];
    if (index < 0 || index >= static_cast<int>(c.entries.size())) return;
    // Copied by value, because pushing into the printer category below can reallocate the vector
    // this entry lives in.
    const viewer::EventEntry entry = c.entries[static_cast<std::size_t>(index)];
    if (entry.record < 0) return; // only records of the event list carry the mark
    const bool mark = !entry.to_printer;
    auto& ev = recording().events();
    // The mark and the cleared kind bit go into the recording's event block itself; cats_ is then
    // patched to match.
    rec::set_event_print_mark(ev, static_cast<std::size_t>(entry.record), mark);
    rec::clear_event_kind_high_bit(ev, static_cast<std::size_t>(entry.record));
    setProperty("events_changed", true);
    // The same record can appear in several categories, so every copy gets the new mark and each
    // list shows the same "P".
    for (auto& cat : cats_)
        for (auto& e : cat.entries)
            if (e.record == entry.record) e.to_printer = mark;
    auto& printer = cats_[viewer::kToPrinterCategory];
    if (mark) {
        viewer::EventEntry copy = entry;
        copy.to_printer = true;
        printer.entries.push_back(copy);
    } else {
        std::erase_if(printer.entries,
                      [&](const viewer::EventEntry& e) { return e.record == entry.record; });
        // Keeps the printer category's index inside the shrunk list; an emptied list gives 0.
        printer.current = std::clamp(printer.current, 0,
                                     std::max(0, static_cast<int>(printer.entries.size()) - 1));
    }
    // Only the list is redrawn; the strip stays where it is.
    show_list();
}

// The current event becomes an artefact: its record gets kind 59, the beats of
// its span are excluded and listed under "Artefact".
void EventWindow::delete_current() {
    auto& c = cats_[static_cast<std::size_t>(category_)];
    if (c.entries.empty()) return;
    // Copied before remove_as_artefact rewrites cats_ and c.current.
    const viewer::EventEntry e = c.entries[static_cast<std::size_t>(c.current)];
    if (e.record < 0) {
        // Heart-rate extremes, manual marks, lead-off and artefact beats are
        // not records of the event list.
        plat::beep();
        return;
    }
    // The event record is turned into an artefact and the beats it excludes are returned;
    // remove_as_artefact then updates the categories and the current index from those beats.
    const auto excluded =
        viewer::event_to_artefact(recording().events(), e.record, recording().beats());
    viewer::remove_as_artefact(cats_, category_, c.current, excluded, recording().beats());
    setProperty("events_changed", true);
    show_list();
    show_event();
}

// These ids belong to the bar buttons relabelled in the constructor; every other id keeps the base
// behaviour.
void EventWindow::command(int id) {
    switch (id) {
    case viewer::button::kThirtySecondLines:
        delete_current();
        return;
    case viewer::button::kSixtySecondLines:
        go_entry(-1);
        return;
    case viewer::button::kChannel1:
        go_entry(1);
        return;
    default:
        ViewerWindow::command(id);
    }
}

void EventWindow::resizeEvent(QResizeEvent* e) {
    ViewerWindow::resizeEvent(e);
    show_event();
}

// PageUp and Up both go to the previous category, and PageDown and Down to the next; unhandled
// keys go to ViewerWindow.
void EventWindow::keyPressEvent(QKeyEvent* e) {
    switch (e->key()) {
    case Qt::Key_PageUp:
    case Qt::Key_Up:
        go_category(-1);
        return;
    case Qt::Key_PageDown:
    case Qt::Key_Down:
        go_category(1);
        return;
    case Qt::Key_Left:
        go_entry(-1);
        return;
    case Qt::Key_Right:
        go_entry(1);
        return;
    case Qt::Key_Delete:
        delete_current();
        return;
    default:
        ViewerWindow::keyPressEvent(e);
    }
}

} // namespace eventdesk
