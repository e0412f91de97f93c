/*
 * Measures, paints and hit-tests lists of vector paths; Shape passes the paths of its own graphics
 * to these free functions. Both paint functions run one template and differ only in the callables
 * that supply each path and pen: one hands the shared objects through, the other makes private
 * copies. List order is paint order, so later paths land over earlier ones.
 */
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

namespace {
// A copy that shares no data with `p`: painting fills in lazily made state
// of a path (its converted form), which must not be written from two threads.
QPainterPath unshared(const QPainterPath& p)
{
    QPainterPath copy = p;
    if (copy.elementCount() > 0) {
        const QPainterPath::Element first = copy.elementAt(0);
        // The point is written back unchanged, so the outline stays the same; an empty path has no
        // element 0 and skips this.
        copy.setElementPositionAt(0, first.x, first.y);  // detaches
    }
    return copy;
}

// Likewise for a pen: a dashed one makes its dash pattern on first use.
QPen unshared(const QPen& p)
{
    // Built from its parts because a copied QPen would share its data with the original.
    QPen copy(p.brush(), p.widthF(), p.style(), p.capStyle(), p.joinStyle());
    copy.setMiterLimit(p.miterLimit());
    copy.setCosmetic(p.isCosmetic());
    // Set for custom dashes only, since setDashPattern itself turns any style into CustomDashLine.
    if (p.style() == Qt::CustomDashLine) copy.setDashPattern(p.dashPattern());
    copy.setDashOffset(p.dashOffset());
    return copy;
}

template <class PathOf, class PenOf>
void paintEach(QPainter& painter, const std::vector<VectorPath>& paths, const ColorTransform& ct, PathOf&& pathOf,
               PenOf&& penOf)
{
    for (const auto& p : paths) {
        const QBrush fill = ct.apply(p.fill);
        // A fully transparent fill is a hit area only.
        const bool fillShows = fill.style() != Qt::NoBrush && (fill.gradient() || fill.color().alpha() > 0);
        if (!fillShows && !p.hasStroke()) continue;
        if (!p.strokeOutline.isEmpty()) {
            if (fillShows) painter.fillPath(pathOf(p.path), fill);
            painter.fillPath(pathOf(p.strokeOutline), ct.apply(p.stroke.brush()));
            continue;
        }
        // The brush is set even when no fill shows, or drawPath would fill with the one left by
        // the path before.
        painter.setBrush(fillShows ? fill : QBrush(Qt::NoBrush));
        painter.setPen(penOf(ct.apply(p.stroke)));
        painter.drawPath(pathOf(p.path));
    }
}
}  // namespace

void paintPaths(QPainter& painter, const std::vector<VectorPath>& paths, const ColorTransform& ct)
{
    paintEach(
        painter, paths, ct, [](const QPainterPath& p) -> const QPainterPath& { return p; },
        [](const QPen& p) -> const QPen& { return p; });
}

void paintPathsUnshared(QPainter& painter, const std::vector<VectorPath>& paths, const ColorTransform& ct)
{
    paintEach(
        painter, paths, ct, [](const QPainterPath& p) { return unshared(p); },
        [](const QPen& p) { return unshared(p); });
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
