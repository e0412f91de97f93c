// libFuzzer target: arbitrary bytes as a scene file and as the files the
// catalogue reads (custom puppet records, gallery scene entries). Each input
// first goes through the catalogue's readers, then is written to
// a scene file in a private app storage and loaded, frames and the clock
// pumped until the load completes (within a bound). Loading must always end,
// never crash, and write nothing anywhere.
// Built only by scripts/fuzz.sh (VORLANI_FUZZ_TARGET); the test build compiles it to nothing.
#ifdef VORLANI_FUZZ_TARGET

#include "Code/Core.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/LibreriaRecords.h"
#include "Code/Scena.h"
#include "Code/FakeScreenHost.h"
#include "Code/ScenaTestItems.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

struct Harness {
    Harness()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "scene_loader_fuzz";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QGuiApplication>(argc, argv);
        platform::AppPaths::setStorageDir(storage.filePath(QStringLiteral("storage")));
        platform::AppPaths::setDocumentsDir(storage.filePath(QStringLiteral("documents")));
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        QN::QNLog::setOutputSink([](const QString&) {});
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        core = std::make_unique<Code::Core>(host, hooks);
        platform::Runtime::instance().advanceFrames(1);
        scena = std::make_shared<Code::Scena>();
        scena->setPuppetFactory([](const std::shared_ptr<Code::InfoPuppet>& info) -> std::shared_ptr<platform::DisplayObject> {
            // Rig classes the file names at random: some report, some never do, some do not exist.
            const uint h = qHash(info->className.value_or(QString()));
            if (h % 7 == 0) throw platform::Error(QStringLiteral("No rig class"));
            if (h % 5 == 0) return std::make_shared<SilentPuppet>(0xFF0000, QRectF(0, 0, 10, 10));
            return std::make_shared<FakePuppet>(0xFF0000, QRectF(0, 0, 10, 10));
        });
        scena->setBalloonFactory([] { return std::make_shared<FakeBalloon>(0x00FF00, QRectF(0, 0, 10, 10)); });
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("scene")));
    }

    class SilentPuppet : public FakePuppet {
    public:
        using FakePuppet::FakePuppet;
        void loadPuppet() override {}
    };

    // Every file below the temporary folder, with its size: nothing may change.
    QStringList snapshot() const
    {
        QStringList files;
        QDirIterator it(storage.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files << it.filePath() + QLatin1Char(':') + QString::number(it.fileInfo().size());
        }
        files.sort();
        return files;
    }

    QTemporaryDir storage;
    std::unique_ptr<QGuiApplication> app;
    FakeScreenHost host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<Code::Scena> scena;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness h;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    QString why;
    Code::LibreriaRecords::customPuppetFromXml(bytes, why);
    Code::LibreriaRecords::sceneFromXml(QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D.xml"), bytes, why);
    const QString path = platform::AppPaths::inStorage(QStringLiteral("scene/FUZZ.xml"));
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    }
    const QStringList before = h.snapshot();

    h.scena->NewScena();
    bool done = false;
    h.scena->LoadFromFile(QStringLiteral("FUZZ"), [&] { done = true; });
    platform::Runtime& rt = platform::Runtime::instance();
    for (int i = 0; i < 100 && !done; ++i) rt.advanceTime(20);  // past the 1000 ms safety timer
    rt.advanceFrames(2);
    if (!done) {
        std::fprintf(stderr, "the load did not complete\n");
        std::abort();
    }
    if (h.snapshot() != before) {
        std::fprintf(stderr, "loading changed a file\n");
        std::abort();
    }
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
