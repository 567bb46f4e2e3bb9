#pragma once
// eventdesk's window: the viewers' frame with the event list at the left,
// one category at a time, and the strip of the selected event.
#include "core/event_categories.h"

#include <qt/viewer_window.h>

class QLabel;
class QListWidget;

namespace eventdesk {

class EventWindow : public viewer::ViewerWindow {
    Q_OBJECT
  public:
    EventWindow(viewer::ViewerRecording& rec, viewer::ViewState state, viewer::StripColours colours,
                int screen_width, int screen_height, int display_mode, int form_count);

    void command(int id) override;
    int category() const { return category_; }
    const viewer::Category& current() const;
    // "%ld / %ld": the shown entry's number and the category's size.
    QString entry_of_count() const;

    void go_category(int delta);
    void go_entry(int delta);
    void select_entry(int index);
    void delete_current();
    void toggle_printer_mark(int index);

  protected:
    void keyPressEvent(QKeyEvent* e) override;
    // The strip's width is known once the window is laid out: centre the event again.
    void resizeEvent(QResizeEvent* e) override;

  private:
    void show_list();
    void show_event();
    QString extreme_line() const;
    QString form_line() const;

    std::array<viewer::Category, viewer::kCategoryCount> cats_;
    int category_ = 0;
    int form_count_ = 0; // QRS forms of the analysis (forms.mem)
    QLabel* title_ = nullptr;
    QLabel* value_ = nullptr;
    QListWidget* list_ = nullptr;
};

} // namespace eventdesk
