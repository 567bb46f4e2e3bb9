#pragma once
// The small owner-drawn buttons of the review: the zoom button in the HR
// panel's corner (one picture for the overview, one for the zoom), the ST
// scale button with its "%.1f" label, and the event navigation buttons.
// None takes the keyboard focus: the arrow keys stay with the panels.
#include <QAbstractButton>

namespace virovu {

class ZoomButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit ZoomButton(QWidget* parent);
    // The picture of the state the panel is in.
    void set_zoomed(bool zoomed);
    bool zoomed() const { return zoomed_; }

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;

  private:
    bool zoomed_ = false;
};

// A flat button drawn in the label-box grey; a double click counts as a click.
class LabelButton : public QAbstractButton {
    Q_OBJECT
  public:
    explicit LabelButton(QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;
    void mouseDoubleClickEvent(QMouseEvent*) override;
};

// Previous event (an arrow to the left), go to event (a dot), next event.
class NavigationButton : public QAbstractButton {
    Q_OBJECT
  public:
    enum class Picture { Previous, GoTo, Next };
    NavigationButton(Picture picture, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Picture picture_;
};

} // namespace virovu
