#pragma once
// The diagrams and the table of Hrv, drawn into a rectangle of any device:
// the window's data view and the printed page use the same code.
#include <core/hrv_recording.h>

#include <QColor>
#include <QFont>
#include <QRectF>

class QPainter;

namespace hrv {

struct DrawStyle {
    QColor background{255, 255, 255};
    QColor hr{0, 0, 160};       // HR trend
    QColor series{0, 120, 0};   // 5-minute series, SDNN
    QColor second{160, 0, 0};   // rMSSD
    QColor third{120, 0, 120};  // pNN50
    QColor text{0, 0, 0};
    QFont font;
    double pen = 1; // device units of a thin line
    bool fill_background = true;
};

void paint_diagrams(QPainter& p, const QRectF& area, const HrvData& data, const DrawStyle& s);
void paint_table(QPainter& p, const QRectF& area, const HrvData& data, const DrawStyle& s);

} // namespace hrv
