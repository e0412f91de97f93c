// The IK step of a hand drag on a loaded puppet item, alone (the whole
// pose-drag frame up to the window is BM_PoseDragFrame in UserWaitBench.cpp).
#include "Code/InfoPuppet.h"
#include "Components/PuppetCtrl.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/ik/Rig.h"

#include <benchmark/benchmark.h>
#include <cmath>

namespace {

void BM_PuppetPoseDragIKStep(benchmark::State& state)
{
    platform::Runtime::instance().reset();
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    auto info = std::make_shared<Code::InfoPuppet>();
    info->className = QStringLiteral("puppet_adamo");
    auto puppet = std::make_shared<Components::PuppetCtrl>(info);
    puppet->loadPuppet();
    puppet->setTrasformazioneAttiva(true);
    platform::ik::Rig& rig = *puppet->arm();
    platform::ik::Joint* handle = rig.joint(rig.jointAt(4)->part());
    const QPointF shoulder = rig.jointAt(1)->position();
    const QPointF arm = handle->position() - shoulder;
    // The drag starts exactly on the handle, so the first move differs from it by the turn alone
    // and not by a jump.
    rig.beginDrag(handle->part(), handle->position());
    double angle = 0;
    for (auto _ : state) {
        // A full circle takes about 314 iterations (2π / 0.02), so a long run averages over
        // reachable and awkward arm directions alike.
        angle += 0.02;
        const double c = std::cos(angle), s = std::sin(angle);
        // Rotates the shoulder-to-hand vector about the shoulder and keeps its length: an arm of
        // (100, 0) at angle 0.02 puts the target at about (99.98, 2.0) from the shoulder.
        rig.dragTo(shoulder + QPointF(c * arm.x() - s * arm.y(), s * arm.x() + c * arm.y()));
        benchmark::ClobberMemory();
    }
    rig.endDrag();
    puppet.reset();
    platform::Runtime::instance().reset();
}
BENCHMARK(BM_PuppetPoseDragIKStep)->Unit(benchmark::kMicrosecond);

}  // namespace
