#pragma once
// What the asset tools that draw with the engine do first: the offscreen
// platform (no window), failures reported on stderr, the source tree as the
// application folder; and their "--name value" options.
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"

#include <QGuiApplication>
#include <QStringList>
#include <QTextStream>

namespace tools {

inline void prepareOffscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
}

// Call with the application made (after prepareOffscreen).
inline void prepareEngine()
{
    platform::setDiagnosticSink([](const QString& message) { QTextStream(stderr) << message << "\n"; });
    platform::AppPaths::setAppDir(QStringLiteral(VORLANI_SOURCE_DIR));
}

inline QString argValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const int i = args.indexOf(name);
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : fallback;
}

}  // namespace tools
