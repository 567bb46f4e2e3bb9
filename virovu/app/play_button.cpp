/*
 * A self-painted button that runs a repeating timer while playing and calls the tick callback on
 * each timeout; a click toggles the timer. playing() is just the timer's active state, so the
 * painted face always follows it.
 */
#include "play_button.h"

#include <platform/language_files.h>
#include <QPainter>

namespace virovu {

PlayButton::PlayButton(int timer_id, QWidget* parent) : QAbstractButton(parent), timer_id_(timer_id) {
    setFocusPolicy(Qt::NoFocus);
    plat::qt::retranslate_with(this, [this] { setToolTip(plat::qt::tx(UI_TEXT("Virovu", "Play"))); });
    setObjectName(QString("play_%1").arg(timer_id));
    // The default is 300 ms, and set_interval_ms falls back to it for zero or negative values.
    timer_.setInterval(300);
    // Until set_tick is called, timeouts do nothing.
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (tick_) tick_();
    });
    connect(this, &QAbstractButton::clicked, this, [this] { toggle(); });
}

void PlayButton::set_interval_ms(int ms) {
    timer_.setInterval(ms > 0 ? ms : 300);
}

void PlayButton::toggle() {
    if (timer_.isActive())
        stop();
    else
        timer_.start();
    // Repaints so the face switches between the triangle and the two bars.
    update();
}

void PlayButton::stop() {
    timer_.stop();
    update();
}

// A raised grey face with a triangle; sunken with two bars while playing.
void PlayButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Shrunk by one pixel so the right and bottom edge lines fall inside the widget.
    const QRect r = rect().adjusted(0, 0, -1, -1);
    // The face looks sunken while playing or while the mouse holds it down.
    const bool down = playing() || isDown();
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(down ? QColor(128, 128, 128) : Qt::white);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? Qt::white : QColor(128, 128, 128));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const QPointF c = QRectF(r).center();
    // The symbol spans 28% of the shorter side: a 24×20 widget gives r = 23×19, so s = 19·0.28 ≈
    // 5.3 px.
    const qreal s = qMin(r.width(), r.height()) * 0.28;
    if (playing()) {
        p.drawRect(QRectF(c.x() - s, c.y() - s, s * 0.7, 2 * s));
        p.drawRect(QRectF(c.x() + s * 0.3, c.y() - s, s * 0.7, 2 * s));
    } else {
        const QPointF tri[] = {{c.x() - s * 0.8, c.y() - s}, {c.x() - s * 0.8, c.y() + s},
                               {c.x() + s, c.y()}};
        p.drawPolygon(tri, 3);
    }
}

} // namespace virovu
