#include "Code/InfoPuppet.h"

#include "Code/InfoLoadGuard.h"

namespace Code {

using namespace AttributeForm;

void InfoPuppet::setCustom(bool value)
{
    if (value == custom_) return;
    custom_ = value;
    notifyPropertyChange(CUSTOM, !value, value);
}

void InfoPuppet::SaveToXML(AttributeList& e) const
{
    e.set(CUSTOM, boolText(custom_));
    e.set(QStringLiteral("guid"), guid);
    e.set(QStringLiteral("time"), numberText(time));
    e.set(QStringLiteral("nome"), textOrNull(nome));
    e.set(QStringLiteral("categoria"), textOrNull(categoria));
    e.set(QStringLiteral("fileMiniatura"), textOrNull(fileMiniatura));
    e.set(QStringLiteral("className"), textOrNull(className));
    e.set(QStringLiteral("TestaFile"), TestaFile);
    e.set(QStringLiteral("testaShiftX"), numberText(testaShiftX));
    e.set(QStringLiteral("testaShiftY"), numberText(testaShiftY));
    e.set(QStringLiteral("testaScale"), numberText(testaScale));
    e.set(QStringLiteral("testaBtSetPosition"), boolText(testaBtSetPosition));
    e.set(QStringLiteral("testaBtPosX"), numberText(testaBtPosX));
    e.set(QStringLiteral("testaBtPosY"), numberText(testaBtPosY));
    e.set(QStringLiteral("testaBtScale"), numberText(testaBtScale));
}

void InfoPuppet::LoadFromXML(const AttributeList& e)
{
    setCustom(readBool(e, CUSTOM));
    guid = readText(e, QStringLiteral("guid"));
    time = readNumber(e, QStringLiteral("time"));
    nome = readText(e, QStringLiteral("nome"));
    categoria = readText(e, QStringLiteral("categoria"));
    fileMiniatura = readText(e, QStringLiteral("fileMiniatura"));
    className = readText(e, QStringLiteral("className"));
    TestaFile = readText(e, QStringLiteral("TestaFile"));
    testaShiftX = readNumber(e, QStringLiteral("testaShiftX"));
    testaShiftY = readNumber(e, QStringLiteral("testaShiftY"));
    testaScale = readNumber(e, QStringLiteral("testaScale"));
    // Older files have no face placement: it keeps its values then.
    if (e.contains(QStringLiteral("testaBtSetPosition"))) {
        testaBtSetPosition = readBool(e, QStringLiteral("testaBtSetPosition"));
        testaBtPosX = readNumber(e, QStringLiteral("testaBtPosX"));
        testaBtPosY = readNumber(e, QStringLiteral("testaBtPosY"));
        testaBtScale = readNumber(e, QStringLiteral("testaBtScale"));
    }
}

void InfoPuppet::LoadFromXML(const QDomElement& element)
{
    if (elementIsMissing(element, "InfoPuppet")) return;
    LoadFromXML(AttributeList::fromElement(element));
}

}  // namespace Code
