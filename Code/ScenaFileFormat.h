#pragma once
// The scene file's names and value forms, and the rescaling of a scene saved
// on one screen to the current one. Pure functions: no scene, no files.
#include <QDomElement>
#include <QPointF>
#include <QString>
#include <optional>

namespace Code::ScenaFileFormat {

inline const QString SCENA = QStringLiteral("scena");
inline const QString LAYOUT = QStringLiteral("layout");
inline const QString BACKGROUND = QStringLiteral("background");
inline const QString OBJECT = QStringLiteral("object");
inline const QString INFOPUPPET = QStringLiteral("infopuppet");
inline const QString INFOOBJECT = QStringLiteral("infoobject");
inline const QString INFOBALLOON = QStringLiteral("infoballoon");
inline const QString PUPPETSTATE = QStringLiteral("puppetstate");
inline const QString VARIANTE = QStringLiteral("variante");

inline const QString TYPE_PUPPET = QStringLiteral("puppet");
inline const QString TYPE_OBJECT = QStringLiteral("object");
inline const QString TYPE_BALLOON = QStringLiteral("balloon");

// Reading ------------------------------------------------------------------
// A number by the script-language rule: absent or empty 0, junk NaN.
double number(const QDomElement& e, const QString& attribute);
// The same, but a non-finite value is logged (naming `what`) and gives
// `fallback`: nothing non-finite reaches a position, a scale or the file.
double finiteNumber(const QDomElement& e, const QString& attribute, double fallback, const QString& what);
// A whole number (fraction dropped); empty when absent, junk or not finite.
std::optional<int> wholeNumber(const QDomElement& e, const QString& attribute);
// The first child element of that name (a null element when none).
QDomElement child(const QDomElement& e, const QString& name);
// The element's text; empty when absent.
QString text(const QDomElement& e);

// Writing -------------------------------------------------------------------
// A finite number's text; a non-finite one is logged and written as `fallback`.
QString finiteText(double v, double fallback, const QString& what);

// Rescaling -------------------------------------------------------------------
// The screen a scene was saved on and the screen it is loaded on, in units.
struct Rescale {
    double savedW, savedH;    // W0, H0
    double screenW, screenH;  // SW, SH

    // A missing, zero or negative saved size counts as the current screen,
    // so a bad `layout` gives k = 1 instead of a division by zero.
    static Rescale from(std::optional<int> savedW, std::optional<int> savedH, double screenW, double screenH);

    double rx() const { return screenW / savedW; }
    double ry() const { return screenH / savedH; }
    double k() const;       // the smaller ratio: items keep their composition
    double kCover() const;  // the larger ratio: the background still covers

    // An item's position from its saved fractions: offsets from the centre scale by k.
    QPointF itemPosition(double xperc, double yperc) const;
};

}  // namespace Code::ScenaFileFormat
