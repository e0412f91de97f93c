// The custom-puppet editor's screen itself on a 1536 x 2048 pixel tablet
// (density 320: 1152 x 1536 units), with a 4000 x 3000 photo decoded once.
// Each frame measured is what the user waits for: the input handled and the
// stage painted over white into a window-sized picture.
//   BM_EditorOutlineDragFrame   step 2: one move of an outline handle and the
//                               frame. Goal: under 8 ms.
//   BM_EditorFaceCut            Next from step 2: the face cut from the photo
//                               and the step change. Goal: under 100 ms.
//   BM_EditorAccessoryStrip     step 5 entered for the first time on a screen
//                               until the 71 strip cells are built, the
//                               frames painted; counters maxFrameMs (the
//                               longest of those frames, the entry's among
//                               them), buildMs (the frames' own work: cells
//                               drawn) and frames (how many). Goals: under
//                               150 ms, no frame over 50 ms.
//   BM_EditorAccessoryDragFrame step 5: one move of an accessory over the test
//                               puppet and the frame. Goal: under 8 ms.
//   BM_EditorBakeFiveAccessories Next from step 5 with five accessories: the
//                               bake into the head picture. Goal: under 30 ms.
// The yardstick of the same run is BM_CopyScreenBuffer (FaceEditorBench).
#include "BenchPhoto.h"
#include "harness/GlobalStateReset.h"

#include "Code/Core.h"
#include "Code/CoreStartupHooks.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/StageScreenHost.h"
#include "Components/FaceMask.h"
#include "Components/PuntoControlloFaccia.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "Components/grid/IconCells.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/NewPuppetAccessories.h"
#include "views/photo/NewPuppetView.h"
#include "views/photo/PhotoScreens.h"

#include <benchmark/benchmark.h>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>
#include <cmath>

namespace {

constexpr int kScreenW = 1536, kScreenH = 2048, kDensity = 320;

platform::Runtime& rt() { return platform::Runtime::instance(); }

// The editor screen alone on the stage, set up with the photo.
struct EditorRun {
    QTemporaryDir storage;
    platform::StagePtr stage = platform::Stage::create(kScreenW, kScreenH);
    std::unique_ptr<Code::StageScreenHost> host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<views::ViewNavigator> navigator = views::ViewNavigator::create();
    views::NewPuppetView* editor = nullptr;
    QImage back{kScreenW, kScreenH, QImage::Format_ARGB32_Premultiplied};

    EditorRun()
    {
        rt().reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(storage.path());
        harness::resetCoreRunState();
        platform::DeviceProfile profile = platform::DeviceProfile::current();
        profile.densityClass = kDensity;
        platform::DeviceProfile::setCurrent(profile);
        host = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks;
        hooks.startLibreria = [] {
            auto lib = std::make_shared<Code::Libreria>();
            auto body = std::make_shared<Code::InfoPuppet>();
            body->nome = QStringLiteral("adamo");
            body->className = QStringLiteral("puppet_adamo");
            body->fileMiniatura = QStringLiteral("assets/puppets/adamo_icon.png");
            lib->puppets.push_back(body);
            return lib;
        };
        core = std::make_unique<Code::Core>(*host, std::move(hooks));
        rt().advanceFrames(1);
        views::PhotoScreens::registerScreens(navigator->registry());
        stage->addChild(navigator);
        const auto& photo = photo4000x3000();
        navigator->setFirstView(views::PhotoScreens::NewPuppetView,
                                views::ScreenData()
                                    .set(QStringLiteral("width"), photo->width())
                                    .set(QStringLiteral("height"), photo->height())
                                    .set(QStringLiteral("bitmapData"), photo)
                                    .set(QStringLiteral("tipo"), QStringLiteral("chose")));
        editor = dynamic_cast<views::NewPuppetView*>(navigator->activeView().get());
        until([&] { return editor && editor->isReady(); });
    }
    ~EditorRun()
    {
        stage->removeChildren();
        navigator.reset();
        Components::IconPuppet::cacheIcone().clear();
        core.reset();
        harness::resetCoreRunState();
        rt().reset();
    }
    template <class Pred>
    void until(Pred done)
    {
        for (int i = 0; i < 600 && !done(); ++i) rt().advanceFrames(1);
    }
    void paint()
    {
        back.fill(Qt::white);
        QPainter p(&back);
        platform::Renderer::drawNode(p, *stage, QTransform(), true);
        p.end();
        benchmark::DoNotOptimize(back.constBits());
    }
    // Steps 3 and 4: the body chosen and the test puppet shown.
    void toHeadStep()
    {
        editor->Next();
        editor->Next();
        until([&] { return editor->puppetSelector()->LoadCompleted(); });
        editor->puppetSelector()->Seleziona(editor->puppetSelector()->cells().front().get());
        editor->Next();
        until([&] { return editor->puppet() && editor->puppet()->visible(); });
    }
    void toAccessoriesStep()
    {
        toHeadStep();
        editor->Next();
        until([&] { return editor->accessories()->stripBuilt(); });
    }
};

void BM_EditorOutlineDragFrame(benchmark::State& state)
{
    EditorRun run;
    run.editor->Next();
    const auto& handle = run.editor->faceMask()->puntiControllo()[3];
    const QPointF start = handle->localToGlobal(QPointF(0, 0));
    run.stage->mouseDown(start);
    if (run.editor->faceMask()->handleTrascinato() != 3) state.SkipWithError("the handle did not take the press");
    run.paint();
    double angle = 0;
    for (auto _ : state) {
        angle += 0.05;
        run.stage->mouseMove(start + QPointF(60 * std::cos(angle) - 60, 60 * std::sin(angle)));
        run.paint();
    }
    run.stage->mouseUp(start);
}
BENCHMARK(BM_EditorOutlineDragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorFaceCut(benchmark::State& state)
{
    EditorRun run;
    run.editor->Next();
    for (auto _ : state) {
        run.editor->Next();  // cut, then step 3
        benchmark::DoNotOptimize(run.editor->faceBitmap()->image().constBits());
        state.PauseTiming();
        run.editor->Back();
        state.ResumeTiming();
    }
    state.counters["headSize"] = Code::Core::GetHeadSize();
}
BENCHMARK(BM_EditorFaceCut)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorAccessoryStrip(benchmark::State& state)
{
    double maxFrame = 0, building = 0;
    int frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto run = std::make_unique<EditorRun>();
        run->toHeadStep();
        state.ResumeTiming();
        QElapsedTimer frame;
        frame.start();
        run->editor->Next();  // enters step 5: the first cells at once
        run->paint();
        maxFrame = std::max(maxFrame, frame.nsecsElapsed() / 1e6);
        while (!run->editor->accessories()->stripBuilt()) {
            frame.restart();
            rt().advanceFrames(1);
            building += frame.nsecsElapsed() / 1e6;
            run->paint();
            maxFrame = std::max(maxFrame, frame.nsecsElapsed() / 1e6);
            ++frames;
        }
        state.PauseTiming();
        run.reset();
        state.ResumeTiming();
    }
    state.counters["maxFrameMs"] = maxFrame;
    state.counters["buildMs"] = building / state.iterations();
    state.counters["frames"] = double(frames) / state.iterations();
}
BENCHMARK(BM_EditorAccessoryStrip)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_EditorAccessoryDragFrame(benchmark::State& state)
{
    EditorRun run;
    run.toAccessoriesStep();
    auto hat = run.editor->accessories()->addAccessory(30);
    run.editor->accessories()->addAccessory(59);
    run.editor->accessories()->select(hat);
    run.paint();
    double angle = 0;
    for (auto _ : state) {
        angle += 0.05;
        run.editor->accessories()->drag(QPointF(3 * std::cos(angle), 3 * std::sin(angle)));
        run.paint();
    }
}
BENCHMARK(BM_EditorAccessoryDragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EditorBakeFiveAccessories(benchmark::State& state)
{
    EditorRun run;
    run.toAccessoriesStep();
    for (int i : {0, 15, 30, 50, 60}) run.editor->accessories()->addAccessory(i);
    for (auto _ : state) {
        run.editor->accessories()->salvaAccessori();
        state.PauseTiming();
        run.editor->accessories()->rimuoviAccessori();
        state.ResumeTiming();
    }
    state.counters["headW"] = run.editor->puppet()->btTesta()->buffer()->width();
}
BENCHMARK(BM_EditorBakeFiveAccessories)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
