// Cost of the runtime's hot paths: one frame with deferred calls and frame
// listeners, and one dispatch to a handful of listeners.
#include "platform/EventDispatcher.h"
#include "platform/Runtime.h"

#include <benchmark/benchmark.h>

static void BM_FrameWith20ListenersAnd10DeferredCalls(benchmark::State& state)
{
    auto& rt = platform::Runtime::instance();
    rt.reset();
    int sink = 0;
    for (int i = 0; i < 20; ++i) rt.onEnterFrame([&] { ++sink; });
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) rt.callLater([&] { ++sink; });
        rt.advanceFrames(1);
    }
    benchmark::DoNotOptimize(sink);
    rt.reset();
}
BENCHMARK(BM_FrameWith20ListenersAnd10DeferredCalls);

static void BM_DispatchToFiveListeners(benchmark::State& state)
{
    platform::EventDispatcher d;
    int sink = 0;
    const QString type = QStringLiteral("ping");
    for (int i = 0; i < 5; ++i) d.addEventListener(type, [&](platform::Event&) { ++sink; });
    for (auto _ : state) {
        platform::Event e(type);
        d.dispatchEvent(e);
    }
    benchmark::DoNotOptimize(sink);
}
BENCHMARK(BM_DispatchToFiveListeners);
