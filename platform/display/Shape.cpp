#include "platform/display/Shape.h"

#include <QPainter>

namespace platform {

void addPathsBounds(const std::vector<VectorPath>& paths, const QTransform& m, bool withStrokes, QRectF& acc)
{
    for (const auto& p : paths) {
        const QRectF r = p.bounds(m, withStrokes);
        if (!r.isNull()) acc = acc.isNull() ? r : acc.united(r);
    }
}

void paintPaths(QPainter& painter, const std::vector<VectorPath>& paths, const ColorTransform& ct)
{
    for (const auto& p : paths) {
        const QBrush fill = ct.apply(p.fill);
        // A fully transparent fill is a hit area only.
        const bool fillShows = fill.style() != Qt::NoBrush && (fill.gradient() || fill.color().alpha() > 0);
        if (!fillShows && !p.hasStroke()) continue;
        if (!p.strokeOutline.isEmpty()) {
            if (fillShows) painter.fillPath(p.path, fill);
            painter.fillPath(p.strokeOutline, ct.apply(p.stroke.brush()));
            continue;
        }
        painter.setBrush(fillShows ? fill : QBrush(Qt::NoBrush));
        painter.setPen(ct.apply(p.stroke));
        painter.drawPath(p.path);
    }
}

bool pathsContain(const std::vector<VectorPath>& paths, const QPointF& local, double pixelsPerUnit)
{
    for (const auto& p : paths)
        if (p.contains(local, pixelsPerUnit)) return true;
    return false;
}

void Shape::addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const
{
    addPathsBounds(graphics_.paths(), m, withStrokes, acc);
}

void Shape::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext&) const
{
    paintPaths(painter, graphics_.paths(), ct);
}

bool Shape::hitContent(const QPointF& local, double pixelsPerUnit) const
{
    return pathsContain(graphics_.paths(), local, pixelsPerUnit);
}

}  // namespace platform
