// What the user waits for in the editor, with real items over a 2048 x 2048
// photo (bench/RealScene.h), for 5, 20, 100 and 400 items on 768 x 1024,
// 1536 x 2048 and 2048 x 2732 pixel screens. Every figure is wall time
// (real time) and the process's CPU time, which counts worker threads too.
// Input reaches the window as Qt delivers the mouse; "shown" means painted
// into the window's backing store.
//
//   BM_LoadToFirstFrame   LoadFromFile of a saved scene until the first frame
//                         is shown: completion (counter completion_ms), then
//                         the layer refresh and the paint (refresh_ms).
//   BM_FirstRefresh       the frame that runs the layer refresh after a load,
//                         and its paint: puppets only, each at the size the
//                         scene fits a newly added puppet to, never drawn
//                         before (counters refresh_ms, paint_ms). Goal: 20
//                         items within 16 ms on 4 cores.
//   BM_FirstRefreshFreshProcess  the same in a process of its own that has
//                         drawn nothing but the editor (bench/FreshProcess.h):
//                         no clip, picture, glyph or heap of a previous run.
//   BM_EditModeEnter      the second tap of a double tap on a puppet, from the
//   BM_EditModeLeave      finger's release to the frame shown (and the double
//                         tap elsewhere that ends it). Goal: 20 / 100 items
//                         at 1536 x 2048 under 8 / 16 ms.
//   BM_SelectItem         a tap on the subject puppet while nothing is
//   BM_DeselectItem       selected, and a tap on no item while it is: from
//                         the press to the frame shown after the release,
//                         every frame between painted (a press selects, a
//                         tap on nothing deselects at the release; counters
//                         press_ms and release_ms are the two halves; the
//                         pictures' budget and what they hold after the
//                         tap: budget_MB, pictures_MB). Goals: 16 ms at 100
//                         items, 8 ms at 20.
//   BM_SelectItemSteps    the same from 20 to 100 items in steps of 10 at
//   BM_DeselectItemSteps  1536 x 2048, across the pictures' budget. Goal: no
//                         step over 1.5 x its neighbour.
//   BM_PoseDragFrame      one frame of a limb drag in edit mode: the pointer
//                         event, the pose, the frame's work and the paint into
//                         the window's backing store. Counter memcpy_ms is a
//                         memcpy of one screen's pixels between two buffers
//                         (what a frame must at least read and write),
//                         measured in the same iterations; x_memcpy is the
//                         frame over it. Goal: 2048 x 2732 under 8 ms,
//                         1536 x 2048 at most 2 x memcpy.
//   BM_SaveWithThumbnail  SaveToFile: document, thumbnail, gallery record.
#include "FreshProcess.h"
#include "PerfControl.h"
#include "RealScene.h"

#include "Code/Core.h"
#include "Components/PuppetCtrl.h"
#include "harness/InputInjector.h"
#include "platform/Runtime.h"
#include "platform/display/RasterCacheBudget.h"
#include "platform/ik/Rig.h"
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

// 5, 20 and 100 puppets on every screen.
void puppetCounts(benchmark::internal::Benchmark* b)
{
    for (int screen = 0; screen < 3; ++screen)
        for (int items : {5, 20, 100}) b->Args({items, screen});
    b->ArgNames({"items", "screen"});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

void BM_FirstRefresh(benchmark::State& state)
{
    Setup s(state);
    bench::Editor editor(s.screen);
    double refresh = 0, paint = 0;
    for (auto _ : state) {
        state.PauseTiming();
        editor.scena().NewScena();
        editor.frames(1);
        editor.present();
        if (!bench::freshScene(editor, s.items, bench::SceneStyle::PuppetsAsInserted))
            state.SkipWithError("the scene did not load");
        const int refreshes = editor.scena().layerRefreshCount();
        state.ResumeTiming();
        const auto t0 = Clock::now();
        Clock::time_point t1;
        {
            bench::PerfWindow profiled;
            if (!editor.waitForRefresh(refreshes)) state.SkipWithError("no refresh after the load");
            t1 = Clock::now();
            if (!editor.present()) state.SkipWithError("the refresh painted nothing");
        }
        refresh += std::chrono::duration<double, std::milli>(t1 - t0).count();
        paint += msSince(t1);
    }
    state.counters["refresh_ms"] = average(refresh);
    state.counters["paint_ms"] = average(paint);
}
BENCHMARK(BM_FirstRefresh)->Apply(puppetCounts);

void BM_FirstRefreshFreshProcess(benchmark::State& state)
{
    Setup s(state);
    QString guid;
    {
        bench::Editor editor(s.screen);
        guid = bench::savedScene(editor, s.items, bench::SceneStyle::PuppetsAsInserted);
    }
    double refresh = 0, paint = 0;
    for (auto _ : state) {
        const auto measured = bench::firstRefreshInFreshProcess(guid, static_cast<int>(state.range(1)), s.items);
        if (!measured) {
            state.SkipWithError("the fresh process measured nothing");
            break;
        }
        refresh += measured->refreshMs;
        paint += measured->paintMs;
        state.SetIterationTime((measured->refreshMs + measured->paintMs) / 1000);
    }
    state.counters["refresh_ms"] = average(refresh);
    state.counters["paint_ms"] = average(paint);
}
// A process per iteration: one each, the repetitions give the spread.
BENCHMARK(BM_FirstRefreshFreshProcess)
    ->ArgsProduct({{20, 100}, {0, 1, 2}})
    ->ArgNames({"items", "screen"})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1);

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

// A tap as the window delivers it, from the press to the frame shown after
// the release: the press and its frame, two more frames while the finger
// rests, the release and its frame, each frame painted. Milliseconds of the
// press's frame and of the release's.
struct TapTimes {
    double press = 0, release = 0;
};
TapTimes timedTap(bench::Editor& editor, QPointF p)
{
    const auto t0 = Clock::now();
    editor.pressAt(p);
    editor.frames(1);
    editor.present();
    TapTimes out;
    out.press = msSince(t0);
    for (int i = 0; i < 2; ++i) {
        editor.frames(1);
        editor.present();
    }
    const auto t1 = Clock::now();
    editor.releaseAt(p);
    editor.frames(1);
    editor.present();
    out.release = msSince(t1);
    return out;
}

// The scene from 20 to 100 items, at 1536 x 2048: the parts' pictures of 20
// items nearly fill their budget, those of 30 no longer fit.
void stepsOfTen(benchmark::internal::Benchmark* b)
{
    for (int items = 20; items <= 100; items += 10) b->Args({items, 1});
    b->ArgNames({"items", "screen"});
    b->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
}

// Taps on the subject (`select`) or on no item while the subject is
// selected, the other tap untimed between them.
void tapLoop(benchmark::State& state, bool select)
{
    Setup s(state);
    bench::Editor editor(s.screen);
    if (!bench::showScene(editor, s.items)) state.SkipWithError("the scene did not load");
    const QPointF onSubject = editor.pointOnSubject(), elsewhere = editor.pointOnNothing();
    if (onSubject.isNull()) state.SkipWithError("no point of the subject puppet can be touched");
    const auto subject = std::static_pointer_cast<platform::DisplayObject>(editor.subject());
    auto& rt = platform::Runtime::instance();
    double press = 0, release = 0;
    for (auto _ : state) {
        state.PauseTiming();
        timedTap(editor, select ? elsewhere : onSubject);
        rt.advanceTime(1000);  // no double tap
        if ((editor.scena().selezione() == subject) == select) state.SkipWithError("the untimed tap did not act");
        state.ResumeTiming();
        const TapTimes t = [&] {
            bench::PerfWindow profiled;
            return timedTap(editor, select ? onSubject : elsewhere);
        }();
        press += t.press;
        release += t.release;
        state.PauseTiming();
        if ((editor.scena().selezione() == subject) != select) state.SkipWithError("the tap did not act");
        rt.advanceTime(1000);
        state.ResumeTiming();
    }
    const auto& budget = platform::RasterCacheBudget::instance();
    state.counters["press_ms"] = average(press);
    state.counters["release_ms"] = average(release);
    state.counters["pictures_MB"] = budget.usedBytes() / 1048576.0;
    state.counters["budget_MB"] = budget.limit() / 1048576.0;
}

void BM_SelectItem(benchmark::State& state) { tapLoop(state, true); }
void BM_DeselectItem(benchmark::State& state) { tapLoop(state, false); }
BENCHMARK(BM_SelectItem)->Apply(bench::itemsAndScreens);
BENCHMARK(BM_DeselectItem)->Apply(bench::itemsAndScreens);
BENCHMARK(BM_SelectItem)->Name("BM_SelectItemSteps")->Apply(stepsOfTen);
BENCHMARK(BM_DeselectItem)->Name("BM_DeselectItemSteps")->Apply(stepsOfTen);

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
