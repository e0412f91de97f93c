/*
 * Holds the one process-wide sink that error reports go to, with stderr as the fallback, and
 * builds the layer's exception.
 */
#include "platform/Diagnostics.h"

#include <cstdio>

namespace platform {
namespace {
// Built on first use, so a report during static initialization works.
DiagnosticSink& sink()
{
    static DiagnosticSink s;
    return s;
}
}  // namespace

void setDiagnosticSink(DiagnosticSink s) { sink() = std::move(s); }

void reportError(const QString& message)
{
    if (sink()) {
        sink()(message);
        return;
    }
    std::fprintf(stderr, "%s\n", message.toUtf8().constData());
    std::fflush(stderr);
}

Error::Error(const QString& message, const QString& context)
    : std::runtime_error(message.toStdString()), message_(message), context_(context)
{
}

}  // namespace platform
