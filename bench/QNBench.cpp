// Cost of the foundation library's hot paths: a catalogue lookup, a frame
// of many running tweens and reading a number from text.
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/UT.h"
#include "harness/GlobalStateReset.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"

#include <benchmark/benchmark.h>
#include <map>

namespace {
// A tween target backed by a plain map, so that a frame's cost is the tweener's and little else.
// Reading an unknown name gives nullopt, while writing one creates it.
class BenchTarget : public platform::TweenTarget {
public:
    std::optional<double> tweenValue(const QString& p) const override
    {
        auto it = values.find(p);
        return it == values.end() ? std::nullopt : std::optional<double>(it->second);
    }
    bool setTweenValue(const QString& p, double v) override
    {
        values[p] = v;
        return true;
    }
    std::map<QString, double> values{{QStringLiteral("x"), 0}, {QStringLiteral("y"), 0}};
};
}  // namespace

static void BM_MsgFromTheShippedCatalogue(benchmark::State& state)
{
    auto& rt = platform::Runtime::instance();
    rt.reset();
    harness::resetMessageCatalogue();
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    QN::ML::Init(QStringLiteral("vorlani"), QStringLiteral("en_uk"));
    rt.advanceFrames(1);
    // After SkipWithError the timed loop runs no iterations, and control still reaches the resets
    // at the end.
    if (!QN::ML::IsXMLLoaded()) state.SkipWithError("catalogue not loaded");
    const QString italian =
        QStringLiteral("Ti invio questa illustrazione che ho fatto con Vorlani.#RET##RET#Ciao#RET#");
    for (auto _ : state) benchmark::DoNotOptimize(QN::ML::Msg(108, italian));
    harness::resetMessageCatalogue();
    rt.reset();
}
BENCHMARK(BM_MsgFromTheShippedCatalogue);

static void BM_FrameWithRunningTweens(benchmark::State& state)
{
    auto& rt = platform::Runtime::instance();
    rt.reset();
    // Sized once, before any tween takes an element's address; growing the vector later would
    // leave those pointers dangling.
    std::vector<BenchTarget> targets(static_cast<std::size_t>(state.range(0)));
    for (auto& t : targets) platform::Tweener::to(&t, 1e6, {{QStringLiteral("x"), 100}, {QStringLiteral("y"), 50}});
    for (auto _ : state) rt.advanceFrames(1);
    // Items are targets, not properties: 100 targets over 50 iterations count as 5000 items,
    // though each target has two values in motion.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Runs while targets is still alive, because the tweens were started with raw pointers into
    // it.
    rt.reset();
}
BENCHMARK(BM_FrameWithRunningTweens)->Arg(10)->Arg(100);

static void BM_ToIntFromText(benchmark::State& state)
{
    // One text with leading spaces, a sign, a hex prefix, digits in both cases and a trailing
    // unit.
    const QVariant value(QStringLiteral("  -0x1F2e3px"));
    for (auto _ : state) benchmark::DoNotOptimize(QN::UT::toInt(value));
}
BENCHMARK(BM_ToIntFromText);
