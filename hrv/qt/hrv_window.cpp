/*
 * Runs Hrv's window. The buttons send their ids to command, which switches table_ between table
 * and diagrams, asks before calling on_print, or closes the window. The caption strip and the data
 * view have no widgets of their own. paintEvent draws them into rectangles worked out from the
 * current size, below the layout's button bar. Closing or minimising both go through end, which
 * calls on_end only the first time.
 */
#include "hrv_window.h"

#include <platform/language_files.h>
#include <core/hrv_table.h>
#include <core/hrv_texts.h>

#include <platform/message_box.h>

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace hrv {
namespace {
constexpr int kBarHeight = 40;
constexpr int kCaptionHeight = 26;
} // namespace

HrvWindow::HrvWindow(const HrvData& data, const DrawStyle& style) : data_(data), style_(style) {
    auto* bar = new QHBoxLayout;
    for (int i = 0; i < 4; ++i) {
        // Button i takes text kButtons[i] and id kDiagrams + i, so the ids run 1000 to 1003 in
        // Button order. The object name is built from the same id, for example "button1002".
        auto* b = new QPushButton(plat::qt::tx(texts::kButtons[static_cast<std::size_t>(i)]), this);
        b->setObjectName(QString("button%1").arg(kDiagrams + i));
        const int id = kDiagrams + i;
        // id is captured by value, so each button keeps its own id.
        connect(b, &QPushButton::clicked, this, [this, id] { command(id); });
        bar->addWidget(b);
    }
    bar->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(bar);
    // The stretch keeps the bar at the top. The space under it is painted in paintEvent, not
    // filled by widgets.
    layout->addStretch();
    setMinimumSize(800, 600);
}

void HrvWindow::command(int id) {
    switch (id) {
    case kDiagrams:
    case kTable:
        // Both view buttons set the flag directly, so pressing the current view's button again
        // only repaints.
        table_ = id == kTable;
        update();
        break;
    case kPrint:
        // on_print runs only after a Yes answer and only when a callback has been set.
        if (plat::message_box(ui::text(texts::kAskPrint), ui::text(texts::kPrintCaption), plat::MbButtons::YesNo,
                              plat::MbIcon::Question) == plat::kIdYes &&
            on_print)
            on_print();
        break;
    case kExit:
        // close leads to closeEvent, which calls end.
        close();
        break;
    default:
        break;
    }
}

QRectF HrvWindow::caption_rect() const {
    // The caption strip starts 4 px below the 40-px bar and is 26 px high.
    return QRectF(4, kBarHeight + 4, width() - 8, kCaptionHeight);
}
QRectF HrvWindow::view_rect() const {
    // top is 40 + 26 + 12 = 78, so the view runs from y 78 to 4 px above the bottom.
    const double top = kBarHeight + kCaptionHeight + 12;
    return QRectF(4, top, width() - 8, height() - top - 4);
}

void HrvWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF cap = caption_rect();
    p.fillRect(cap, QColor(230, 230, 230));
    p.setPen(Qt::black);
    p.setFont(style_.font);
    const QString patient = plat::qt::tx(texts::kPatientCaption) +
                            QString::fromLatin1(data_.patient_name.c_str());
    p.drawText(cap.adjusted(6, 0, -6, 0), Qt::AlignLeft | Qt::AlignVCenter, patient);
    p.drawText(cap.adjusted(6, 0, -6, 0), Qt::AlignRight | Qt::AlignVCenter,
               QString::fromStdString(beat_line(data_.result.counts)));
    const QRectF view = view_rect();
    if (table_)
        paint_table(p, view, data_, style_);
    else
        paint_diagrams(p, view, data_, style_);
}

void HrvWindow::end() {
    // Without this guard, minimising and then closing would call on_end twice.
    if (ended_) return;
    ended_ = true;
    if (on_end) on_end();
}

void HrvWindow::closeEvent(QCloseEvent* e) {
    end();
    e->accept();
}

void HrvWindow::changeEvent(QEvent* e) {
    // Minimising the window ends the program as every other way out does.
    if (e->type() == QEvent::WindowStateChange && (windowState() & Qt::WindowMinimized)) end();
    QWidget::changeEvent(e);
}

} // namespace hrv
