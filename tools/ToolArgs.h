#pragma once
// What the asset tools share at start-up: they run headless unless told
// otherwise, report platform errors on stderr, read the assets of the source
// tree, and take "--name value" options.
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Diagnostics.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <algorithm>

namespace tools {

// Call before the application object exists: the platform plugin is chosen then.
inline void prepareHeadlessTool()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::setDiagnosticSink([](const QString& message) { QTextStream(stderr) << message << "\n"; });
    platform::AppPaths::setAppDir(QStringLiteral(VORLANI_SOURCE_DIR));
}

// Storage and documents in `folder` (a temporary one), on an
// English-speaking computer: what the tools that run the engine draw shows
// the English texts.
inline void englishComputerStoringIn(const QString& folder)
{
    platform::AppPaths::setStorageDir(folder + QStringLiteral("/storage"));
    platform::AppPaths::setDocumentsDir(folder + QStringLiteral("/documents"));
    platform::DeviceProfile device = platform::DeviceProfile::current();
    device.osName = QStringLiteral("Linux");
    device.language = QStringLiteral("en");
    platform::DeviceProfile::setCurrent(device);
}

// The value after `name`, or `fallback` when the option is absent.
inline QString argValue(const QStringList& args, const QString& name, const QString& fallback)
{
    const int i = int(args.indexOf(name));
    return (i >= 0 && i + 1 < args.size()) ? args.at(i + 1) : fallback;
}

// A whole-number option, never below `least`.
inline int argInt(const QStringList& args, const QString& name, int fallback, int least)
{
    return std::max(least, argValue(args, name, QString::number(fallback)).toInt());
}

// The options every contact-sheet tool takes: --out DIR (default: the
// executable's folder, the build tree, so sheets are never committed by
// accident), --cell PX and --cols N.
struct SheetOptions {
    QString outDir;
    int cell;
    int cols;
};

inline SheetOptions sheetOptions(const QStringList& args, int defaultCell, int leastCell)
{
    return {argValue(args, QStringLiteral("--out"), QCoreApplication::applicationDirPath()),
            argInt(args, QStringLiteral("--cell"), defaultCell, leastCell),
            argInt(args, QStringLiteral("--cols"), 8, 1)};
}

}  // namespace tools
