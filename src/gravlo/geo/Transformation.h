#pragma once

#include <QPointF>
#include <QString>

namespace gravlo {

/// An affine map of the plane: (x, y) becomes (ax·x + bx·y + cx, ay·x + by·y + cy).
struct Transformation {
    double ax, bx, cx;
    double ay, by, cy;

    QPointF transform(QPointF point) const;
    QPointF untransform(QPointF point) const;
    /// "T([ax,bx,cx][ay,by,cy])"
    QString toString() const;
};

} // namespace gravlo
