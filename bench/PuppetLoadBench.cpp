// Loading a built-in puppet with variant groups into the scene as a scene
// file does (AddPuppet while the scene loads: the item, its rig clip, parts,
// variant groups, centring), every drawing already parsed. One iteration is
// one puppet; the classes take turns. Goal: under 2 ms each.
//   BM_PuppetLoadWithVariants     the load alone
//   BM_VariantButtonFirstPreview  the first variant button of such a puppet
//                                 made in edit mode: the preview it shows
#include "RealScene.h"

#include "Code/Core.h"
#include "Code/InfoPuppet.h"
#include "Code/VariantePuppet.h"
#include "Components/ButtonVariante.h"
#include "Components/PuppetCtrl.h"
#include "rigs/PuppetClasses.h"

namespace {

// Loads every built-in class once (drawings parsed and kept) and answers the
// classes that have variant groups.
std::vector<QString> classesWithVariants(Code::Scena& scena, bench::Editor& editor)
{
    std::vector<QString> out;
    scena.ScenaLoading = true;
    for (const auto& c : rigs::builtInPuppetClasses()) {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->className = c.className;
        auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(scena.AddPuppet(info));
        if (puppet && !puppet->getVarianti()->empty()) out.push_back(c.className);
    }
    editor.frames(1);
    scena.NewScena();
    scena.ScenaLoading = false;
    return out;
}

std::shared_ptr<Code::InfoPuppet> record(const QString& className)
{
    auto info = std::make_shared<Code::InfoPuppet>();
    info->className = className;
    return info;
}

void BM_PuppetLoadWithVariants(benchmark::State& state)
{
    bench::Editor editor(bench::kScreens[1]);
    Code::Scena& scena = editor.scena();
    const std::vector<QString> classes = classesWithVariants(scena, editor);
    if (classes.empty()) {
        state.SkipWithError("no built-in puppet has variants");
        return;
    }
    std::size_t next = 0;
    for (auto _ : state) {
        auto info = record(classes[next++ % classes.size()]);
        scena.ScenaLoading = true;
        auto puppet = scena.AddPuppet(info);
        benchmark::DoNotOptimize(puppet.get());
        state.PauseTiming();
        scena.ScenaLoading = false;
        editor.frames(1);
        scena.NewScena();
        state.ResumeTiming();
    }
    state.counters["classes"] = static_cast<double>(classes.size());
}
BENCHMARK(BM_PuppetLoadWithVariants)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

void BM_VariantButtonFirstPreview(benchmark::State& state)
{
    bench::Editor editor(bench::kScreens[1]);
    Code::Scena& scena = editor.scena();
    const std::vector<QString> classes = classesWithVariants(scena, editor);
    std::size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        scena.ScenaLoading = true;
        auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(
            scena.AddPuppet(record(classes[next++ % classes.size()])));
        scena.ScenaLoading = false;
        editor.frames(1);
        puppet->setVisible(true);
        puppet->setPosition(Code::Core::ScreenWidth() / 2.0, Code::Core::ScreenHeight() / 2.0);
        const auto group = puppet->getVarianti()->front();
        state.ResumeTiming();
        auto button = Components::ButtonVariante::create(group);
        benchmark::DoNotOptimize(button.get());
        state.PauseTiming();
        button->Dispose();
        scena.NewScena();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_VariantButtonFirstPreview)->Unit(benchmark::kMicrosecond)->UseRealTime()->MeasureProcessCPUTime();

}  // namespace
