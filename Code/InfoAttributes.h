#pragma once
// The attribute set a record writes itself into and reads itself from, with
// the value forms of the app's XML files:
// - text as it stands (escaping belongs to the file printer), an unset text
//   as "null";
// - booleans "true" / "false", read true only for exactly "true";
// - numbers in the shortest text that reads back exactly, read with white
//   space ignored, empty or absent giving 0 and anything else NaN; a field
//   that must hold a finite number reads NaN and the infinities as its
//   default instead (logged), and never writes them.
#include <QDomElement>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace Code {

class AttributeList {
public:
    using Entry = std::pair<QString, QString>;

    AttributeList() = default;
    AttributeList(std::initializer_list<Entry> entries);
    // The element's attributes (order is not kept by the DOM).
    static AttributeList fromElement(const QDomElement& element);

    // Replaces the value in place when the name is there, else appends.
    void set(const QString& name, const QString& value);
    bool contains(const QString& name) const;
    std::optional<QString> value(const QString& name) const;
    const std::vector<Entry>& entries() const { return entries_; }
    bool operator==(const AttributeList&) const = default;

private:
    std::vector<Entry> entries_;
};

namespace AttributeForm {

QString boolText(bool v);
QString numberText(double v);
QString textOrNull(const std::optional<QString>& v);

// Absent gives the empty text.
QString readText(const AttributeList& attrs, const QString& name);
bool readBool(const AttributeList& attrs, const QString& name);
double readNumber(const AttributeList& attrs, const QString& name);
// The number `text` gives, when finite; else `fallback`, with one log line
// naming `what` and the text.
double finiteNumber(const QString& text, double fallback, const QString& what);
// readNumber for a field that must be finite (absent still gives 0).
double readFiniteNumber(const AttributeList& attrs, const QString& name, double fallback, const QString& record);
// A finite number's text; a non-finite one is logged (naming `what`) and
// written as `fallback`.
QString finiteNumberText(double v, double fallback, const QString& what);
// A number taken as an unsigned 32-bit whole number: fraction dropped,
// wrapped modulo 2^32, NaN and the infinities give 0.
quint32 toUint32(double v);

}  // namespace AttributeForm

}  // namespace Code
