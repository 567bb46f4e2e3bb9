#pragma once
// The status window ("main"): a status band, the Cancel button and a
// progress bar, 360 x 130 at (16, 16), always on top.
#include "texts.h"

#include <QWidget>

class QPushButton;

namespace recpull {

class PictureWindow;

class StatusWindow : public QWidget {
    Q_OBJECT
  public:
    StatusWindow(const TextTable& texts, PictureWindow& picture);

    // The worker's reports; each acts only when the value changes.
    void set_title_index(int index); // 0..2, others ignored
    void set_status(int status);     // 0..5
    void set_progress(int value);    // 0..200, others ignored

    int status() const { return status_; }
    // The text of a status (0..5; empty for others); the table never
    // changes, so any thread may ask.
    std::string status_text(int status) const {
        return status >= 0 && status <= 5 ? texts_[std::size_t(status)] : std::string();
    }
    int progress() const { return progress_; }

  signals:
    // The Cancel button, or the window being closed by the user.
    void cancel_requested();
    // The window has closed for good.
    void closed();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    const TextTable& texts_;
    PictureWindow& picture_;
    QPushButton* button_;
    int title_index_ = 0;
    int status_ = 0;
    int progress_ = 0;
    bool closing_allowed_ = false;

  public:
    // The program closes the window itself (download complete, Cancel done).
    void close_for_good();
};

} // namespace recpull
