// libFuzzer target: arbitrary bytes as every file the app reads from outside,
// through the real readers and the real items:
//   - the catalogue's readers: a custom puppet record, a gallery entry (the
//     whole file and its head, as the listing reads it);
//   - the message catalogue, loaded as the app loads it, then asked for a text;
//   - a scene file in a private app storage, loaded with the real puppet
//     items (clips and rigs), balloons (text fitting) and object items
//     (clips from the objects folder), frames and the clock pumped until the
//     load completes (within a bound).
// Loading must always end, never crash and write nothing; what it loaded
// must print as a document that reads back (no save can write a file that
// does not load). scripts/fuzz.sh runs it with a time limit per input and a
// memory limit, so a file that makes a reader slow or greedy is a finding.
// Built only by scripts/fuzz.sh (VORLANI_FUZZ_TARGET); the test build compiles it to nothing.
#ifdef VORLANI_FUZZ_TARGET

#include "Code/AppStartup.h"
#include "Code/Core.h"
#include "Code/FileLimits.h"
#include "Code/LibreriaRecords.h"
#include "Code/Scena.h"
#include "Code/XmlElement.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/xml/BoundedXml.h"
#include "support/FixedScreenHost.h"

#include <QApplication>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

namespace {

const QString kGuid = QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D");

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    std::abort();
}

struct Harness {
    Harness()
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "scene_loader_fuzz";
        static char* argv[] = {name, nullptr};
        app = std::make_unique<QApplication>(argc, argv);
        // The application folder: the shipped assets, and a catalogue file
        // each input replaces.
        QDir().mkpath(dir.filePath(QStringLiteral("app")));
        QFile::link(QString::fromUtf8(VORLANI_SOURCE_DIR "/assets"), dir.filePath(QStringLiteral("app/assets")));
        // The app's own start-up: real catalogue, puppet and balloon items.
        Code::AppStartup::prepareProcess({QString::fromLatin1(name),
                                          QStringLiteral("--app-dir=") + dir.filePath(QStringLiteral("app")),
                                          QStringLiteral("--storage-dir=") + dir.filePath(QStringLiteral("storage")),
                                          QStringLiteral("--documents-dir=") + dir.filePath(QStringLiteral("documents"))});
        QN::QNLog::setOutputSink([](const QString&) {});
        core = std::make_unique<Code::Core>(host, Code::AppStartup::hooks({.installSampleScenes = false,
                                                                            .desktopIcons = false}));
        platform::Runtime::instance().advanceFrames(2);
        if (Code::Core::scene().empty()) fail("start-up made no scene");
        scena = Code::Core::scene().front();
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("scene")));
    }

    // Every file of the storage, with its size: loading may change none.
    QStringList snapshot() const
    {
        QStringList files;
        QDirIterator it(platform::AppPaths::storageDir(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            files << it.filePath() + QLatin1Char(':') + QString::number(it.fileInfo().size());
        }
        files.sort();
        return files;
    }

    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly)) std::abort();
        f.write(bytes);
    }

    QTemporaryDir dir;
    std::unique_ptr<QApplication> app;
    Code::FixedScreenHost host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<Code::Scena> scena;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Harness& h = *new Harness;  // never destroyed: Qt is gone by the time statics are
    platform::Runtime& rt = platform::Runtime::instance();
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));

    QString why;
    Code::LibreriaRecords::customPuppetFromXml(bytes, why);
    Code::LibreriaRecords::sceneFromXml(kGuid + QStringLiteral(".xml"), bytes, false, why);
    Code::LibreriaRecords::sceneFromXml(kGuid + QStringLiteral(".xml"), bytes.left(size / 2), true, why);

    Harness::write(platform::AppPaths::inAppDir(QStringLiteral("vorlani.QNLang.xml")), bytes);
    QN::ML::Init(QStringLiteral("vorlani"), QStringLiteral("en_uk"));
    rt.advanceFrames(1);
    QN::ML::Msg(53, QStringLiteral("Inserisci le tue parole qui..."));

    Harness::write(platform::AppPaths::inStorage(QStringLiteral("scene/") + kGuid + QStringLiteral(".xml")), bytes);
    const QStringList before = h.snapshot();
    h.scena->NewScena();
    bool done = false;
    h.scena->LoadFromFile(kGuid, [&] { done = true; });
    for (int i = 0; i < 100 && !done; ++i) rt.advanceTime(20);  // past the 1000 ms safety timer
    rt.advanceFrames(2);
    if (!done) fail("the load did not complete");
    if (h.snapshot() != before) fail("loading changed a file");

    Code::XmlElement root(QStringLiteral("scena"));
    try {
        h.scena->SaveState(root);
    } catch (const platform::Error&) {
        return 0;  // a scene that refuses to save says so; it writes nothing
    }
    if (!platform::readBoundedXml(root.printDocument(), Code::FileLimits::kSceneXml).ok())
        fail("what was loaded prints as a file that does not load");
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
