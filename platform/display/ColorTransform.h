#pragma once
// Per-channel colour transform: each channel of an un-premultiplied colour
// becomes channel * multiplier + offset, clamped to 0..255. A node's alpha is
// folded into the alpha multiplier, so one transform describes how a leaf's
// colours reach the screen.
#include <QBrush>
#include <QColor>
#include <QPen>
#include <QRgb>

namespace platform {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static ColorTransform withOffsets(double r, double g, double b, double a = 0)
    {
        ColorTransform t;
        t.redOffset = r;
        t.greenOffset = g;
        t.blueOffset = b;
        t.alphaOffset = a;
        return t;
    }

    bool isIdentity() const;
    // Only the alpha multiplier differs from identity (the common case: a
    // node's alpha), so a painter opacity is enough.
    bool isAlphaOnly() const;
    // Nothing drawn through this transform can be seen.
    bool hidesEverything() const { return alphaMultiplier <= 0 && alphaOffset <= 0; }

    QRgb apply(QRgb straight) const;
    QColor apply(const QColor& colour) const;
    QBrush apply(const QBrush& brush) const;
    QPen apply(const QPen& pen) const;

    // The transform that applies `inner` first, then this one.
    ColorTransform concat(const ColorTransform& inner) const;

    bool operator==(const ColorTransform&) const = default;
};

}  // namespace platform
