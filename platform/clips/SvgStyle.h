#pragma once
// Attribute values of clip documents: colours, lengths, transforms and the
// inherited painting properties.
#include <QColor>
#include <QDomElement>
#include <QPainterPath>
#include <QString>
#include <QTransform>
#include <optional>

namespace platform::svg {

// A number with an optional "px" unit; `percentBase` scales "%" values.
std::optional<double> parseLength(const QString& text, double percentBase = 1.0);
double lengthAttr(const QDomElement& e, const QString& name, double fallback, double percentBase = 1.0);
// "#rgb", "#rrggbb", colour names, "rgb(r, g, b)" (also in percent).
std::optional<QColor> parseColor(const QString& text);
// A transform list; false and the reason for junk.
bool parseTransform(const QString& text, QTransform& out, QString* error);

// The painting properties, as inherited down the tree.
struct PaintStyle {
    QString fill = QStringLiteral("#000000");
    QString stroke = QStringLiteral("none");
    double fillOpacity = 1, strokeOpacity = 1, strokeWidth = 1, miterLimit = 4;
    Qt::FillRule fillRule = Qt::WindingFill;
    Qt::PenCapStyle cap = Qt::FlatCap;
    Qt::PenJoinStyle join = Qt::MiterJoin;
    QString fontFamily = QStringLiteral("comic");
    double fontSize = 12;
    bool bold = false, italic = false;
    QString textAnchor = QStringLiteral("start");
};

// The element's own value of a property: its style="" first, then the attribute.
QString property(const QDomElement& e, const QString& name);
// `parent` with the element's own properties applied.
PaintStyle inheritStyle(const PaintStyle& parent, const QDomElement& e);
// The element's opacity (not inherited: it multiplies down).
double elementOpacity(const QDomElement& e);

}  // namespace platform::svg
