/*
 * Copies an object's four texts to and from attributes under matching names. The element reader
 * turns the element into an attribute list first, so both ways of loading share one set of rules.
 */
#include "Code/InfoOggetto.h"

#include "Code/InfoLoadGuard.h"

namespace Code {

using namespace AttributeForm;

void InfoOggetto::SaveToXML(AttributeList& element) const
{
    element.set(QStringLiteral("nome"), nome);
    element.set(QStringLiteral("categoria"), categoria);
    element.set(QStringLiteral("file"), file);
    element.set(QStringLiteral("fileMiniatura"), fileMiniatura);
}

void InfoOggetto::LoadFromXML(const AttributeList& element)
{
    // An absent attribute empties its field; no earlier value survives a load.
    nome = readText(element, QStringLiteral("nome"));
    categoria = readText(element, QStringLiteral("categoria"));
    file = readText(element, QStringLiteral("file"));
    fileMiniatura = readText(element, QStringLiteral("fileMiniatura"));
}

void InfoOggetto::LoadFromXML(const QDomElement& element)
{
    if (elementIsMissing(element, "InfoOggetto")) return;
    LoadFromXML(AttributeList::fromElement(element));
}

}  // namespace Code
