/*
 * Applies a colour transform to single colours, brushes and pens, and merges two transforms into
 * one. A pen is transformed through its brush and a brush through its colours, so they all end in
 * the same per-channel rounding and clamping. An identity transform hands brushes and pens back as
 * they came.
 */
#include "platform/display/ColorTransform.h"

#include <QGradient>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
int channel(int value, double mul, double off)
{
    // Rounds first, then clamps: 200 * 1.5 + 10 = 310 gives 255, and 20 * 1 - 50 = -30 gives 0.
    return std::clamp(static_cast<int>(std::lround(value * mul + off)), 0, 255);
}
}  // namespace

bool ColorTransform::isIdentity() const { return *this == ColorTransform{}; }

bool ColorTransform::isAlphaOnly() const
{
    ColorTransform t = *this;
    t.alphaMultiplier = 1;
    return t.isIdentity();
}

QRgb ColorTransform::apply(QRgb c) const
{
    return qRgba(channel(qRed(c), redMultiplier, redOffset), channel(qGreen(c), greenMultiplier, greenOffset),
                 channel(qBlue(c), blueMultiplier, blueOffset), channel(qAlpha(c), alphaMultiplier, alphaOffset));
}

QColor ColorTransform::apply(const QColor& colour) const { return QColor::fromRgba(apply(colour.rgba())); }

QBrush ColorTransform::apply(const QBrush& brush) const
{
    if (isIdentity() || brush.style() == Qt::NoBrush) return brush;
    if (const QGradient* g = brush.gradient()) {
        QGradient copy = *g;
        QGradientStops stops = copy.stops();
        for (auto& stop : stops) stop.second = apply(stop.second);
        copy.setStops(stops);
        QBrush out(copy);
        // A brush built from a gradient starts with no transform of its own, so the old one is
        // carried over.
        out.setTransform(brush.transform());
        return out;
    }
    QBrush out = brush;
    out.setColor(apply(brush.color()));
    return out;
}

QPen ColorTransform::apply(const QPen& pen) const
{
    if (isIdentity() || pen.style() == Qt::NoPen) return pen;
    QPen out = pen;
    out.setBrush(apply(pen.brush()));
    return out;
}

// The inner offset is scaled by the outer multiplier: times 0.5 plus 20, followed by times 2 minus
// 10, becomes times 1 plus 30. Nothing is clamped between the two steps.
ColorTransform ColorTransform::concat(const ColorTransform& in) const
{
    ColorTransform t;
    t.redMultiplier = in.redMultiplier * redMultiplier;
    t.greenMultiplier = in.greenMultiplier * greenMultiplier;
    t.blueMultiplier = in.blueMultiplier * blueMultiplier;
    t.alphaMultiplier = in.alphaMultiplier * alphaMultiplier;
    t.redOffset = in.redOffset * redMultiplier + redOffset;
    t.greenOffset = in.greenOffset * greenMultiplier + greenOffset;
    t.blueOffset = in.blueOffset * blueMultiplier + blueOffset;
    t.alphaOffset = in.alphaOffset * alphaMultiplier + alphaOffset;
    return t;
}

}  // namespace platform
