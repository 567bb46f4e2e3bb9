#pragma once
// A file copy of a dialog run a step per timer tick, so that the dialog
// stays responsive, with its progress bar and its OK button greyed meanwhile.
#include <database/store.h>

#include <functional>

class QDialog;
class QDialogButtonBox;
class QProgressBar;
class QPushButton;
class QTimer;
class QWidget;

namespace virovu {

// Bytes copied per timer tick (in 8192-byte blocks).
inline constexpr std::size_t kCopyBytesPerTick = 512 * 1024;

class TimedCopy {
  public:
    // Makes the dialog's OK and Cancel buttons (OK runs `on_ok`) and the
    // progress bar, hidden until a copy starts; both go into the layout.
    TimedCopy(QDialog* owner, std::function<void()> on_ok);
    QProgressBar* bar() const { return bar_; }
    QDialogButtonBox* buttons() const { return buttons_; }
    // Open file() first. `done` gets true when every byte was copied (the
    // copy is not committed yet), false when the copy failed.
    db::FileCopy& file() { return copy_; }
    void start(std::function<void(bool complete)> done);
    bool running() const { return running_; }
    // After a failure: the bar hidden, OK usable again.
    void reset();

  private:
    void tick();

    db::FileCopy copy_;
    QTimer* timer_;
    QProgressBar* bar_;
    QDialogButtonBox* buttons_;
    QPushButton* ok_;
    std::function<void(bool)> done_;
    bool running_ = false;
};

} // namespace virovu
