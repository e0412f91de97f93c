// The unit conversions run for every touch and mouse event: pure arithmetic
// on the stored factor.
#include "Code/CoreScreenMetrics.h"

#include <benchmark/benchmark.h>

static void BM_ScalePointRoundTrip(benchmark::State& state)
{
    const Code::ScreenMetrics m = Code::ScreenMetrics::compute({1536, 2048}, 320);
    QPointF p(123.4, 567.8);
    for (auto _ : state) {
        const QPointF units = m.scalePoint(p);
        const QPoint pixels = m.scalePointIntInv(units);
        benchmark::DoNotOptimize(pixels);
        p.rx() += 0.25;
    }
}
BENCHMARK(BM_ScalePointRoundTrip);
