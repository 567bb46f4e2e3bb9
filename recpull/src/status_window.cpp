#include "status_window.h"

#include "picture_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QGuiApplication>
#include <QPainter>
#include <QPushButton>

namespace recpull {

namespace {

constexpr int kWidth = 360;
constexpr int kHeight = 130;
constexpr int kBandHeight = 50;
constexpr int kBarLeft = 130; // progress bar: x 130 .. 330, y 65 .. 85
constexpr int kBarRight = 330;
constexpr int kBarTop = 65;
constexpr int kBarBottom = 85;
constexpr int kMaxProgress = 200;
const QColor kLightGrey(192, 192, 192);

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// The offscreen platform has no window to activate (it only complains).
bool can_activate() {
    const QString name = QGuiApplication::platformName();
    return name != "offscreen" && name != "minimal";
}

} // namespace

StatusWindow::StatusWindow(const TextTable& texts, PictureWindow& picture)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      texts_(texts), picture_(picture) {
    setObjectName("main");
    setWindowTitle(text(texts_[kTitleFirst]));
    setFixedSize(kWidth, kHeight);
    move(16, 16);
    button_ = new QPushButton(text(texts_[kButtonText]), this);
    button_->setObjectName("button1");
    button_->setGeometry(10, 60, 100, 30);
    connect(button_, &QPushButton::clicked, this, &StatusWindow::cancel_requested);
}

void StatusWindow::set_title_index(int index) {
    if (index < 0 || index > 2 || index == title_index_) return;
    title_index_ = index;
    setWindowTitle(text(texts_[kTitleFirst + index]));
}

// Status 2 shows the picture, status 1 hides it; either way the focus comes back here.
void StatusWindow::set_status(int status) {
    if (status < 0 || status > 5 || status == status_) return;
    status_ = status;
    // Without its picture the window would be an empty always-on-top box.
    if (status == kStatusCommError && picture_.has_picture()) picture_.show();
    if (status == kStatusReading) picture_.hide();
    if ((status == kStatusCommError || status == kStatusReading) && can_activate())
        activateWindow();
    update();
}

void StatusWindow::set_progress(int value) {
    if (value < 0 || value > kMaxProgress || value == progress_) return;
    progress_ = value;
    update(QRect(kBarLeft, kBarTop, kBarRight - kBarLeft + 1, kBarBottom - kBarTop));
}

void StatusWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kLightGrey);
    const bool alarm = status_ >= kStatusCommError;
    const QRect band(0, 0, kWidth, kBandHeight);
    p.fillRect(band, alarm ? Qt::red : Qt::white);
    QFont font("Arial");
    font.setPixelSize(26);
    font.setWeight(QFont::Bold);
    p.setFont(font);
    p.setPen(alarm ? Qt::white : Qt::black);
    p.drawText(band, Qt::AlignCenter | Qt::TextWordWrap, text(texts_[std::size_t(status_)]));
    // Black up to the progress value, white from there to the end.
    p.fillRect(QRect(QPoint(kBarLeft, kBarTop), QPoint(kBarLeft + progress_, kBarBottom - 1)),
               Qt::black);
    p.fillRect(QRect(QPoint(kBarLeft + progress_, kBarTop), QPoint(kBarRight - 1, kBarBottom - 1)),
               Qt::white);
}

void StatusWindow::resizeEvent(QResizeEvent*) {
    button_->setGeometry(10, 60, 100, 30);
}

void StatusWindow::closeEvent(QCloseEvent* event) {
    if (closing_allowed_) {
        event->accept();
        emit closed();
        return;
    }
    event->ignore();
    emit cancel_requested();
}

void StatusWindow::close_for_good() {
    closing_allowed_ = true;
    picture_.hide();
    close();
}

} // namespace recpull
