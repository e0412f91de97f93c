// What the user waits for in the editor, with real items over a 2048 x 2048
// photo (bench/RealScene.h), for 5, 20, 100 and 400 items on 768 x 1024,
// 1536 x 2048 and 2048 x 2732 pixel screens. Every figure is wall time
// (real time) and the process's CPU time, which counts worker threads too.
//
//   BM_LoadToFirstFrame   LoadFromFile of a saved scene until the first frame
//                         is shown: completion (counter completion_ms), then
//                         the layer refresh and the paint (refresh_ms).
//   BM_FirstRefresh       the frame that runs the layer refresh after a load:
//                         items never drawn before. Goal: 20 items under 16 ms.
//   BM_EditModeEnter      the second tap of a double tap on a puppet, from the
//   BM_EditModeLeave      finger's release to the frame shown (and the double
//                         tap elsewhere that ends it). Goal: 20 / 100 items
//                         at 1536 x 2048 under 8 / 16 ms.
//   BM_SelectItem         a tap that selects another item (layer refresh with
//                         pictures already drawn) and the frame shown.
//   BM_PoseDragFrame      one frame of a limb drag in edit mode: the pointer
//                         event, the pose, the frame's work and the paint into
//                         the window's backing store. Counter memcpy_ms is a
//                         memcpy of one screen's pixels between two buffers
//                         (what a frame must at least read and write),
//                         measured in the same iterations; x_memcpy is the
//                         frame over it. Goal: 2048 x 2732 under 8 ms,
//                         1536 x 2048 at most 2 x memcpy.
//   BM_SaveWithThumbnail  SaveToFile: document, thumbnail, gallery record.
#include "RealScene.h"

#include "Code/Core.h"
#include "Components/PuppetCtrl.h"
#include "platform/Runtime.h"
#include "platform/ik/Rig.h"
#include "support/InputInjector.h"
#include "rigs/PuppetClip.h"

#include <chrono>
#include <cmath>

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

struct Setup {
    int items;
    const bench::Screen& screen;
    explicit Setup(benchmark::State& state)
        : items(static_cast<int>(state.range(0))), screen(bench::kScreens[state.range(1)])
    {
        bench::labelScreen(state, screen);
    }
};

benchmark::Counter average(double total) { return benchmark::Counter(total, benchmark::Counter::kAvgIterations); }

void BM_LoadToFirstFrame(benchmark::State& state)
{
    Setup s(state);
    if (!bench::loadable(s.items)) {
        state.SkipWithError("scene files hold at most Code::FileLimits::kSceneItems items");
        return;
    }
    bench::Editor editor(s.screen);
    const QString guid = bench::savedScene(editor, s.items);
    double completion = 0, refresh = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.scena().NewScena();
        editor.frames(1);
        editor.present();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        if (!editor.loadToCompletion(guid)) state.SkipWithError("the load did not complete");
        // The load's own clearing refresh is behind; the one after completion is not.
        const int refreshes = editor.scena().layerRefreshCount();
        const auto t1 = Clock::now();
        if (!editor.waitForRefresh(refreshes) || !editor.present()) state.SkipWithError("no frame after the load");
        completion += std::chrono::duration<double, std::milli>(t1 - t0).count();
        refresh += msSince(t1);
    }
    if (editor.scena().container()->numChildren() != s.items) state.SkipWithError("items missing after the load");
    state.counters["completion_ms"] = average(completion);
    state.counters["refresh_ms"] = average(refresh);
}
BENCHMARK(BM_LoadToFirstFrame)->Apply(bench::itemsAndScreens);

void BM_FirstRefresh(benchmark::State& state)
{
    Setup s(state);
    bench::Editor editor(s.screen);
    for (auto _ : state) {
        state.PauseTiming();
        editor.scena().NewScena();
        editor.frames(1);
        if (!bench::freshScene(editor, s.items)) state.SkipWithError("the scene did not load");
        const int refreshes = editor.scena().layerRefreshCount();
        state.ResumeTiming();
        if (bench::loadable(s.items)) {
            if (!editor.waitForRefresh(refreshes)) state.SkipWithError("no refresh after the load");
        } else {
            editor.scena().setSelezione(editor.subject());  // built in place: the first refresh comes with a selection
        }
    }
}
BENCHMARK(BM_FirstRefresh)->Apply(bench::itemsAndScreens);

// A double tap: the first tap and the second press untimed; `timed` runs
// from the second release to the frame shown.
template <class Timed>
void doubleTap(benchmark::State& state, bench::Editor& editor, platform::InputInjector& finger, QPointF p,
               Timed&& timed)
{
    auto& rt = platform::Runtime::instance();
    state.PauseTiming();
    rt.advanceTime(1000);  // the previous tap is long past
    finger.tap(p, 50);
    rt.advanceTime(100);
    finger.press(p);
    rt.advanceTime(50);
    state.ResumeTiming();
    finger.release(p);
    editor.frames(1);
    editor.present();
    timed();
}

// A loaded, shown scene with the subject puppet selected by a tap.
struct EditScene {
    bench::Editor editor;
    platform::InputInjector finger;
    QPointF onSubject, elsewhere;
    EditScene(benchmark::State& state, const Setup& s)
        : editor(s.screen), finger(editor.stage(), platform::InputInjector::Source::Mouse)
    {
        if (!bench::showScene(editor, s.items)) state.SkipWithError("the scene did not load");
        onSubject = editor.pointOnSubject();
        elsewhere = editor.pointOnNothing();
        if (onSubject.isNull()) state.SkipWithError("no point of the subject puppet can be touched");
        finger.tap(onSubject);
        platform::Runtime::instance().advanceTime(1000);
        editor.present();
        if (editor.scena().selezione() != editor.subject()) state.SkipWithError("the tap did not select the puppet");
    }
};

void BM_EditModeEnter(benchmark::State& state)
{
    Setup s(state);
    EditScene e(state, s);
    for (auto _ : state) {
        doubleTap(state, e.editor, e.finger, e.onSubject, [] {});
        state.PauseTiming();
        if (!e.editor.scena().inEditObject()) state.SkipWithError("the double tap did not start edit mode");
        e.editor.scena().EditObjectEnd();
        e.editor.frames(1);
        e.editor.present();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_EditModeEnter)->Apply(bench::itemsAndScreens);

void BM_EditModeLeave(benchmark::State& state)
{
    Setup s(state);
    EditScene e(state, s);
    for (auto _ : state) {
        state.PauseTiming();
        e.editor.scena().EditObjectStart();
        e.editor.frames(1);
        e.editor.present();
        state.ResumeTiming();
        doubleTap(state, e.editor, e.finger, e.elsewhere, [] {});
        if (e.editor.scena().inEditObject()) state.SkipWithError("the double tap did not end edit mode");
    }
}
BENCHMARK(BM_EditModeLeave)->Apply(bench::itemsAndScreens);

void BM_SelectItem(benchmark::State& state)
{
    Setup s(state);
    EditScene e(state, s);
    bool onSubject = false;
    for (auto _ : state) {
        state.PauseTiming();
        platform::Runtime::instance().advanceTime(1000);
        onSubject = !onSubject;
        const QPointF p = onSubject ? e.onSubject : e.elsewhere;
        e.finger.press(p);
        platform::Runtime::instance().advanceTime(50);
        state.ResumeTiming();
        e.finger.release(p);
        e.editor.frames(1);
        e.editor.present();
    }
}
BENCHMARK(BM_SelectItem)->Apply(bench::itemsAndScreens);

void BM_PoseDragFrame(benchmark::State& state)
{
    Setup s(state);
    EditScene e(state, s);
    const auto puppet = e.editor.subject();
    e.editor.scena().EditObjectStart();
    e.editor.frames(1);
    e.editor.present();

    bench::ArmSwing swing(puppet.get());
    if (!swing.found()) {
        state.SkipWithError("the puppet has no hand to drag");
        return;
    }
    const QPointF start = swing.start();
    e.finger.press(start);
    const auto forearm = puppet->rigClip()->getChildByName(swing.turnedPart());
    const double rotationBefore = forearm ? forearm->rotation() : 0;

    double frameMs = 0, memcpyMs = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        e.finger.move(swing.next());
        e.editor.frames(1);
        if (!e.editor.present()) state.SkipWithError("the frame painted nothing");
        frameMs += msSince(t0);
        state.PauseTiming();
        memcpyMs += bench::screenMemcpyMs(s.screen, 1);
        state.ResumeTiming();
    }
    e.finger.release(start);
    if (!forearm || forearm->rotation() == rotationBefore) state.SkipWithError("the drag did not pose the arm");
    if (!e.editor.scena().inEditObject()) state.SkipWithError("edit mode ended during the drag");
    state.counters["memcpy_ms"] = average(memcpyMs);
    state.counters["x_memcpy"] = memcpyMs > 0 ? frameMs / memcpyMs : 0;
}
BENCHMARK(BM_PoseDragFrame)->Apply(bench::itemsAndScreens);

void BM_SaveWithThumbnail(benchmark::State& state)
{
    Setup s(state);
    bench::Editor editor(s.screen);
    if (!bench::showScene(editor, s.items)) state.SkipWithError("the scene did not load");
    for (auto _ : state) {
        editor.scena().Modificato = true;
        editor.scena().SaveToFile();
    }
    if (editor.scena().Modificato) state.SkipWithError("the save did not complete");
}
BENCHMARK(BM_SaveWithThumbnail)->Apply(bench::itemsAndScreens);

// The yardstick alone: one screen's pixels copied between two buffers.
void BM_ScreenMemcpy(benchmark::State& state)
{
    const bench::Screen& screen = bench::kScreens[state.range(0)];
    bench::labelScreen(state, screen);
    bench::screenMemcpyMs(screen, 1);  // buffers made and touched
    const std::size_t bytes = std::size_t(screen.width) * screen.height * 4;
    for (auto _ : state) benchmark::DoNotOptimize(bench::screenMemcpyMs(screen, 1));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_ScreenMemcpy)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
