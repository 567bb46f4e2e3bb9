#pragma once
// Stroking the model's polylines (window pixels) with the painter's pen.
#include <model/trend_drawing.h>

#include <QPainter>
#include <QPolygon>

namespace virovu {

inline void stroke_polylines(QPainter& p, const std::vector<model::Polyline>& lines) {
    for (const model::Polyline& line : lines) {
        QPolygon poly(static_cast<int>(line.size()));
        for (std::size_t k = 0; k < line.size(); ++k)
            poly.setPoint(static_cast<int>(k), line[k].x, line[k].y);
        p.drawPolyline(poly);
    }
}

} // namespace virovu
