/*
 * Reads values from a scene file's XML, turns numbers back into text and maps the saved screen
 * onto the current one. Bad input ends as NaN, an empty optional or the caller's fallback rather
 * than as an exception. Rescale::from replaces unusable sizes once, so the ratios divide without
 * further checks.
 */
#include "Code/ScenaFileFormat.h"

#include "Code/InfoAttributes.h"
#include "QN/Util/QNLog.h"
#include "platform/EcmaNumber.h"

#include <algorithm>
#include <cmath>

namespace Code::ScenaFileFormat {

namespace {
const QString kGroup = QStringLiteral("ScenaFile");
}

double number(const QDomElement& e, const QString& attribute)
{
    return platform::EcmaNumber::toNumber(e.attribute(attribute));
}

double finiteNumber(const QDomElement& e, const QString& attribute, double fallback, const QString& what)
{
    return AttributeForm::finiteNumber(e.attribute(attribute), fallback,
                                       QStringLiteral("Scene file: %1 of %2").arg(attribute, what));
}

std::optional<int> wholeNumber(const QDomElement& e, const QString& attribute)
{
    // number() gives 0 for an absent attribute, which could not be told from a written 0.
    if (!e.hasAttribute(attribute)) return std::nullopt;
    const double v = std::trunc(number(e, attribute));
    // Tested before the cast, because casting a double outside int's range is undefined.
    if (!std::isfinite(v) || v < -2147483648.0 || v > 2147483647.0) return std::nullopt;
    return static_cast<int>(v);
}

QDomElement child(const QDomElement& e, const QString& name) { return e.firstChildElement(name); }

QString text(const QDomElement& e) { return e.isNull() ? QString() : e.text(); }

QString finiteText(double v, double fallback, const QString& what)
{
    return AttributeForm::finiteNumberText(v, fallback, QStringLiteral("Scene file: ") + what);
}

Rescale Rescale::from(std::optional<int> savedW, std::optional<int> savedH, double screenW, double screenH)
{
    const bool wOk = savedW && *savedW > 0;
    const bool hOk = savedH && *savedH > 0;
    if (!wOk || !hOk)
        QN::QNLog::Log(QStringLiteral("Scene file: no screen size in layout; read as made on this screen"),
                       QN::QNLog::ALARM, kGroup);
    return Rescale{wOk ? double(*savedW) : screenW, hOk ? double(*savedH) : screenH, screenW, screenH};
}

double Rescale::k() const { return std::min(rx(), ry()); }
double Rescale::kCover() const { return std::max(rx(), ry()); }

QPointF Rescale::itemPosition(double xperc, double yperc) const
{
    // SW / 2 - (W0 / 2 - xperc * W0) * k, arranged so that a scene loaded on
    // the screen it was saved on comes back at exactly its saved position.
    const double scale = k();
    // Saved on 1000 by 500, loaded on 2000 by 1500: the ratios are 2 and 3, so k is 2. An item at
    // 0.25, 0.5 lands at x = 0 + 500 and y = 250 + 500, still at mid-height.
    return {(screenW - savedW * scale) / 2 + xperc * savedW * scale,
            (screenH - savedH * scale) / 2 + yperc * savedH * scale};
}

}  // namespace Code::ScenaFileFormat
