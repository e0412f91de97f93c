// The desktop window at another scale than the device's: one frame of a
// limb drag in edit mode with 20 real items on the 1536 x 2048 tablet (the
// pointer event, the pose, the frame's work and the paint into the
// window's backing store, as BM_PoseDragFrame), presented into a window
// that shows the device screen one to one and into one of 720 x 960 that
// shows it scaled (the stage drawn at the device's pixels, then scaled into
// the window). Both windows show the same stage; the iterations take them
// in turn, so both are measured in the same run under the same load.
//
//   BM_PoseDragFrameScaledWindow  counters unscaled_ms and scaled_ms (a whole
//                                 frame into each window), x_unscaled (scaled
//                                 over unscaled; goal: at most 2), and the
//                                 paint alone: present_unscaled_ms and
//                                 present_scaled_ms; memcpy_ms is one
//                                 screen memcpy, the yardstick.
#include "RealScene.h"

#include "Components/PuppetCtrl.h"
#include "harness/InputInjector.h"

#include <QCoreApplication>
#include <chrono>

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

// The window's pending paint, as its update request delivers it; false when
// it painted nothing.
bool present(platform::HostWindow& window)
{
    const int before = window.paintCount();
    window.update();
    QCoreApplication::sendPostedEvents(&window, QEvent::UpdateRequest);
    return window.paintCount() > before;
}

void BM_PoseDragFrameScaledWindow(benchmark::State& state)
{
    const bench::Screen& screen = bench::kScreens[1];
    bench::labelScreen(state, screen);
    bench::Editor editor(screen);
    platform::InputInjector finger(editor.stage(), platform::InputInjector::Source::Mouse);
    if (!bench::showScene(editor, 20)) {
        state.SkipWithError("the scene did not show");
        return;
    }
    platform::HostWindow scaledWindow(editor.sharedStage());
    scaledWindow.show();
    scaledWindow.resize(720, 960);
    QCoreApplication::processEvents();
    platform::HostWindow* windows[2] = {&editor.window(), &scaledWindow};
    if (!windows[0]->fit().isIdentity() || windows[1]->fit().area() != QRect(0, 0, 720, 960)) {
        state.SkipWithError("the windows are not one to one and 720 x 960");
        return;
    }

    const auto puppet = editor.subject();
    finger.tap(editor.pointOnSubject());
    platform::Runtime::instance().advanceTime(1000);
    editor.scena().EditObjectStart();
    editor.frames(1);
    bench::ArmSwing swing(puppet.get());
    if (!swing.found() || !editor.scena().inEditObject()) {
        state.SkipWithError("no puppet in edit mode with a hand to drag");
        return;
    }
    for (platform::HostWindow* w : windows) present(*w);  // both backing stores made
    finger.press(swing.start());

    double frameMs[2] = {0, 0}, presentMs[2] = {0, 0}, memcpyMs = 0;
    int frames[2] = {0, 0}, turn = 0;
    for (auto _ : state) {
        const int w = turn++ % 2;
        const auto t0 = Clock::now();
        finger.move(swing.next());
        editor.frames(1);
        const auto t1 = Clock::now();
        if (!present(*windows[w])) {
            state.SkipWithError("the frame painted nothing");
            break;
        }
        presentMs[w] += msSince(t1);
        frameMs[w] += msSince(t0);
        ++frames[w];
        state.PauseTiming();
        memcpyMs += bench::screenMemcpyMs(screen, 1);
        state.ResumeTiming();
    }
    finger.release(swing.start());
    const auto mean = [&](const double* total, int w) { return frames[w] > 0 ? total[w] / frames[w] : 0.0; };
    state.counters["unscaled_ms"] = mean(frameMs, 0);
    state.counters["scaled_ms"] = mean(frameMs, 1);
    state.counters["present_unscaled_ms"] = mean(presentMs, 0);
    state.counters["present_scaled_ms"] = mean(presentMs, 1);
    state.counters["x_unscaled"] = mean(frameMs, 0) > 0 ? mean(frameMs, 1) / mean(frameMs, 0) : 0;
    state.counters["memcpy_ms"] = benchmark::Counter(memcpyMs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PoseDragFrameScaledWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
