/*
 * Keeps a record's attributes as an ordered list of name and text pairs, and converts values to
 * and from that text. Records fill the list through set() and read it back through the read
 * functions, which look a name up with value() and then convert. The finite variants add a check
 * on top, so NaN and the infinities are replaced and logged in both directions.
 */
#include "Code/InfoAttributes.h"

#include "QN/Util/QNLog.h"
#include "platform/EcmaNumber.h"

#include <QDomNamedNodeMap>
#include <algorithm>
#include <cmath>

namespace Code {

AttributeList::AttributeList(std::initializer_list<Entry> entries)
{
    // Going through set() keeps names unique: a repeated name takes the later value but stays at
    // its first place.
    for (const Entry& e : entries) set(e.first, e.second);
}

AttributeList AttributeList::fromElement(const QDomElement& element)
{
    AttributeList list;
    const QDomNamedNodeMap attrs = element.attributes();
    for (int i = 0; i < attrs.count(); ++i) {
        const QDomAttr attr = attrs.item(i).toAttr();
        list.set(attr.name(), attr.value());
    }
    return list;
}

void AttributeList::set(const QString& name, const QString& value)
{
    auto it = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == name; });
    if (it != entries_.end()) it->second = value;
    else entries_.emplace_back(name, value);
}

bool AttributeList::contains(const QString& name) const { return value(name).has_value(); }

std::optional<QString> AttributeList::value(const QString& name) const
{
    for (const Entry& e : entries_)
        if (e.first == name) return e.second;
    return std::nullopt;
}

namespace AttributeForm {

QString boolText(bool v) { return v ? QStringLiteral("true") : QStringLiteral("false"); }
QString numberText(double v) { return platform::EcmaNumber::toString(v); }
QString textOrNull(const std::optional<QString>& v) { return v ? *v : QStringLiteral("null"); }

QString readText(const AttributeList& attrs, const QString& name) { return attrs.value(name).value_or(QString()); }

// An absent attribute compares unequal to the text, so it reads false, as do "True" and "1".
bool readBool(const AttributeList& attrs, const QString& name) { return attrs.value(name) == QStringLiteral("true"); }

double readNumber(const AttributeList& attrs, const QString& name)
{
    const std::optional<QString> text = attrs.value(name);
    return text ? platform::EcmaNumber::toNumber(*text) : 0.0;
}

double finiteNumber(const QString& text, double fallback, const QString& what)
{
    const double v = platform::EcmaNumber::toNumber(text);
    if (std::isfinite(v)) return v;
    // The three texts are filled in by one arg() call, so a "%1" inside the file's text is not
    // expanded. The text is cut to 64 characters to keep the log line short.
    QN::QNLog::Log(
        QStringLiteral("%1 \"%2\" is not a number; read as %3").arg(what, text.left(64), numberText(fallback)),
        QN::QNLog::ALARM, QStringLiteral("Info"));
    return fallback;
}

double readFiniteNumber(const AttributeList& attrs, const QString& name, double fallback, const QString& record)
{
    const std::optional<QString> text = attrs.value(name);
    // The fallback covers only text that is present: with fallback 1, "abc" gives 1 but an absent
    // attribute gives 0.
    return text ? finiteNumber(*text, fallback, record + QLatin1Char('.') + name) : 0.0;
}

QString finiteNumberText(double v, double fallback, const QString& what)
{
    if (std::isfinite(v)) return numberText(v);
    QN::QNLog::Log(QStringLiteral("%1 is not a number; written as %2").arg(what, numberText(fallback)),
                   QN::QNLog::ALARM, QStringLiteral("Info"));
    return numberText(fallback);
}

quint32 toUint32(double v)
{
    if (!std::isfinite(v)) return 0;
    // fmod keeps the sign of its first operand, so a negative value needs one more 2^32 before the
    // cast: -1 becomes 4294967295, and 4294967298 becomes 2.
    double whole = std::fmod(std::trunc(v), 4294967296.0);
    if (whole < 0) whole += 4294967296.0;
    return static_cast<quint32>(whole);
}

}  // namespace AttributeForm

}  // namespace Code
