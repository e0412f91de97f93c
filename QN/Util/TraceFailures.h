#pragma once
// Runs a step and hands whatever it throws to QNLog.traceException, so the
// caller carries on with the state it had.
#include "QN/Util/QNLog.h"

#include <exception>

namespace QN {

template <typename Fn>
void traceFailures(Fn&& fn)
{
    try {
        fn();
    } catch (const std::exception& e) {
        QNLog::traceException(e);
    } catch (...) {
        QNLog::traceException(QStringLiteral("unknown exception"), QStringLiteral("(no stack trace)"));
    }
}

}  // namespace QN
