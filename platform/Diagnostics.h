#pragma once
// Error reporting for the platform layer. The layer sits below the logging
// library, so it reports through a replaceable sink; start-up points the sink
// at the app's log.
#include <QString>
#include <functional>
#include <stdexcept>

namespace platform {

using DiagnosticSink = std::function<void(const QString& message)>;

// Replaces the sink (an empty function restores the default, stderr).
void setDiagnosticSink(DiagnosticSink sink);
// Reports an error that the layer caught and survived.
void reportError(const QString& message);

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

}  // namespace platform
