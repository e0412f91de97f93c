#pragma once
// The vector drawing of a node: fills and lines built with a pen-and-brush
// API (clear, beginFill, lineStyle, rect, rounded rect, circle, ellipse,
// moveTo, lineTo, quadratic curveTo). Each change of fill or line style
// closes the outline drawn so far; the outlines are drawn in order.
#include "platform/display/VectorPath.h"

#include <QRect>
#include <QRgb>
#include <cstdint>
#include <functional>
#include <vector>

namespace platform {

// True when `drawn` (device coordinates) covers every pixel of `area`.
bool coversRect(const QRectF& drawn, const QRect& area);

class Graphics {
public:
    explicit Graphics(std::function<void()> onChange = {}) : onChange_(std::move(onChange)) {}

    void clear();
    // colour is 0xRRGGBB; alpha 0..1 (0 still counts for hit tests).
    void beginFill(QRgb colour, double alpha = 1.0);
    void beginGradientFill(const QBrush& brush);
    void endFill();
    // thickness <= 0 or NaN ends lines. nonScaling keeps the width in pixels.
    void lineStyle(double thickness, QRgb colour = 0, double alpha = 1.0, bool nonScaling = false);
    void noLine();

    void moveTo(double x, double y);
    void lineTo(double x, double y);
    void curveTo(double controlX, double controlY, double anchorX, double anchorY);
    void drawRect(double x, double y, double w, double h);
    void drawRoundRect(double x, double y, double w, double h, double ellipseW, double ellipseH = -1);
    void drawCircle(double cx, double cy, double radius);
    void drawEllipse(double x, double y, double w, double h);
    // Appends a ready outline (the SVG reader uses this).
    void addPath(const VectorPath& path);

    const std::vector<VectorPath>& paths() const;
    bool isEmpty() const { return paths().empty(); }
    // Grows with every change.
    std::uint64_t revision() const { return revision_; }
    // True when one outline is an opaque plain fill of a rectangle that,
    // under the axis-aligned `device`, covers every pixel of `deviceRect`.
    bool coversOpaquely(const QTransform& device, const QRect& deviceRect) const;

private:
    void flush();
    void touched();

    std::vector<VectorPath> paths_;
    VectorPath current_;
    QPointF pen_;
    bool hasPen_ = false;
    std::function<void()> onChange_;
    // Committed outlines plus the one still open, rebuilt after a change.
    mutable std::vector<VectorPath> view_;
    mutable bool viewStale_ = true;
    std::uint64_t revision_ = 0;
};

}  // namespace platform
