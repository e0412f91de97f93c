#pragma once
// Screen metrics: the factor between application units (the layout measured
// at 240 dpi) and real stage pixels, the screen size in units and the scales
// taken from it, with the conversions between units and pixels.
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QSize>

namespace Code {

struct ScreenMetrics {
    static constexpr double kAppDPI = 240;

    double curDensity = 0;      // the device's density class
    double appDPI = 0;          // the design DPI, 240
    double curScaleFactor = 0;  // appDPI / curDensity; units = pixels x factor
    int ScreenWidth = 0;        // stage width in units, rounded halves up
    int ScreenHeight = 0;
    double ScalaInserimentoOggetti = 0;  // M / 1344, M = mean of the start-up sides
    double ScalaIcone = 0;               // M / 680
    bool SchermoGrande = false;          // M > 1000

    // The start-up values for a stage of `pixels` at `densityClass`. A density
    // class that is not positive is logged and taken as 240 (units = pixels).
    static ScreenMetrics compute(QSize pixels, int densityClass);
    // After an orientation switch: only the screen size follows the stage.
    void resizeTo(QSize pixels);

    bool isScreenHorizzontal() const { return ScreenWidth > ScreenHeight; }
    int headSize() const;

    double scaleSize(double n) const { return n * curScaleFactor; }
    QRectF scaleRect(const QRectF& r) const;
    QPointF scalePoint(const QPointF& p) const { return p * curScaleFactor; }
    QPointF scalePointInv(const QPointF& p) const { return p / curScaleFactor; }
    QPoint scalePointIntInv(const QPointF& p) const;
};

// Nearest whole number, halves up (-2.5 gives -2).
int roundHalfUp(double v);

}  // namespace Code
