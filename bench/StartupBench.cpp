// Start-up of the engine on an offscreen stage: from nothing to the first
// frame that shows the scene (Core's start-up sequence with the real
// catalogue, resource library and scene, then one drawn frame). There is no
// splash in this path.
#include "Components/AppStartup.h"
#include "support/GlobalStateReset.h"
#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/Scena.h"
#include "Code/StageScreenHost.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

static void BM_StartupToFirstSceneFrame(benchmark::State& state)
{
    QN::QNLog::setOutputSink([](const QString&) {});
    auto& rt = platform::Runtime::instance();
    for (auto _ : state) {
        state.PauseTiming();
        QTemporaryDir storage;
        platform::AppPaths::setStorageDir(storage.path());
        rt.reset();
        testsupport::resetMessageCatalogue();
        state.ResumeTiming();

        auto stage = platform::Stage::create(1536, 2048);
        Code::StageScreenHost host(stage);
        {
            Code::Core core(host, Components::AppStartup::hooks());
            int frames = 0;
            while (!Code::Core::scenaCorrente() && frames++ < 600) rt.advanceFrames(1);
            Code::Scena* scena = Code::Core::scenaCorrente();
            if (!scena) {
                state.SkipWithError("start-up never made the scene");
                break;
            }
            stage->addChild(scena->shared_from_this());
            const QImage frame = platform::Renderer::snapshot(*stage);
            benchmark::DoNotOptimize(frame.constBits());
            state.PauseTiming();
            stage->removeChildren();
        }
        testsupport::resetCoreRunState();
        state.ResumeTiming();
    }
    QN::QNLog::setOutputSink({});
    rt.reset();
}
BENCHMARK(BM_StartupToFirstSceneFrame)->Unit(benchmark::kMillisecond)->Iterations(5);
