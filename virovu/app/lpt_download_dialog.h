#pragma once
// The download dialog of the older recorders (Read with kind 1, and the LCD
// recorder's dialog with kind 0): it runs the parallel-port download of
// lpt/ on a worker thread and shows its progress, then the result's message.
#include "lpt/lpt_download.h"

#include <QDialog>

#include <atomic>
#include <thread>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace virovu {

struct LptDownloadRequest {
    int recorder_kind = 1;
    int lpt_index = 0;
    lpt::DownloadFiles files;
};

class LptDownloadDialog : public QDialog {
    Q_OBJECT
  public:
    explicit LptDownloadDialog(LptDownloadRequest request, QWidget* parent = nullptr);
    ~LptDownloadDialog() override;

    // Runs the dialog; true when Virovu.Mem now holds the downloaded recording.
    bool run();
    lpt::DownloadResult result() const { return result_; }
    const lpt::DownloadStats& stats() const { return stats_; }

  private:
    void start();
    void poll();
    void finished();

    LptDownloadRequest request_;
    QLabel* status_ = nullptr;
    QProgressBar* bar_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QTimer* timer_ = nullptr;
    std::thread worker_;
    std::atomic<int> block_{0};
    std::atomic<int> total_{0};
    std::atomic<bool> cancel_asked_{false};
    std::atomic<bool> done_{false};
    std::atomic<int> beeps_{0};
    int beeps_shown_ = 0;
    lpt::DownloadResult result_ = lpt::DownloadResult::Cancelled;
    lpt::DownloadStats stats_;
    std::string port_error_;
};

} // namespace virovu
