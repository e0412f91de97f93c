#pragma once
// One filled and/or stroked outline: the unit of vector content, shared by the
// drawing API of containers and by the clips read from SVG. A fill counts for
// hit tests even when fully transparent (an invisible hit area).
#include <QBrush>
#include <QPainterPath>
#include <QPen>
#include <QRectF>
#include <QTransform>

namespace platform {

struct VectorPath {
    QPainterPath path;
    QBrush fill = Qt::NoBrush;
    QPen stroke = Qt::NoPen;
    // The stroke keeps its width in screen pixels whatever the scale.
    bool nonScalingStroke = false;
    // The stroke as a filled outline, made once for static art: filling it
    // is much cheaper than stroking on every paint.
    QPainterPath strokeOutline;

    // Makes strokeOutline for a scaling stroke (no effect otherwise).
    void prepareStrokeOutline();

    bool hasFill() const { return fill.style() != Qt::NoBrush; }
    bool hasStroke() const { return stroke.style() != Qt::NoPen; }

    // Bounds under `m`, optionally widened by half the line width.
    QRectF bounds(const QTransform& m, bool withStrokes) const;
    // `local` in this path's coordinates; `pixelsPerUnit` converts a
    // non-scaling width into local units.
    bool contains(const QPointF& local, double pixelsPerUnit) const;
};

// Bounds of `rect` mapped by `m`; exact for the axis-aligned case.
QRectF mapBounds(const QTransform& m, const QRectF& rect);
// Bounds of a path under `m`: maps the path itself when `m` rotates or shears.
QRectF mapPathBounds(const QTransform& m, const QPainterPath& path);

}  // namespace platform
