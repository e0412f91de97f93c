// Number text of the app's files: writing and reading a million mixed values
// (whole numbers, short and long fractions, tiny and huge exponent forms, as
// a scene file holds them). The "per_value" counter is the time per value.
#include "platform/EcmaNumber.h"

#include <benchmark/benchmark.h>
#include <QRandomGenerator>
#include <QString>
#include <vector>

namespace {
constexpr int kValues = 1000000;

// Built once, on the first call, and kept for the run. The fixed seed gives the same values each
// time, so results of separate runs can be compared.
const std::vector<double>& mixedValues()
{
    static const std::vector<double> values = [] {
        QRandomGenerator gen(42);
        std::vector<double> v;
        v.reserve(kValues);
        for (int i = 0; i < kValues; ++i) {
            switch (i % 6) {
            case 0: v.push_back(static_cast<double>(gen.bounded(4000))); break;           // positions
            // Quarters are exact in binary, so the text stays short: 999 gives 249.75.
            case 1: v.push_back(gen.bounded(1000) / 4.0); break;                          // short fractions
            case 2: v.push_back(gen.generateDouble() * 2.0); break;                       // scales, 17 digits
            case 3: v.push_back(-gen.generateDouble() * 1000.0); break;                   // offsets
            // Whole numbers of 13 digits, below 2^53, so a double holds them exactly.
            case 4: v.push_back(1.7e12 + gen.bounded(1000000)); break;                    // times
            default: v.push_back((gen.generateDouble() + 0.1) * (i % 12 ? 1e-9 : 1e25));  // exponent forms
            }
        }
        return v;
    }();
    return values;
}

// The reading benchmark parses the writer's own output, in the order of mixedValues().
const std::vector<QString>& mixedTexts()
{
    static const std::vector<QString> texts = [] {
        std::vector<QString> t;
        t.reserve(kValues);
        for (double v : mixedValues()) t.push_back(platform::EcmaNumber::toString(v));
        return t;
    }();
    return texts;
}

// Call it after the timing loop: iterations() has the full count only then.
void perValue(benchmark::State& state)
{
    state.SetItemsProcessed(state.iterations() * kValues);
    // The rate flag multiplies kValues by the iterations and divides by the time; kInvert turns
    // that into seconds per value. A pass of 50 ms gives 50 ms / 1,000,000 = 50 ns.
    state.counters["per_value"] =
        benchmark::Counter(kValues, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
}  // namespace

static void BM_EcmaNumberWrite(benchmark::State& state)
{
    const auto& values = mixedValues();
    for (auto _ : state) {
        for (double v : values) {
            // Made and destroyed inside the loop, so the string's own cost is part of the time.
            QString s = platform::EcmaNumber::toString(v);
            benchmark::DoNotOptimize(s);
        }
    }
    perValue(state);
}
BENCHMARK(BM_EcmaNumberWrite)->Unit(benchmark::kMillisecond);

static void BM_EcmaNumberWriteToBuffer(benchmark::State& state)
{
    const auto& values = mixedValues();
    // One buffer, overwritten by each call, so this loop creates no QString.
    char buf[platform::EcmaNumber::kMaxChars];
    for (auto _ : state) {
        for (double v : values) benchmark::DoNotOptimize(platform::EcmaNumber::write(v, buf));
    }
    perValue(state);
}
BENCHMARK(BM_EcmaNumberWriteToBuffer)->Unit(benchmark::kMillisecond);

static void BM_EcmaNumberRead(benchmark::State& state)
{
    // Fetched before the loop, so making the texts is not timed.
    const auto& texts = mixedTexts();
    for (auto _ : state) {
        for (const QString& t : texts) benchmark::DoNotOptimize(platform::EcmaNumber::toNumber(t));
    }
    perValue(state);
}
BENCHMARK(BM_EcmaNumberRead)->Unit(benchmark::kMillisecond);
