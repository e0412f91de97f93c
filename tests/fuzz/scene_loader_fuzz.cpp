// libFuzzer target: arbitrary bytes as a scene file in a private app
// storage, loaded with the real puppet items (clips and rigs), balloons
// (text fitting) and object items (clips from the objects folder), frames
// and the clock pumped until the load completes (within a bound).
// Loading must always end, never crash and write nothing; what it loaded
// must print as a document that reads back (no save can write a file that
// does not load). scripts/fuzz.sh runs it with a time limit per input and a
// memory limit, so a file that makes a reader slow or greedy is a finding.
// The other readers of outside files have targets of their own beside it.
// Built only by scripts/fuzz.sh (VORLANI_FUZZ_TARGET); the test build compiles it to nothing.
#ifdef VORLANI_FUZZ_TARGET

#include "Code/Core.h"
#include "Code/FileLimits.h"
#include "Code/Scena.h"
#include "Code/XmlElement.h"
#include "Components/AppStartup.h"
#include "FuzzHarness.h"
#include "platform/Runtime.h"
#include "platform/xml/BoundedXml.h"
#include "support/FixedScreenHost.h"

#include <QDirIterator>

namespace {

const QString kGuid = QStringLiteral("3CCAAFD0-6B39-B6B1-EF0E-C80C0207301D");

struct SceneHarness {
    SceneHarness() : base("scene_loader_fuzz")
    {
        // The app's own start-up: real catalogue, puppet and balloon items.
        core = std::make_unique<Code::Core>(host, Components::AppStartup::hooks({.installSampleScenes = false,
                                                                            .desktopIcons = false}));
        platform::Runtime::instance().advanceFrames(2);
        if (Code::Core::scene().empty()) fuzz::fail("start-up made no scene");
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

    fuzz::Harness base;
    Code::FixedScreenHost host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<Code::Scena> scena;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SceneHarness& h = *new SceneHarness;  // never destroyed: Qt is gone by the time statics are
    platform::Runtime& rt = platform::Runtime::instance();

    fuzz::Harness::write(platform::AppPaths::inStorage(QStringLiteral("scene/") + kGuid + QStringLiteral(".xml")),
                         fuzz::bytesOf(data, size));
    const QStringList before = h.snapshot();
    h.scena->NewScena();
    bool done = false;
    h.scena->LoadFromFile(kGuid, [&] { done = true; });
    for (int i = 0; i < 100 && !done; ++i) rt.advanceTime(20);  // past the 1000 ms safety timer
    rt.advanceFrames(2);
    if (!done) fuzz::fail("the load did not complete");
    if (h.snapshot() != before) fuzz::fail("loading changed a file");

    Code::XmlElement root(QStringLiteral("scena"));
    try {
        h.scena->SaveState(root);
    } catch (const platform::Error&) {
        return 0;  // a scene that refuses to save says so; it writes nothing
    }
    if (!platform::readBoundedXml(root.printDocument(), Code::FileLimits::kSceneXml).ok())
        fuzz::fail("what was loaded prints as a file that does not load");
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
