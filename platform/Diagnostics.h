#pragma once
// Error reporting for the platform layer. The layer sits below the logging
// library, so it reports through a replaceable sink; start-up points the sink
// at the app's log.
#include <QString>
#include <functional>
#include <stdexcept>
#include <type_traits>

namespace platform {

using DiagnosticSink = std::function<void(const QString& message)>;

// Replaces the sink (an empty function restores the default, stderr).
void setDiagnosticSink(DiagnosticSink sink);
// Reports an error that the layer caught and survived.
void reportError(const QString& message);

// Runs `fn`; whatever it throws is reported as "<what> failed: <message>"
// and swallowed, so the caller (a dispatch, the frame loop) carries on.
// `what` is a text, or a function giving it, called only on a failure (so a
// hot path pays nothing for the name).
template <typename What, typename Fn>
void runReportingFailures(const What& what, Fn&& fn);

// The exception the layer and the engine throw for their own failures.
// `context` stands in for a stack trace: where the failure was detected.
class Error : public std::runtime_error {
public:
    explicit Error(const QString& message, const QString& context = {});
    QString message() const { return message_; }
    QString context() const { return context_; }

private:
    QString message_;
    QString context_;
};

template <typename What, typename Fn>
void runReportingFailures(const What& what, Fn&& fn)
{
    const auto name = [&]() -> QString {
        if constexpr (std::is_invocable_v<const What&>) return what();
        else return what;
    };
    try {
        fn();
    } catch (const Error& e) {
        reportError(name() + QStringLiteral(" failed: ") + e.message());
    } catch (const std::exception& e) {
        reportError(name() + QStringLiteral(" failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(name() + QStringLiteral(" failed"));
    }
}

}  // namespace platform
