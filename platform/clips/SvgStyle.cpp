#include "platform/clips/SvgStyle.h"

#include "platform/clips/SvgPathData.h"

#include <QRegularExpression>
#include <QtMath>
#include <algorithm>

namespace platform::svg {

std::optional<double> parseLength(const QString& text, double percentBase)
{
    QString t = text.trimmed();
    double scale = 1;
    if (t.endsWith(u"px")) t.chop(2);
    else if (t.endsWith(u'%')) t.chop(1), scale = percentBase / 100.0;
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v)) return std::nullopt;
    return v * scale;
}

double lengthAttr(const QDomElement& e, const QString& name, double fallback, double percentBase)
{
    if (!e.hasAttribute(name)) return fallback;
    return parseLength(e.attribute(name), percentBase).value_or(fallback);
}

std::optional<QColor> parseColor(const QString& text)
{
    const QString t = text.trimmed();
    if (t.startsWith(u"rgb(") && t.endsWith(u')')) {
        const QStringList parts = t.mid(4, t.size() - 5).split(u',');
        if (parts.size() != 3) return std::nullopt;
        int v[3];
        for (int i = 0; i < 3; ++i) {
            const QString p = parts[i].trimmed();
            const auto n = parseLength(p, 255.0);
            if (!n) return std::nullopt;
            v[i] = std::clamp(static_cast<int>(std::lround(*n)), 0, 255);
        }
        return QColor(v[0], v[1], v[2]);
    }
    if (t == u"currentColor") return QColor(Qt::black);
    QColor c = QColor::fromString(t);
    if (!c.isValid()) return std::nullopt;
    return c;
}

bool parseTransform(const QString& text, QTransform& out, QString* error)
{
    static const QRegularExpression item(
        QStringLiteral("\\s*(matrix|translate|scale|rotate|skewX|skewY)\\s*\\(([^)]*)\\)\\s*,?"));
    QTransform result;
    int pos = 0;
    const QString t = text.trimmed();
    while (pos < t.size()) {
        const auto m =
            item.match(t, pos, QRegularExpression::NormalMatch, QRegularExpression::AnchorAtOffsetMatchOption);
        if (!m.hasMatch()) {
            if (error) *error = QStringLiteral("bad transform '%1'").arg(text);
            return false;
        }
        QList<double> a;
        if (!parseNumberList(m.captured(2), a)) {
            if (error) *error = QStringLiteral("bad transform numbers '%1'").arg(text);
            return false;
        }
        const QString op = m.captured(1);
        QTransform step;
        auto bad = [&] {
            if (error) *error = QStringLiteral("wrong number of values in '%1'").arg(m.captured(0).trimmed());
            return false;
        };
        if (op == u"matrix") {
            if (a.size() != 6) return bad();
            step = QTransform(a[0], a[1], a[2], a[3], a[4], a[5]);
        } else if (op == u"translate") {
            if (a.isEmpty() || a.size() > 2) return bad();
            step.translate(a[0], a.size() > 1 ? a[1] : 0);
        } else if (op == u"scale") {
            if (a.isEmpty() || a.size() > 2) return bad();
            step.scale(a[0], a.size() > 1 ? a[1] : a[0]);
        } else if (op == u"rotate") {
            if (a.size() != 1 && a.size() != 3) return bad();
            if (a.size() == 3) step.translate(a[1], a[2]);
            step.rotate(a[0]);
            if (a.size() == 3) step.translate(-a[1], -a[2]);
        } else if (op == u"skewX") {
            if (a.size() != 1) return bad();
            step.shear(std::tan(qDegreesToRadians(a[0])), 0);
        } else {
            if (a.size() != 1) return bad();
            step.shear(0, std::tan(qDegreesToRadians(a[0])));
        }
        // The list applies right to left: the last item acts first.
        result = step * result;
        pos = m.capturedEnd();
    }
    out = result;
    return true;
}

QString property(const QDomElement& e, const QString& name)
{
    const QString style = e.attribute(QStringLiteral("style"));
    if (!style.isEmpty()) {
        for (const QString& decl : style.split(u';', Qt::SkipEmptyParts)) {
            const int colon = decl.indexOf(u':');
            if (colon > 0 && decl.left(colon).trimmed() == name) return decl.mid(colon + 1).trimmed();
        }
    }
    return e.attribute(name);
}

PaintStyle inheritStyle(const PaintStyle& parent, const QDomElement& e)
{
    PaintStyle s = parent;
    auto text = [&](const char* name, QString& target) {
        const QString v = property(e, QString::fromLatin1(name));
        if (!v.isEmpty() && v != u"inherit") target = v;
    };
    auto number = [&](const char* name, double& target) {
        const QString v = property(e, QString::fromLatin1(name));
        if (v.isEmpty()) return;
        if (auto n = parseLength(v)) target = *n;
    };
    text("fill", s.fill);
    text("stroke", s.stroke);
    number("fill-opacity", s.fillOpacity);
    number("stroke-opacity", s.strokeOpacity);
    number("stroke-width", s.strokeWidth);
    number("stroke-miterlimit", s.miterLimit);
    number("font-size", s.fontSize);
    text("font-family", s.fontFamily);
    text("text-anchor", s.textAnchor);
    const QString rule = property(e, QStringLiteral("fill-rule"));
    if (rule == u"evenodd") s.fillRule = Qt::OddEvenFill;
    else if (rule == u"nonzero") s.fillRule = Qt::WindingFill;
    const QString cap = property(e, QStringLiteral("stroke-linecap"));
    if (cap == u"round") s.cap = Qt::RoundCap;
    else if (cap == u"square") s.cap = Qt::SquareCap;
    else if (cap == u"butt") s.cap = Qt::FlatCap;
    const QString join = property(e, QStringLiteral("stroke-linejoin"));
    if (join == u"round") s.join = Qt::RoundJoin;
    else if (join == u"bevel") s.join = Qt::BevelJoin;
    else if (join == u"miter") s.join = Qt::MiterJoin;
    const QString weight = property(e, QStringLiteral("font-weight"));
    if (!weight.isEmpty()) s.bold = weight == u"bold" || weight == u"bolder" || weight.toInt() >= 600;
    const QString fontStyle = property(e, QStringLiteral("font-style"));
    if (!fontStyle.isEmpty()) s.italic = fontStyle == u"italic" || fontStyle == u"oblique";
    s.fillOpacity = std::clamp(s.fillOpacity, 0.0, 1.0);
    s.strokeOpacity = std::clamp(s.strokeOpacity, 0.0, 1.0);
    return s;
}

double elementOpacity(const QDomElement& e)
{
    const QString v = property(e, QStringLiteral("opacity"));
    if (v.isEmpty()) return 1;
    return std::clamp(parseLength(v).value_or(1.0), 0.0, 1.0);
}

}  // namespace platform::svg
