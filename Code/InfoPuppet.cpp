/*
 * Saves and loads a puppet's record and announces changes of its custom flag. Both directions pass
 * numbers through a finite check with a default per field, 1 for scales and 0 for the rest, so the
 * defaults in the two methods must stay in step. Loading sets the flag through its setter, so it
 * can notify listeners.
 */
#include "Code/InfoPuppet.h"

#include "Code/InfoLoadGuard.h"

namespace Code {

using namespace AttributeForm;

void InfoPuppet::setCustom(bool value)
{
    if (value == custom_) return;
    custom_ = value;
    // The flag holds its new value before listeners run. Since equal values have returned above,
    // the old one is simply the opposite.
    notifyPropertyChange(CUSTOM, !value, value);
}

void InfoPuppet::SaveToXML(AttributeList& e) const
{
    // A number that is not finite never reaches a file: its default does.
    const auto number = [](double v, double fallback, const char* name) {
        return finiteNumberText(v, fallback, QStringLiteral("InfoPuppet.") + QLatin1String(name));
    };
    // CUSTOM names both the attribute and the observed property, so changing its text affects
    // saved files as well as listeners.
    e.set(CUSTOM, boolText(custom_));
    e.set(QStringLiteral("guid"), guid);
    e.set(QStringLiteral("time"), number(time, 0, "time"));
    e.set(QStringLiteral("nome"), textOrNull(nome));
    e.set(QStringLiteral("categoria"), textOrNull(categoria));
    e.set(QStringLiteral("fileMiniatura"), textOrNull(fileMiniatura));
    e.set(QStringLiteral("className"), textOrNull(className));
    e.set(QStringLiteral("TestaFile"), TestaFile);
    e.set(QStringLiteral("testaShiftX"), number(testaShiftX, 0, "testaShiftX"));
    e.set(QStringLiteral("testaShiftY"), number(testaShiftY, 0, "testaShiftY"));
    e.set(QStringLiteral("testaScale"), number(testaScale, 1, "testaScale"));
    e.set(QStringLiteral("testaBtSetPosition"), boolText(testaBtSetPosition));
    e.set(QStringLiteral("testaBtPosX"), number(testaBtPosX, 0, "testaBtPosX"));
    e.set(QStringLiteral("testaBtPosY"), number(testaBtPosY, 0, "testaBtPosY"));
    e.set(QStringLiteral("testaBtScale"), number(testaBtScale, 1, "testaBtScale"));
}

void InfoPuppet::LoadFromXML(const AttributeList& e)
{
    // Junk, NaN or an infinity reads as the field's default, logged; an
    // absent number reads 0, as ever.
    const auto number = [&e](const char* name, double fallback) {
        return readFiniteNumber(e, QLatin1String(name), fallback, QStringLiteral("InfoPuppet"));
    };
    // Any notice goes out here, before the fields below are read, so a listener called now still
    // finds their earlier values.
    setCustom(readBool(e, CUSTOM));
    guid = readText(e, QStringLiteral("guid"));
    time = number("time", 0);
    // These four optional texts are set after a load: an absent attribute gives an empty text, and
    // "null" stays that word.
    nome = readText(e, QStringLiteral("nome"));
    categoria = readText(e, QStringLiteral("categoria"));
    fileMiniatura = readText(e, QStringLiteral("fileMiniatura"));
    className = readText(e, QStringLiteral("className"));
    TestaFile = readText(e, QStringLiteral("TestaFile"));
    testaShiftX = number("testaShiftX", 0);
    testaShiftY = number("testaShiftY", 0);
    testaScale = number("testaScale", 1);
    // Older files have no face placement: it keeps its values then.
    if (e.contains(QStringLiteral("testaBtSetPosition"))) {
        // Once the flag attribute is present, even as "false", all four fields are overwritten; a
        // missing testaBtScale then reads 0, not 1.
        testaBtSetPosition = readBool(e, QStringLiteral("testaBtSetPosition"));
        testaBtPosX = number("testaBtPosX", 0);
        testaBtPosY = number("testaBtPosY", 0);
        testaBtScale = number("testaBtScale", 1);
    }
}

void InfoPuppet::LoadFromXML(const QDomElement& element)
{
    if (elementIsMissing(element, "InfoPuppet")) return;
    LoadFromXML(AttributeList::fromElement(element));
}

}  // namespace Code
