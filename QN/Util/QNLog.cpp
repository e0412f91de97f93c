/*
 * Turns each log entry into one text line for the output sink, or for stderr when none is set, and
 * then passes the entry's separate parts to the registered callbacks in the order they were added.
 * Both forms of traceException end in Log, so exceptions reach the same output and the same
 * callbacks as ordinary entries. The sink and the callback list are shared by the whole process
 * and are built on first use, so registering does not depend on the order in which static objects
 * start.
 */
#include "QN/Util/QNLog.h"

#include "platform/Diagnostics.h"

#include <algorithm>
#include <cstdio>
#include <typeinfo>

namespace QN {
namespace {
std::vector<QNLog::CallbackRef>& callbacks()
{
    static std::vector<QNLog::CallbackRef> list;
    return list;
}

QNLog::OutputSink& sink()
{
    static QNLog::OutputSink s;
    return s;
}
}  // namespace

void QNLog::writeLine(const QString& line)
{
    if (sink()) {
        sink()(line);
        return;
    }
    std::fprintf(stderr, "%s\n", line.toUtf8().constData());
    std::fflush(stderr);
}

void QNLog::Log(const QString& messaggio, const QString& tipo, const QString& gruppo)
{
    writeLine(messaggio + QStringLiteral(" type: ") + tipo + QStringLiteral(" Gruppo: ") + gruppo);
    // A copy, so a callback that logs or registers cannot disturb the walk.
    const std::vector<CallbackRef> list = callbacks();
    for (const auto& cb : list) {
        try {
            (*cb)(messaggio, tipo, gruppo);
        } catch (const std::exception& e) {
            // Written straight to the output: going through Log again would call the failing
            // callback once more, without end.
            writeLine(QStringLiteral("QNLog error ") + QString::fromUtf8(e.what()));
        } catch (...) {
            writeLine(QStringLiteral("QNLog error unknown exception"));
        }
    }
}

void QNLog::traceException(const std::exception& err, const QString& gruppo)
{
    // C++ keeps no stack trace; the engine's own errors carry the place where
    // they were raised, anything else names its type.
    QString message = QString::fromUtf8(err.what());
    QString stack;
    if (const auto* e = dynamic_cast<const platform::Error*>(&err)) {
        message = e->message();
        stack = e->context().isEmpty() ? QStringLiteral("(no stack trace)") : e->context();
    } else {
        // typeid on the reference gives the thrown object's own type, not std::exception; how the
        // name is spelled depends on the compiler.
        stack = QStringLiteral("(no stack trace: ") + QString::fromUtf8(typeid(err).name()) + QLatin1Char(')');
    }
    traceException(message, stack, gruppo);
}

void QNLog::traceException(const QString& message, const QString& stackTrace, const QString& gruppo)
{
    Log(message + QStringLiteral(" Stack trace: ") + stackTrace, EXCEPTION, gruppo);
}

void QNLog::AddCallback(const CallbackRef& f)
{
    // Log dereferences each entry without a check, so a null reference must not get into the list.
    if (!f) return;
    auto& list = callbacks();
    if (std::find(list.begin(), list.end(), f) != list.end()) return;
    list.push_back(f);
}

void QNLog::setOutputSink(OutputSink s) { sink() = std::move(s); }

void QNLog::clearCallbacks() { callbacks().clear(); }

}  // namespace QN
