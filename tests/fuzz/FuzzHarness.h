#pragma once
// What every fuzz target of the app's readers starts from: one offscreen
// application, the app's own process set-up (paths, fonts, puppet classes)
// on a private folder with the shipped assets as its application folder, a
// silent log, and a helper that writes an input as a file. A finding is an
// abort with the reason on stderr (libFuzzer keeps the input).
// Built only by scripts/fuzz.sh (VORLANI_FUZZ_TARGET).
#include "Components/AppStartup.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace fuzz {

[[noreturn]] inline void fail(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

class Harness {
public:
    explicit Harness(const char* name)
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char* argv[] = {const_cast<char*>(name), nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
        QDir().mkpath(dir_.filePath(QStringLiteral("app")));
        QFile::link(QString::fromUtf8(VORLANI_SOURCE_DIR "/assets"), dir_.filePath(QStringLiteral("app/assets")));
        Components::AppStartup::prepareProcess({QString::fromLatin1(name),
                                          QStringLiteral("--app-dir=") + dir_.filePath(QStringLiteral("app")),
                                          QStringLiteral("--storage-dir=") + dir_.filePath(QStringLiteral("storage")),
                                          QStringLiteral("--documents-dir=") + dir_.filePath(QStringLiteral("documents"))});
        QN::QNLog::setOutputSink([](const QString&) {});
        platform::setDiagnosticSink([](const QString&) {});
        QDir().mkpath(platform::AppPaths::storageDir());
    }

    // Writes the input to `path`, making its folder.
    static void write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) fail("cannot write the input file");
        f.write(bytes);
    }

    QString path(const QString& relative) const { return dir_.filePath(relative); }

private:
    QTemporaryDir dir_;
    std::unique_ptr<QApplication> app_;
};

inline QByteArray bytesOf(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
}

}  // namespace fuzz
