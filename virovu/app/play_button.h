#pragma once
// The play button beside the average and ectopic ECG views: a click starts
// playback, a second click stops it. While playing, its timer fires at the
// play speed of the view and every tick sends the step command 1501 to the
// main window; the button shows itself pressed meanwhile.
#include <QAbstractButton>
#include <QTimer>

#include <functional>

namespace virovu {

class PlayButton : public QAbstractButton {
    Q_OBJECT
  public:
    // `timer_id` names the timer as the views know it (6430 average, 6431
    // ectopic); `tick` sends the step command.
    PlayButton(int timer_id, QWidget* parent);
    void set_tick(std::function<void()> tick) { tick_ = std::move(tick); }
    void set_interval_ms(int ms);
    bool playing() const { return timer_.isActive(); }
    void stop();
    int timer_id() const { return timer_id_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    void toggle();

    int timer_id_;
    QTimer timer_;
    std::function<void()> tick_;
};

} // namespace virovu
