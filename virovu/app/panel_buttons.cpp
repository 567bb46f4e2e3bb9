/*
 * Paints three kinds of small grey button by hand on a shared raised face. One is a magnifier
 * whose "+" loses its vertical bar once zoomed, one is a centred text label, and one is a left
 * arrow, right arrow or dot for event navigation. Each sizes its picture from the widget's shorter
 * side, so the picture scales with the button. None of them takes the focus.
 */
#include "panel_buttons.h"

#include <platform/language_files.h>
#include <QPainter>
#include <QPainterPath>

namespace virovu {

namespace {

const QColor kFace(192, 192, 192);
const QColor kLight(255, 255, 255);
const QColor kShadow(128, 128, 128);

// A raised (or, while pressed, sunken) grey face.
void draw_face(QPainter& p, const QRect& r, bool down) {
    // Light edges on the top and left with shadow on the bottom and right look raised. Swapping
    // the two pens while the button is down makes the face look sunken.
    p.fillRect(r, kFace);
    p.setPen(down ? kShadow : kLight);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(down ? kLight : kShadow);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

ZoomButton::ZoomButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
    // The tooltip is set inside the lambda handed to retranslate_with, and tx fetches the text
    // each time the lambda runs.
    plat::qt::retranslate_with(this, [this] { setToolTip(plat::qt::tx(UI_TEXT("Virovu", "Zoom"))); });
}

void ZoomButton::set_zoomed(bool zoomed) {
    if (zoomed_ == zoomed) return;
    zoomed_ = zoomed;
    update();
}

// A double click is handled as one more click.
void ZoomButton::mouseDoubleClickEvent(QMouseEvent*) {
    click();
}

// Overview: a magnifier with "+" (the click zooms in). Zoom: a magnifier
// with "-" between two outward arrows (the click shows the whole trend).
void ZoomButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    draw_face(p, r, isDown());
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = qMin(r.width(), r.height());
    // For a 20-pixel button: centre (8.4, 8.4), radius 4.8, rim pen 2.0, and a handle from (11.76,
    // 11.76) to (17, 17).
    const QPointF centre(s * 0.42, s * 0.42);
    const qreal radius = s * 0.24;
    p.setPen(QPen(Qt::black, qMax<qreal>(1.5, s / 10)));
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius, radius);
    p.drawLine(centre + QPointF(radius * 0.7, radius * 0.7), QPointF(s * 0.85, s * 0.85));
    p.setPen(QPen(Qt::black, qMax<qreal>(1.0, s / 14)));
    p.drawLine(centre - QPointF(radius * 0.55, 0), centre + QPointF(radius * 0.55, 0));
    // The horizontal bar is always drawn. The vertical one is added only while not zoomed, which
    // turns "-" into "+".
    if (!zoomed_)
        p.drawLine(centre - QPointF(0, radius * 0.55), centre + QPointF(0, radius * 0.55));
}

LabelButton::LabelButton(QWidget* parent) : QAbstractButton(parent) {
    setFocusPolicy(Qt::NoFocus);
}

void LabelButton::mouseDoubleClickEvent(QMouseEvent*) {
    click();
}

void LabelButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    draw_face(p, rect(), isDown());
    p.setPen(Qt::black);
    p.setFont(font());
    p.drawText(rect(), Qt::AlignCenter, text());
}

NavigationButton::NavigationButton(Picture picture, QWidget* parent)
    : QAbstractButton(parent), picture_(picture) {
    setFocusPolicy(Qt::NoFocus);
    plat::qt::retranslate_with(this, [this] {
        setToolTip(picture_ == Picture::Previous ? plat::qt::tx(UI_TEXT("Virovu", "Previous event"))
                   : picture_ == Picture::Next   ? plat::qt::tx(UI_TEXT("Virovu", "Next event"))
                                                 : plat::qt::tx(UI_TEXT("Virovu", "Go to event")));
    });
}

void NavigationButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    draw_face(p, r, isDown());
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    const qreal w = r.width(), h = r.height();
    // m is 28% of the shorter side. For 20 by 20 it is 5.6, so Previous runs through (15.6, 4.4),
    // (4.4, 10) and (15.6, 15.6), and the GoTo dot has radius 3.92.
    const qreal m = qMin(w, h) * 0.28;
    QPainterPath path;
    switch (picture_) {
    case Picture::Previous:
        path.moveTo(w / 2 + m, h / 2 - m);
        path.lineTo(w / 2 - m, h / 2);
        path.lineTo(w / 2 + m, h / 2 + m);
        break;
    case Picture::Next:
        path.moveTo(w / 2 - m, h / 2 - m);
        path.lineTo(w / 2 + m, h / 2);
        path.lineTo(w / 2 - m, h / 2 + m);
        break;
    case Picture::GoTo:
        path.addEllipse(QPointF(w / 2, h / 2), m * 0.7, m * 0.7);
        break;
    }
    path.closeSubpath();
    p.drawPath(path);
}

} // namespace virovu
