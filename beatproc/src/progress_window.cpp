#include "progress_window.h"

#include "outcome.h"

#include <platform/ui_text.h>

#include <QCloseEvent>
#include <QPainter>
#include <QTimer>

namespace beatproc {

namespace {
constexpr int kPollMs = 100;
const QColor kBackground(200, 200, 200);
} // namespace

ProgressWindow::ProgressWindow(const ProgressBoard& board, const LanguageTexts& texts,
                               QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), board_(board), texts_(texts) {
    setObjectName("CLEANER");
    setFixedSize(kWindowWidth, kWindowHeight);
    setWindowTitle(
        QString::fromUtf8(kInitialTitle.data(), static_cast<qsizetype>(kInitialTitle.size())));
    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &ProgressWindow::poll);
    timer_->start(kPollMs);
}

void ProgressWindow::show_fatal(const QString& message) {
    fatal_ = message;
    repaint();
}

ProgressWindow::RowSnapshot ProgressWindow::snapshot(int row) const {
    const ProgressRow& r = board_.row(row);
    return {r.enabled.load(), r.done.load(), r.label.load(), r.percent.load()};
}

QRect ProgressWindow::bar_rect(int row) const {
    const int base = RowGeometry::baseline(row);
    return {RowGeometry::kBarLeft, base - RowGeometry::kBarHeight, RowGeometry::kBarWidth + 1,
            RowGeometry::kBarHeight + 1};
}

// Only the bar is repainted when only a percentage moved.
void ProgressWindow::poll() {
    bool whole = board_.please_wait.load() != please_wait_shown_ ||
                 board_.corrupt_segments.load() != corrupt_shown_;
    for (int r = 0; r < kProgressRows; ++r) {
        const RowSnapshot now = snapshot(r);
        RowSnapshot& was = shown_[static_cast<std::size_t>(r)];
        if (now == was) continue;
        RowSnapshot bar_only = was;
        bar_only.percent = now.percent;
        if (bar_only == now)
            update(bar_rect(r));
        else
            whole = true;
        was = now;
    }
    if (whole) update();
}

void ProgressWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kBackground);
    p.setPen(Qt::black);
    for (int r = 0; r < kProgressRows; ++r) {
        const RowSnapshot row = snapshot(r);
        if (!row.enabled) continue;
        const int base = RowGeometry::baseline(r);
        if (row.label >= 0 && row.label < kTextCount) {
            const std::string_view label = texts_[static_cast<std::size_t>(row.label)];
            p.drawText(RowGeometry::kLabelX, base,
                       QString::fromUtf8(label.data(), static_cast<qsizetype>(label.size())));
        }
        const QRect bar = bar_rect(r).adjusted(0, 0, -1, -1);
        p.drawRect(bar);
        p.fillRect(QRect(bar.left(), bar.top(), row.percent, bar.height() + 1), Qt::black);
        if (row.done) p.drawText(RowGeometry::kDoneX, base, QStringLiteral("x"));
    }
    corrupt_shown_ = board_.corrupt_segments.load();
    if (corrupt_shown_ > 0)
        p.drawText(kPleaseWaitX, kCorruptY,
                   QString::fromStdString(corrupt_segments_text(corrupt_shown_, ui::current_language())));
    please_wait_shown_ = board_.please_wait.load();
    if (please_wait_shown_ || !fatal_.isEmpty()) {
        p.setPen(Qt::red);
        const std::string_view wait = texts_[kTextPleaseWait];
        if (please_wait_shown_)
            p.drawText(kPleaseWaitX, kPleaseWaitY,
                       QString::fromUtf8(wait.data(), static_cast<qsizetype>(wait.size())));
        if (!fatal_.isEmpty()) p.drawText(kPleaseWaitX, kPleaseWaitY + 20, fatal_);
    }
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    emit closeRequested();
}

} // namespace beatproc
