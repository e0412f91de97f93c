/*
 * Works out the bounds and hits of one outline, stroke included. The outline stored by
 * prepareStrokeOutline spares contains from stroking on each test, but nothing here remakes it
 * when path or stroke changes.
 */
#include "platform/display/VectorPath.h"

#include <QPainterPathStroker>
#include <cmath>

namespace platform {

QRectF mapBounds(const QTransform& m, const QRectF& rect) { return m.mapRect(rect); }

QRectF mapPathBounds(const QTransform& m, const QPainterPath& path)
{
    // Without rotation the mapped box is exact; turned by 45 degrees, the box of a circle 10 wide
    // would come out about 14.1 wide.
    if (m.type() <= QTransform::TxScale) return m.mapRect(path.boundingRect());
    return m.map(path).boundingRect();
}

QRectF VectorPath::bounds(const QTransform& m, bool withStrokes) const
{
    if (path.isEmpty()) return {};
    QRectF r = mapPathBounds(m, path);
    if (withStrokes && hasStroke()) {
        double half = stroke.widthF() / 2;
        if (!nonScalingStroke) {
            // A scaling stroke widens by half its width in local units.
            const double scale = std::sqrt(std::abs(m.determinant()));
            // The determinant is the area scale: scaling by 4 and 9 gives 36, root 6, so a stroke
            // 2 wide adds 6 per side.
            half *= scale;
        }
        r.adjust(-half, -half, half, half);
    }
    return r;
}

void VectorPath::prepareStrokeOutline()
{
    if (!hasStroke() || nonScalingStroke || stroke.isCosmetic()) return;
    QPainterPathStroker stroker(stroke);
    strokeOutline = stroker.createStroke(path);
}

bool VectorPath::contains(const QPointF& local, double pixelsPerUnit) const
{
    if (hasFill() && path.contains(local)) return true;
    if (!hasStroke()) return false;
    if (!strokeOutline.isEmpty()) return strokeOutline.contains(local);
    QPainterPathStroker stroker(stroke);
    double width = stroke.widthF();
    // At 2 pixels per unit, a 3 pixel line is 1.5 local units wide.
    if (nonScalingStroke && pixelsPerUnit > 0) width /= pixelsPerUnit;
    stroker.setWidth(std::max(width, 1e-6));
    return stroker.createStroke(path).contains(local);
}

}  // namespace platform
