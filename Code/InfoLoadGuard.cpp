/*
 * Returns true for the missing case, so a record's reader can leave before it changes any field.
 */
#include "Code/InfoLoadGuard.h"

#include "QN/Util/QNLog.h"

namespace Code {

bool elementIsMissing(const QDomElement& element, const char* recordName)
{
    if (!element.isNull()) return false;
    QN::QNLog::Log(
        QStringLiteral("%1: no element to read from; the record keeps its values").arg(QLatin1String(recordName)),
        QN::QNLog::ERRORE, QStringLiteral("Info"));
    return true;
}

}  // namespace Code
