/*
 * Works out the factor between stage pixels and layout units, and from it the screen size and the
 * object and icon scales. The scales are set once in compute; resizeTo changes the width and
 * height alone, so a turn of the screen leaves them as they were.
 */
#include "Code/CoreScreenMetrics.h"

#include "QN/Util/QNLog.h"

#include <cmath>

namespace Code {

int roundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

ScreenMetrics ScreenMetrics::compute(QSize pixels, int densityClass)
{
    ScreenMetrics m;
    m.appDPI = kAppDPI;
    if (densityClass <= 0) {
        QN::QNLog::Log(
            QStringLiteral("Screen density class %1 is not valid; laying out at %2 dpi").arg(densityClass).arg(kAppDPI),
            QN::QNLog::ERRORE, QStringLiteral("Core"));
        m.curDensity = kAppDPI;
    } else {
        m.curDensity = densityClass;
    }
    // Must be set before resizeTo, which multiplies by it. Density 320 gives 240 / 320 = 0.75, so
    // a stage 1280 pixels wide is 960 units wide.
    m.curScaleFactor = m.appDPI / m.curDensity;
    m.resizeTo(pixels);
    const double mean = (m.ScreenWidth + m.ScreenHeight) / 2.0;
    m.ScalaInserimentoOggetti = mean / 1344.0;
    m.ScalaIcone = mean / 680.0;
    m.SchermoGrande = mean > 1000;
    return m;
}

void ScreenMetrics::resizeTo(QSize pixels)
{
    ScreenWidth = roundHalfUp(pixels.width() * curScaleFactor);
    ScreenHeight = roundHalfUp(pixels.height() * curScaleFactor);
}

// The fraction is dropped, not rounded: factor 0.75 and ScalaIcone 1 give 266.67, hence 266.
int ScreenMetrics::headSize() const { return static_cast<int>(std::trunc(200.0 / curScaleFactor * ScalaIcone)); }

QRectF ScreenMetrics::scaleRect(const QRectF& r) const
{
    return QRectF(r.x() * curScaleFactor, r.y() * curScaleFactor, r.width() * curScaleFactor,
                  r.height() * curScaleFactor);
}

QPoint ScreenMetrics::scalePointIntInv(const QPointF& p) const
{
    return QPoint(roundHalfUp(p.x() / curScaleFactor), roundHalfUp(p.y() / curScaleFactor));
}

}  // namespace Code
