#pragma once
// The app's log: one line per entry to the debug output, then every
// registered callback. All members are static.
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <vector>
#include "platform/TestAccess.h"

namespace QN {

class QNLog {
public:
    static inline const QString MESSAGE = QStringLiteral("Message");
    static inline const QString ALARM = QStringLiteral("Alarm");
    static inline const QString ERRORE = QStringLiteral("Error");
    static inline const QString DEBUG = QStringLiteral("Debug");
    static inline const QString TRACE = QStringLiteral("Trace");
    static inline const QString EXCEPTION = QStringLiteral("Exception");

    using Callback = std::function<void(const QString& messaggio, const QString& tipo, const QString& gruppo)>;
    // A callback is known by the object it is held in: adding the same one
    // twice keeps one entry.
    using CallbackRef = std::shared_ptr<const Callback>;
    using OutputSink = std::function<void(const QString& line)>;

    static void Log(const QString& messaggio, const QString& tipo = MESSAGE, const QString& gruppo = QString());
    static void traceException(const std::exception& err, const QString& gruppo = QString());
    // For a failure that is not a std::exception (catch (...)).
    static void traceException(const QString& message, const QString& stackTrace, const QString& gruppo = QString());
    static void AddCallback(const CallbackRef& f);

    // Where the debug output goes: stderr unless replaced (tests capture it).
    static void setOutputSink(OutputSink sink);

private:
    template <typename>
    friend struct ::harness::Access;
    static void clearCallbacks();
    static void writeLine(const QString& line);
};

}  // namespace QN
