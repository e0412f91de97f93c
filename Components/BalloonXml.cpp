// The balloon's part of the scene file: the `infoballoon` element that the
// scene makes and places; the balloon writes its attributes and its `testo`
// child, and reads them back.
#include "Code/InfoAttributes.h"
#include "Code/XmlElement.h"
#include "Components/BalloonCtrl.h"
#include "Components/BalloonText.h"
#include "QN/Util/QNLog.h"

#include <QDomElement>
#include <cmath>
#include <limits>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("BalloonCtrl");
const QString kTipo = QStringLiteral("tipoBallon");
const QString kSize = QStringLiteral("sizeText");
const QString kTipX = QStringLiteral("origPointX");
const QString kTipY = QStringLiteral("origPointY");
const QString kTesto = QStringLiteral("testo");

// An attribute as a number: absent or empty gives 0; text that is no number
// is logged and gives 0 as well, so one bad value never breaks the balloon.
double readNumber(const Code::AttributeList& attrs, const QString& name)
{
    const double v = Code::AttributeForm::readNumber(attrs, name);
    if (std::isfinite(v)) return v;
    QN::QNLog::Log(QStringLiteral("Balloon attribute %1=\"%2\" is not a number: read as 0")
                       .arg(name, Code::AttributeForm::readText(attrs, name)),
                   QN::QNLog::ALARM, kGroup);
    return 0;
}

// An attribute as a whole number, the fraction dropped.
int readInt(const Code::AttributeList& attrs, const QString& name)
{
    const double v = std::trunc(readNumber(attrs, name));
    constexpr double lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
    return static_cast<int>(v < lo ? lo : v > hi ? hi : v);
}

}  // namespace

void BalloonCtrl::SaveToXML(Code::XmlElement& x) const
{
    x.setAttribute(kTipo, QString::number(tipoBallon));
    x.setAttribute(kSize, QString::number(sizeText));
    x.setAttribute(kTipX, Code::AttributeForm::numberText(puntoOrigine_.x()));
    x.setAttribute(kTipY, Code::AttributeForm::numberText(puntoOrigine_.y()));
    x.appendChild(kTesto).setText(testo);
}

void BalloonCtrl::LoadFromXML(const QDomElement& x)
{
    const Code::AttributeList attrs = Code::AttributeList::fromElement(x);
    const BalloonText::Accepted text = BalloonText::accept(x.firstChildElement(kTesto).text());
    if (text.changed())
        QN::QNLog::Log(QStringLiteral("Balloon text of the file: ") + BalloonText::describeChange(text),
                       QN::QNLog::ALARM, kGroup);
    testo = text.text;
    tipoBallon = readInt(attrs, kTipo);
    sizeText = std::max(readInt(attrs, kSize), 1);
    setPuntoOrigine(QPointF(readNumber(attrs, kTipX), readNumber(attrs, kTipY)));
}

}  // namespace Components
