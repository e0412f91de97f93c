// Puppet clips: creating one by name from its already parsed drawing, with
// its rig built, bound and registered; and one drag step of a hand through
// the display list (stage pointer move, conversion into the clip, solve,
// parts placed).
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/Stage.h"
#include "rigs/PuppetClip.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void BM_CreatePuppetClipByName(benchmark::State& state)
{
    platform::ik::IKService service;
    // The first instance parses the drawing; the library keeps it.
    rigs::createPuppet(QStringLiteral("puppet_baseball"), platform::ClipLibrary::instance(), service);
    for (auto _ : state) {
        rigs::PuppetClipPtr clip =
            rigs::createPuppet(QStringLiteral("puppet_baseball"), platform::ClipLibrary::instance(), service);
        benchmark::DoNotOptimize(clip.get());
    }
}
BENCHMARK(BM_CreatePuppetClipByName)->Repetitions(5)->ReportAggregatesOnly(true);

// The rig's part of a step: solve and place the display parts.
void BM_PuppetClipDragStepBindingOnly(benchmark::State& state)
{
    platform::ik::IKService service;
    rigs::PuppetClipPtr clip =
        rigs::createPuppet(QStringLiteral("puppet_baseball"), platform::ClipLibrary::instance(), service);
    platform::ik::Rig& rig = *clip->rig();
    const QPointF start = rig.joint(QStringLiteral("ikNode_907"))->position();
    rig.beginDrag(QStringLiteral("ikNode_907"), start);
    int step = 0;
    for (auto _ : state) {
        const double a = 0.05 * step++;
        rig.dragTo(start + QPointF(25 * std::sin(a), -20 + 20 * std::cos(a)));
    }
}
BENCHMARK(BM_PuppetClipDragStepBindingOnly)->Repetitions(5)->ReportAggregatesOnly(true);

// The whole step as the app runs it: the stage finds the node under the
// pointer, the tracker converts the point into the clip, the rig solves.
void BM_PuppetClipDragStepThroughDisplay(benchmark::State& state)
{
    platform::ik::IKService service;
    auto stage = platform::Stage::create(800, 800);
    auto item = platform::DisplayContainer::create();
    item->setPosition(400, 300);
    item->setScale(1.5);
    item->setRotation(10);
    rigs::PuppetClipPtr clip =
        rigs::createPuppet(QStringLiteral("puppet_baseball"), platform::ClipLibrary::instance(), service);
    clip->setScaleX(-1);
    stage->addChild(item);
    item->addChild(clip);
    const QPointF start = clip->localToGlobal(clip->rig()->joint(QStringLiteral("ikNode_907"))->position());
    stage->mouseDown(start);
    int step = 0;
    for (auto _ : state) {
        const double a = 0.05 * step++;
        stage->mouseMove(start + QPointF(35 * std::sin(a), -30 + 30 * std::cos(a)));
    }
    stage->mouseUp(start);
}
BENCHMARK(BM_PuppetClipDragStepThroughDisplay)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
