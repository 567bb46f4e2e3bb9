#include "print/page_frame.h"

#include <QPainter>
#include <QPrinter>

namespace print {

PageFrame::PageFrame(double dots_per_mm, QSizeF paper_mm) {
    // 0.01 mm per unit; the frame centred on the paper; y up.
    scale_ = dots_per_mm / 100.0;
    const double left_mm = (paper_mm.width() - kFrameWidth / 100.0) / 2.0;
    const double top_mm = (paper_mm.height() - kFrameHeight / 100.0) / 2.0;
    transform_ = QTransform(scale_, 0, 0, -scale_, left_mm * dots_per_mm, top_mm * dots_per_mm);
}

PageFrame PageFrame::for_printer(const QPrinter& printer) {
    const QSizeF paper = printer.pageLayout().fullRect(QPageLayout::Millimeter).size();
    return PageFrame(printer.resolution() / 25.4, paper);
}

QRectF PageFrame::rect(double x, double y, double w, double h) const {
    return QRectF(map(x, y), map(x + w, y - h)).normalized();
}

QFont PageFrame::font(const QString& family, double height, int weight) const {
    QFont f(family);
    f.setPixelSize(std::max(1, static_cast<int>(height * scale_)));
    f.setWeight(static_cast<QFont::Weight>(std::clamp(weight / 10 * 10, 100, 900)));
    return f;
}

void PageFrame::text(QPainter& p, double x, double y, double w, double h, int align,
                     const QString& s) const {
    p.save();
    p.resetTransform();
    p.drawText(rect(x, y, w, h), align, s);
    p.restore();
}

} // namespace print
