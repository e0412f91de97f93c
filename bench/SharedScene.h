/*
 * Starts a Core on a fixed screen host, fills its scene through the scene's own add calls, and
 * takes it all down again when the object goes out of scope. The constructor changes process-wide
 * state (the runtime, the app paths, Core's run state), so only one instance should be alive at a
 * time. A benchmark calls complete() before it measures, then takes snapshots through scena. After
 * starting a save it passes the log to reportedSuccess(), which runs the frames that let the
 * report arrive.
 */
#pragma once
// The scene the share benchmarks save: a 20-item picture on a 1536 x 2048
// pixel tablet (density 320) with a built-in background photo, 8 puppets,
// 8 objects and 4 balloons, laid out as a user shares it. It is Core's scene
// of the run (Core::scenaCorrente), in folders of its own.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Components/AppStartup.h"
#include "Components/BalloonCtrl.h"
#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/Runtime.h"
#include "support/DeviceFakes.h"
#include "support/FixedScreenHost.h"
#include "support/GlobalStateReset.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace benchscene {

// Read with the same index as kObjects by the constructor's loop, so both arrays need at least 8
// entries.
inline const char* const kPuppets[] = {"puppet_clown", "puppet_boy",   "puppet_baby",      "puppet_basket",
                                       "puppet_adamo", "puppet_base3", "puppet_burattina", "puppet_bodybuilder"};
inline const char* const kObjects[] = {"nature/tree", "animals/cat", "vehicles/car", "food/pizza",
                                       "props/crown", "effects/pow", "props/gift",   "nature/sun"};

class SharedScene {
public:
    SharedScene()
    {
        auto& rt = platform::Runtime::instance();
        rt.reset();
        // The paths are set before Core is built, so start-up already sees the source tree's
        // assets and the temporary folders.
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(folders_.filePath(QStringLiteral("storage")));
        platform::AppPaths::setDocumentsDir(folders_.filePath(QStringLiteral("documents")));
        platform::AppPaths::setPicturesDir(folders_.filePath(QStringLiteral("pictures")));
        testsupport::resetCoreRunState();
        Code::StartupHooks hooks;
        hooks.createScena = [] {
            auto s = Code::Scena::createForStartup();
            // The factories are in place before Core receives the scene, ahead of the first item
            // added.
            Components::AppStartup::setItemFactories(*s);
            return s;
        };
        core_ = std::make_unique<Code::Core>(host_, std::move(hooks));
        rt.advanceFrames(1);
        scena = Code::Core::scenaCorrente();
        auto background = std::make_shared<Code::InfoBackground>();
        background->nome = QStringLiteral("beach");
        background->file = QStringLiteral("assets/background/beach.jpg");
        scena->SetBackground(background);
        for (int i = 0; i < 8; ++i) {
            auto puppet = std::make_shared<Code::InfoPuppet>();
            puppet->className = QString::fromLatin1(kPuppets[i]);
            auto item = scena->AddPuppet(puppet);
            rt.advanceFrames(1);  // loaded and fitted
            // The row steps down and wraps every four puppets: i = 5 gives x = 700 and y = 540.
            std::dynamic_pointer_cast<platform::DisplayObject>(item)->setPosition(150 + 110 * i, 450 + 90 * (i % 4));
            auto object = std::make_shared<Code::InfoOggetto>();
            object->file = QStringLiteral("assets/objects/%1.svg").arg(QLatin1String(kObjects[i]));
            scena->AddObject(object)->setPosition(120 + 120 * i, 1150 + 60 * (i % 3));
            // Even indexes only, so i = 0, 2, 4 and 6 give the 4 balloons that bring 8 + 8 items
            // to the 20 complete() expects.
            if (i % 2 == 0) {
                auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(scena->AddBallon());
                if (balloon) {
                    balloon->testo = QStringLiteral("CHE BELLA GIORNATA AL MARE!");
                    balloon->aggiorna();
                    balloon->setPosition(200 + 230 * (i / 2), 180 + 40 * i);
                }
                scena->EditObjectEnd();
            }
        }
        rt.advanceFrames(3);  // the background and object clips arrive
        scena->setSelezione(nullptr);
    }
    ~SharedScene()
    {
        // Workers finish and their posted events are delivered while the scene and Core still
        // exist; later, a report could reach destroyed objects.
        platform::BackgroundWork::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        scena = nullptr;
        core_.reset();
        testsupport::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
    SharedScene(const SharedScene&) = delete;
    SharedScene& operator=(const SharedScene&) = delete;

    bool complete(benchmark::State& state) const
    {
        // SkipWithError returns nothing, so the comma operator supplies the false that tells the
        // caller to return.
        if (!scena || scena->container()->numChildren() != 20) return state.SkipWithError("not a 20-item scene"), false;
        if (!scena->backgroundPicture()) return state.SkipWithError("the background picture is missing"), false;
        return true;
    }

    Code::Scena* scena = nullptr;

private:
    // Declared first and so destroyed last: the folders are removed after the host and Core are
    // gone.
    QTemporaryDir folders_;
    Code::FixedScreenHost host_;
    std::unique_ptr<Code::Core> core_;
};

// Runs frames until the request has reported (a bounded wait on real work);
// false when it never did or failed.
inline bool reportedSuccess(const testsupport::ReportLog& log)
{
    for (int i = 0; i < 100 && log.count == 0; ++i) testsupport::settleBackgroundWork(1);
    // Exactly one report counts as success, so a second one fails the run even without an error
    // text.
    return log.count == 1 && log.error.isEmpty();
}

}  // namespace benchscene
