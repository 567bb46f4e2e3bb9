/*
 * A widget that keeps two images: the grid alone, and the grid with the traces drawn on it.
 * add_points draws each new point into the trace image at the sweep column, wipes a gap ahead of
 * it back to plain grid, and asks for a repaint. paintEvent copies that image to the screen, then
 * lays the picture and the heart rate text over it, and calls the painted hook once for each batch
 * of new points. A resize rebuilds both images and starts the sweep again at column 0.
 */
#include "ecg_area.h"

#include <QPaintEvent>
#include <QPainter>

namespace hookup {

namespace {

constexpr int kGridStep = 40;
constexpr int kDotStep = 4;
constexpr int kSweepGap = 40;
constexpr int kRateTextWidth = 131; // the rightmost pixels under the heart rate
constexpr int kRateTextBottom = 40;

} // namespace

EcgArea::EcgArea(QColor background, QColor grid, QColor pen, QWidget* parent)
    : QWidget(parent), background_(background), grid_(grid), pen_(pen) {
    // paintEvent covers the widget with the canvas, which is built at the widget's size, so Qt
    // need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void EcgArea::resizeEvent(QResizeEvent*) {
    rebuild_background();
}

// Lines every 40 pixels both ways, dots every 4 pixels on the lines between.
void EcgArea::rebuild_background() {
    // The image is kept at least 1 x 1, so a widget of zero size still gets a usable image.
    const QSize s = size().expandedTo(QSize(1, 1));
    backdrop_ = QImage(s, QImage::Format_RGB32);
    backdrop_.fill(background_);
    const QRgb g = grid_.rgb();
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x) {
            // Grid lines fall on every multiple of 40. Dots every 4 pixels run along the rows and
            // columns at multiples of 20: for example, (24, 20) is a dot, while (24, 24) is not.
            const bool line = x % kGridStep == 0 || y % kGridStep == 0;
            const bool dot = x % kDotStep == 0 && y % kDotStep == 0 &&
                             (x % (kGridStep / 2) == 0 || y % (kGridStep / 2) == 0);
            if (line || dot) backdrop_.setPixel(x, y, g);
        }
    canvas_ = backdrop_.copy();
    // Starting over at column 0 stops a line from joining points drawn at the old size.
    sweep_ = 0;
    have_previous_ = false;
}

int EcgArea::clamp_y(int x, int y) const {
    // In the rightmost 131 columns the trace stays below y = 40, clear of the heart rate text. The
    // std::max keeps clamp's upper bound no lower than its lower bound when the widget is under 41
    // pixels high.
    const int top = x >= width() - kRateTextWidth ? kRateTextBottom : 0;
    return std::clamp(y, top, std::max(top, height() - 1));
}

void EcgArea::add_points(const std::vector<EcgPoint>& points) {
    if (points.empty() || width() <= 1) return;
    QPainter p(&canvas_);
    p.setPen(QPen(pen_, 1));
    const int w = width();
    // Channel 1 sits at 30% of the height and channel 2 at 70%; for example, a height of 200 gives
    // 60 and 140. Each point's value is added to its channel's base.
    const std::array<int, 2> base = {int(height() * 0.3), int(height() * 0.7)};
    for (const EcgPoint& pt : points) {
        // After wrapping to the left edge, the first point is drawn as a dot, so no line crosses
        // the whole width.
        if (sweep_ >= w) {
            sweep_ = 0;
            have_previous_ = false;
        }
        // Restore the gap ahead of the sweep from the background.
        const int gap_from = sweep_ + 1;
        for (int x = gap_from; x < gap_from + kSweepGap; ++x) {
            // The modulo carries the gap past the right edge onto the left. For example, with w =
            // 300 and sweep 280, columns 281..299 and 0..19 are restored.
            const int cx = x % w;
            p.drawImage(QRect(cx, 0, 1, height()), backdrop_, QRect(cx, 0, 1, height()));
        }
        for (int ch = 0; ch < 2; ++ch) {
            const int y = clamp_y(sweep_, base[std::size_t(ch)] + pt[std::size_t(ch)]);
            if (have_previous_) {
                // The previous y is clamped at its own column, so the line starts exactly where
                // that point was drawn.
                const int py = clamp_y(sweep_ - 1, base[std::size_t(ch)] + previous_[std::size_t(ch)]);
                p.drawLine(sweep_ - 1, py, sweep_, y);
            } else {
                p.drawPoint(sweep_, y);
            }
        }
        previous_ = pt;
        have_previous_ = true;
        ++sweep_;
    }
    // New points drop the overlaid picture; set_picture must be called again to show it.
    picture_ = nullptr;
    // Several add_points calls before one paint still give a single on_points_painted call.
    points_pending_ = true;
    update();
}

void EcgArea::set_heart_rate_text(const QString& text) {
    heart_rate_ = text;
    update();
}

void EcgArea::set_picture(const QPixmap* picture) {
    picture_ = picture && !picture->isNull() ? picture : nullptr;
    update();
}

void EcgArea::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, canvas_);
    if (picture_)
        p.drawPixmap((width() - picture_->width()) / 2, (height() - picture_->height()) / 2,
                     *picture_);
    if (!heart_rate_.isEmpty()) {
        QFont f("Arial");
        f.setPixelSize(17);
        p.setFont(f);
        p.setPen(pen_);
        // The text is right-aligned 10 pixels from the edge, in a band from y = 5 to 35, which
        // lies inside the 40-pixel strip kept free of traces.
        p.drawText(QRect(0, 5, width() - 10, 30), Qt::AlignRight | Qt::AlignTop, heart_rate_);
    }
    if (points_pending_) {
        points_pending_ = false;
        if (on_points_painted) on_points_painted();
    }
}

} // namespace hookup
