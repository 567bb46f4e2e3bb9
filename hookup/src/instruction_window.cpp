/*
 * A tool window that plays the electrode instructions. The constructor loads four bitmaps once and
 * connects a 100 ms timer that ticks the animation and repaints. The timer only runs after
 * show_at_screen_corner. paintEvent draws a header with the phase number and its message. In phase
 * 4 it then shows only the completion picture. In the other phases it shows the body, with each
 * electrode shaded by its counter, and then the hand over the current electrode.
 */
#include "instruction_window.h"

#include "platform/files.h"

#include <QGuiApplication>
#include <QPainter>
#include <QScreen>

namespace hookup {

namespace {

constexpr int kWidth = 345, kHeight = 395, kHeader = 50;
constexpr int kBodySize = 345, kHandSize = 150, kRadius = 10;

// Each picture is scaled to a square of `size`. When white_clear is set, pure white becomes fully
// transparent, so the hand pictures let the body show through.
QImage load_picture(const std::string& dir, const std::string& name, int size, bool white_clear) {
    QImage img(QString::fromStdString(plat::resolve_nocase(dir, name)));
    if (img.isNull()) return img; // a missing bitmap leaves its area empty
    img = img.scaled(size, size).convertToFormat(QImage::Format_ARGB32);
    if (white_clear)
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if ((img.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF) img.setPixel(x, y, 0);
    return img;
}

// Counters 0, 1 and 2 go from darker to lighter; 3 and above are white.
QColor counter_colour(int counter) {
    switch (counter) {
    case 0:
        return QColor(160, 120, 100);
    case 1:
        return QColor(196, 147, 107);
    case 2:
        return QColor(217, 177, 147);
    default:
        return Qt::white;
    }
}

} // namespace

InstructionWindow::InstructionWindow(const InstructionConfig& config, const std::string& dir)
    : QWidget(nullptr, Qt::Tool), config_(config),
      animation_(int(config.electrodes.size())) {
    setObjectName("NaviAnimClass");
    setWindowTitle(QString::fromStdString(config_.title));
    setFixedSize(kWidth, kHeight);
    body_ = load_picture(dir, config_.body, kBodySize, false);
    hand_ = load_picture(dir, config_.hand, kHandSize, true);
    hand2_ = load_picture(dir, config_.hand2, kHandSize, true);
    complete_ = load_picture(dir, config_.complete, kBodySize, false);
    for (const auto& pt : default_body_outline())
        body_outline_ << QPoint(pt[0], pt[1] + kHeader);
    timer_.setInterval(100);
    connect(&timer_, &QTimer::timeout, this, [this] {
        animation_.tick();
        update();
    });
}

void InstructionWindow::show_at_screen_corner() {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect a = screen->availableGeometry();
        // QRect's right() and bottom() are inclusive, hence the + 1 to touch the screen's
        // bottom-right corner.
        move(a.right() - kWidth + 1, a.bottom() - kHeight + 1);
    }
    show();
    timer_.start();
}

void InstructionWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    const int phase = animation_.phase();
    // Header: the phase number and its message in yellow on red.
    p.setPen(Qt::black);
    p.setBrush(Qt::red);
    p.drawRect(0, 0, kWidth - 1, kHeader - 1);
    QFont number("Arial Black");
    number.setPixelSize(60);
    number.setWeight(QFont::Black);
    p.setFont(number);
    p.setPen(Qt::yellow);
    p.drawText(QRect(5, 0, 35, kHeader), Qt::AlignCenter, QString::number(phase));
    QFont message("Arial");
    // Phases 1..4 index the font sizes and messages 0..3.
    message.setPixelSize(config_.font_sizes[std::size_t(phase - 1)]);
    message.setBold(true);
    p.setFont(message);
    p.drawText(QRect(40, 7, 295, 38), Qt::AlignCenter | Qt::TextWordWrap,
               QString::fromStdString(config_.messages[std::size_t(phase - 1)]));

    if (phase == 4) {
        if (!complete_.isNull()) p.drawImage(0, kHeader, complete_);
        return;
    }
    if (!body_.isNull()) {
        p.drawImage(0, kHeader, body_);
    } else {
        // No body bitmap: the built-in torso, so the electrodes sit on something.
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 90, 70), 2));
        p.setBrush(QColor(240, 214, 190));
        p.drawPolygon(body_outline_);
        p.restore();
    }
    const auto& counters = animation_.counters();
    p.setRenderHint(QPainter::Antialiasing);
    for (std::size_t i = 0; i < config_.electrodes.size(); ++i) {
        const ElectrodeSpot& e = config_.electrodes[i];
        const QPoint c(e.x, e.y + kHeader);
        // Once an electrode's counter reaches 4, and cables are on, a cable runs to it from the
        // body area's bottom-left corner.
        if (counters[i] >= 4 && config_.cables) {
            p.setPen(QPen(Qt::black, 2));
            p.drawLine(QPoint(0, kBodySize + kHeader), c);
        }
        p.setPen(Qt::black);
        p.setBrush(counter_colour(counters[i]));
        p.drawEllipse(c, kRadius, kRadius);
        // The inner dot in the electrode's own colour appears only once the counter reaches 4.
        if (counters[i] >= 4) {
            p.setBrush(QColor(e.colour[0], e.colour[1], e.colour[2]));
            p.drawEllipse(c, kRadius / 2, kRadius / 2);
        }
    }
    const int at = animation_.hand_electrode();
    // A hand of -1, or an index past the electrodes, means no hand is drawn.
    if (at < 0 || at >= int(config_.electrodes.size())) return;
    const ElectrodeSpot& e = config_.electrodes[std::size_t(at)];
    // The hand image starts 10 pixels up and to the left of the electrode centre; in phase 1,
    // adding the circle offset of 0..10 makes it circle the electrode.
    QPointF hand_at(e.x - 10, e.y + kHeader - 10);
    if (phase == 1) {
        const auto o = animation_.hand_offset();
        hand_at += QPointF(o[0], o[1]);
    }
    // Phase 1 uses the first hand picture; phases 2 and 3 use hand2.
    const QImage& hand = phase == 1 ? hand_ : hand2_;
    if (!hand.isNull()) p.drawImage(hand_at, hand);
}

} // namespace hookup
