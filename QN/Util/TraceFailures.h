#pragma once
// Runs a step and hands whatever it throws to QNLog.traceException, so the
// caller carries on with the state it had.
#include "QN/Util/QNLog.h"

#include <exception>

namespace QN {

// `what` names the step in the entry of a failure that is no std::exception.
template <typename Fn>
void traceFailures(Fn&& fn, const QString& gruppo = QString(), const QString& what = QString())
{
    try {
        fn();
    } catch (const std::exception& e) {
        QNLog::traceException(e, gruppo);
    } catch (...) {
        const QString message =
            what.isEmpty() ? QStringLiteral("unknown exception") : QStringLiteral("Unknown failure in %1").arg(what);
        QNLog::traceException(message, QStringLiteral("(no stack trace)"), gruppo);
    }
}

}  // namespace QN
