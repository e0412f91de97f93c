#include "platform/clips/StaticShape.h"

#include "platform/display/Shape.h"

namespace platform {

void StaticShape::addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const
{
    addPathsBounds(*paths_, m, withStrokes, acc);
}

void StaticShape::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext&) const
{
    paintPaths(painter, *paths_, ct);
}

bool StaticShape::hitContent(const QPointF& local, double pixelsPerUnit) const
{
    return pathsContain(*paths_, local, pixelsPerUnit);
}

}  // namespace platform
