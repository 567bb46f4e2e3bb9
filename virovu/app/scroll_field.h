#pragma once
// An edit field with its scroll bar, as the settings dialogs pair them: the
// scroll bar stays within its range, moves by one step per line and two per
// page, and a dragged thumb lands on a multiple of the step; the edit field
// shows the value, and typing in it moves the scroll bar. What the field
// holds on OK is read from the edit field, so a typed value outside the
// scroll range reaches the dialog's check as typed.
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QLineEdit;
class QScrollBar;
class QWidget;

namespace virovu {

class ScrollField : public QObject {
    Q_OBJECT
  public:
    // Text shown for a scroll value, and the scroll value a typed text means
    // (nothing: not a value; the scroll bar stays).
    using Format = std::function<QString(int)>;
    using Parse = std::function<std::optional<int>(const QString&)>;

    ScrollField(int edit_id, int scroll_id, int lo, int hi, int step, QWidget* parent,
                Format format = {}, Parse parse = {});

    QLineEdit* edit() const { return edit_; }
    QScrollBar* scroll() const { return scroll_; }
    void set_value(int value);      // both the scroll bar and the text
    std::optional<int> value() const; // the edit field's text, parsed

  protected:
    // Up and Down in the edit field step the scroll bar, Page Up and Page
    // Down by two steps: the value can be changed without a mouse.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void scrolled(int value);
    QLineEdit* edit_;
    QScrollBar* scroll_;
    int step_;
    Format format_;
    Parse parse_;
};

// "control601": the object name the dialogs give the control of that id.
QString control_name(int id);

} // namespace virovu
