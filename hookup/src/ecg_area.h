#pragma once
// The live ECG area ("ekg"): a grid background, two sweeping traces drawn
// as they arrive with a 40-pixel gap ahead of the sweep, the heart rate in
// the upper right corner, and the Comp1 picture while the band shows a
// communication error or the initialisation.
#include "ecg_reduction.h"

#include <QColor>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <chrono>
#include <functional>

namespace hookup {

class EcgArea : public QWidget {
  public:
    EcgArea(QColor background, QColor grid, QColor pen, QWidget* parent);

    // Draws the points of one block (already scaled and thinned).
    void add_points(const std::vector<EcgPoint>& points);
    void set_heart_rate_text(const QString& text);
    void set_picture(const QPixmap* picture); // nullptr: none

    // Called after each paint that showed new points (the bench's delay probe).
    std::function<void()> on_points_painted;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    void rebuild_background();
    int clamp_y(int x, int y) const;

    QColor background_, grid_, pen_;
    QImage backdrop_; // the grid alone
    QImage canvas_;   // the grid with the traces
    int sweep_ = 0;
    bool have_previous_ = false;
    EcgPoint previous_{};
    QString heart_rate_;
    const QPixmap* picture_ = nullptr;
    bool points_pending_ = false;
};

} // namespace hookup
