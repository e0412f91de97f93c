// IK speed: one drag step of a hand handle (hand, forearm, upper arm, torso)
// and a full pose restore of a 19-joint rig.
#include "platform/ik/IKService.h"
#include "platform/ik/PoseList.h"
#include "rigs/PuppetRig.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

namespace {

class BenchParts : public platform::ik::PartSource {
public:
    class Part : public platform::ik::PartBinding {
    public:
        platform::ik::PartFrame drawnFrame() const override { return {}; }
        void place(const platform::ik::PartPlacement& p) override { benchmark::DoNotOptimize(last = p); }
        platform::ik::PartPlacement last;
    };
    platform::ik::PartBinding* partNamed(const QString&) override
    {
        // Each call makes a new part whatever the name; held by pointer, earlier parts keep their
        // address when the vector grows.
        parts_.push_back(std::make_unique<Part>());
        return parts_.back().get();
    }

private:
    std::vector<std::unique_ptr<Part>> parts_;
};

void BM_HandHandleDragStep(benchmark::State& state)
{
    platform::ik::IKService service;
    BenchParts parts;
    int clip = 0;
    // Declared after the service, parts and clip it was given, so it is destroyed before them.
    auto reg = rigs::registerPuppetRig(QStringLiteral("puppet_baseball"), &clip, parts, service);
    platform::ik::Rig& rig = *reg.rig();
    const platform::ik::Joint& hand = *rig.joint(QStringLiteral("ikNode_907"));
    const QPointF start = hand.position();
    rig.beginDrag(hand.part(), start);
    // A finger circling over the reachable area, a few units per frame.
    int step = 0;
    for (auto _ : state) {
        const double a = 0.05 * step++;
        // Step 0 gives offset (0, 0), so the drag starts without a jump; half a turn later it is
        // about (0, -40).
        rig.dragTo(start + QPointF(25 * std::sin(a), -20 + 20 * std::cos(a)));
    }
}
BENCHMARK(BM_HandHandleDragStep)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_FullPoseRestore19Joints(benchmark::State& state)
{
    platform::ik::IKService service;
    BenchParts parts;
    int clip = 0;
    auto reg = rigs::registerPuppetRig(QStringLiteral("puppet_clown"), &clip, parts, service);
    platform::ik::Rig& rig = *reg.rig();
    const std::vector<double> rest = platform::ik::readPoseList(rig);
    // A second pose: every handle dragged somewhere else.
    for (int i = 0; i < rig.jointCount(); ++i) {
        const platform::ik::Joint& j = *rig.jointAt(i);
        // Joints that are no handle or refuse the drag keep their pose.
        if (!j.isHandle() || !rig.beginDrag(j.part(), j.position())) continue;
        rig.dragTo(j.position() + QPointF(30, -25));
        rig.endDrag();
    }
    const std::vector<double> posed = platform::ik::readPoseList(rig);
    bool flip = false;
    for (auto _ : state) {
        // The first pass restores rest while the rig stands posed, so every restore changes the
        // pose.
        platform::ik::restorePoseList(rig, (flip = !flip) ? rest : posed);
    }
}
BENCHMARK(BM_FullPoseRestore19Joints)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
