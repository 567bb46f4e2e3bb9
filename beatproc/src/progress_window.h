#pragma once
// The always-on-top progress window: four rows of label, bar and done mark,
// "Please wait !" in red, on light grey. It draws what the progress board
// holds, polling it; closing it asks for an abort (the owner decides).
#include "language_texts.h"
#include "progress_board.h"

#include <QWidget>
#include <array>

class QTimer;

namespace beatproc {

// Geometry of the window's drawing, in pixels.
struct RowGeometry {
    static constexpr int kLabelX = 40;
    static constexpr int kBarLeft = 220;
    static constexpr int kBarWidth = 100;
    static constexpr int kBarHeight = 10;
    static constexpr int kDoneX = 20;
    static constexpr int kFirstBaseline = 31;
    static constexpr int kRowStep = 20;
    static constexpr int baseline(int row) { return kFirstBaseline + row * kRowStep; }
};
inline constexpr int kWindowWidth = 400;
inline constexpr int kWindowHeight = 200;
inline constexpr int kPleaseWaitX = 20;
inline constexpr int kPleaseWaitY = 155;
inline constexpr int kCorruptY = 125; // the count of ECG segments that could not be decoded

class ProgressWindow : public QWidget {
    Q_OBJECT
  public:
    ProgressWindow(const ProgressBoard& board, const LanguageTexts& texts,
                   QWidget* parent = nullptr);

    // The fatal routine's message, shown below "Please wait !".
    void show_fatal(const QString& message);

  signals:
    void closeRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    struct RowSnapshot {
        bool enabled = false, done = false;
        int label = -1, percent = 0;
        bool operator==(const RowSnapshot&) const = default;
    };
    void poll();
    RowSnapshot snapshot(int row) const;
    QRect bar_rect(int row) const;

    const ProgressBoard& board_;
    const LanguageTexts& texts_;
    std::array<RowSnapshot, kProgressRows> shown_{};
    bool please_wait_shown_ = false;
    int corrupt_shown_ = 0;
    QString fatal_;
    QTimer* timer_ = nullptr;
};

} // namespace beatproc
