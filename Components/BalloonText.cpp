/*
 * Filters a text first and measures it second, so dropped characters never count towards the
 * limit, then words the resulting record for a log.
 */
#include "Components/BalloonText.h"

#include "platform/xml/XmlChars.h"

#include <QStringList>

namespace Components::BalloonText {

Accepted accept(const QString& text)
{
    Accepted a;
    a.text = platform::withXmlCharsOnly(text, &a.dropped);
    if (a.text.size() > kMaxLength) {
        a.text = platform::leftWhole(a.text, kMaxLength);
        a.cut = true;
    }
    return a;
}

QString describeChange(const Accepted& accepted)
{
    QStringList parts;
    if (accepted.dropped > 0) parts << QStringLiteral("%1 character(s) XML cannot hold left out").arg(accepted.dropped);
    if (accepted.cut) parts << QStringLiteral("cut to %1 characters").arg(kMaxLength);
    // An unchanged text gives an empty string, so ask changed() before logging.
    return parts.join(QStringLiteral("; "));
}

}  // namespace Components::BalloonText
