#pragma once
// The page frame of every printed page: 197 x 277 mm in units of 0.01 mm,
// y growing upwards (page content at negative y), centred on the paper.
// Layouts are written in these units; one transform maps them to the
// device. Text is placed through the frame so that it is not drawn mirrored.
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QTransform>

class QPainter;
class QPagedPaintDevice;
class QPrinter;

namespace print {

inline constexpr double kFrameWidth = 19700;  // 0.01 mm
inline constexpr double kFrameHeight = 27700; // 0.01 mm

class PageFrame {
  public:
    // `dots_per_mm`: device resolution; `paper_mm`: paper width and height.
    PageFrame(double dots_per_mm, QSizeF paper_mm);
    static PageFrame for_printer(const QPrinter& printer);

    // Frame units (0.01 mm, y up, origin at the frame's top left) -> device.
    const QTransform& transform() const { return transform_; }
    double scale() const { return scale_; } // device units per frame unit
    QPointF map(double x, double y) const { return transform_.map(QPointF(x, y)); }
    // A rectangle given by its top-left corner (y <= 0) and size, in device units.
    QRectF rect(double x, double y, double w, double h) const;
    // A font `height` units (0.01 mm) high, as the device needs it.
    QFont font(const QString& family, double height, int weight) const;

    // Text in device space: its box (frame units) and alignment.
    void text(QPainter& p, double x, double y, double w, double h, int align,
              const QString& s) const;

  private:
    QTransform transform_;
    double scale_ = 1; // device units per frame unit
};

} // namespace print
