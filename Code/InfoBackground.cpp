/*
 * Moves a background's fields to and from attributes. The element reader only checks for a null
 * element and hands the rest to the attribute reader, which overwrites each saved field.
 */
#include "Code/InfoBackground.h"

#include "Code/InfoLoadGuard.h"
#include "platform/EcmaNumber.h"

namespace Code {

using namespace AttributeForm;

// An own photo passes whatever its name; the first character counts only for built-in pictures.
bool InfoBackground::PermettiRiposizionamento() const { return custom || !nome.startsWith(QLatin1Char('1')); }

void InfoBackground::SaveToXML(AttributeList& e) const
{
    e.set(QStringLiteral("custom"), boolText(custom));
    e.set(QStringLiteral("nome"), nome);
    e.set(QStringLiteral("file"), file);
    e.set(QStringLiteral("fileMiniatura"), fileMiniatura);
    e.set(QStringLiteral("colore"), QString::number(colore));
}

void InfoBackground::LoadFromXML(const AttributeList& e)
{
    custom = readBool(e, QStringLiteral("custom"));
    nome = readText(e, QStringLiteral("nome"));
    file = readText(e, QStringLiteral("file"));
    fileMiniatura = readText(e, QStringLiteral("fileMiniatura"));
    const std::optional<QString> colour = e.value(QStringLiteral("colore"));
    // Present text goes through the number rules, so an empty one gives 0, black, and not white.
    // Written as decimal, red is "16711680".
    colore = colour ? toUint32(platform::EcmaNumber::toNumber(*colour)) : kWhite;
}

void InfoBackground::LoadFromXML(const QDomElement& element)
{
    if (elementIsMissing(element, "InfoBackground")) return;
    LoadFromXML(AttributeList::fromElement(element));
}

}  // namespace Code
