#pragma once
// hookup's main window ("main"): status band, live ECG area, amplitude and
// speed buttons, identity lines, clock line, message line, Yes and Exit.
// It acts on the worker's messages and answers through the hand-shake flags.
#include "ecg_reduction.h"
#include "monitor_model.h"
#include "preparation_exchange.h"
#include "texts.h"

#include <QColor>
#include <QPixmap>
#include <QTimer>
#include <QWidget>

#include <array>
#include <functional>

class QLabel;
class QPushButton;

namespace hookup {

class EcgArea;

struct WindowColours {
    QColor background = Qt::white; // ECG background: color.ini entry 1
    QColor grid = Qt::black;       // tbcolor.ini entry 1
    QColor pen = Qt::black;        // traces and heart rate: color.ini entry 10
};

class MainWindow : public QWidget {
  public:
    // `build_stamp`: what the caption shows after its text (the installation's, as Virovu's).
    MainWindow(const TextTable& texts, Handshake& flags, const WindowColours& colours,
               const std::string& picture_dir, const std::string& build_stamp);

    // One worker message, on the GUI thread.
    void handle(const WorkerMessage& message);
    void press_start();

    const MonitorModel& model() const { return model_; }
    int ecg_blocks_drawn() const { return ecg_blocks_; }
    // When the worker had the last drawn ECG block complete (steady clock, ns).
    std::int64_t last_ecg_posted_ns() const { return last_ecg_ns_; }
    EcgArea* ecg_area() const { return ecg_; }
    void set_amplitude(int factor);
    void set_speed_reduction(int reduction);

    // The window closed (Exit, closing it, or the recording started).
    std::function<void()> on_closed;
    // The worker gave the line up (no answers within its limits).
    std::function<void()> on_link_dead;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void update_message_line();
    void paint_status_band(class QPainter& p);
    QString format(int index, std::initializer_list<double> values) const;
    // Asks before a start erases the recording the recorder holds (No by default).
    bool erase_confirmed();

    const TextTable& texts_;
    Handshake& flags_;
    MonitorModel model_;
    EcgReducer reducer_;
    int amplitude_ = kDefaultAmplitudeFactor;
    EcgArea* ecg_;
    std::array<QPushButton*, 3> amplitude_buttons_{};
    std::array<QPushButton*, 3> speed_buttons_{};
    QPushButton* start_;
    QPushButton* exit_;
    QLabel* message_;
    QTimer clock_;
    QPixmap comp1_;
    QPixmap header_;
    bool asking_ = false;      // the erase question is open
    bool started_said_ = false; // "Recording is started." was shown
    int ecg_blocks_ = 0;
    std::int64_t last_ecg_ns_ = 0;
};

} // namespace hookup
