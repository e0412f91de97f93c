// One pose-drag frame on a 1536 x 2048 pixel tablet (density 320, so 1152 x
// 1536 units) in a scene of 20 items: 10 puppet items and 10 objects, one
// puppet posed in the scene's edit mode.
//   BM_PuppetPoseDragFrame   the IK step of a hand drag plus the screen frame:
//                            background, lower layer (veil), live puppet,
//                            upper layer. Goal: <= 3 x BM_Memcpy3ScreenBuffers
//                            (ScenaBench.cpp) of the same run; the layers are
//                            never refreshed during the drag.
#include "support/GlobalStateReset.h"
#include "Code/Core.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "support/FixedScreenHost.h"
#include "Components/PuppetCtrl.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/ik/Rig.h"
#include "rigs/PuppetClip.h"

#include <QPainter>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

const char* const kPuppets[] = {"puppet_baseball", "puppet_boy",   "puppet_baby",      "puppet_basket",
                                "puppet_adamo",    "puppet_base3", "puppet_burattina", "puppet_burattino",
                                "puppet_bodybuilder", "puppet_clown"};
const char* const kObjects[] = {"food/apple",  "animals/cat", "vehicles/car", "nature/tree", "props/crown",
                                "effects/pow", "food/pizza",  "animals/owl",  "props/gift",  "nature/sun"};

void BM_PuppetPoseDragFrame(benchmark::State& state)
{
    platform::Runtime::instance().reset();
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    testsupport::resetCoreRunState();
    Code::FixedScreenHost host;
    auto core = std::make_unique<Code::Core>(host);
    platform::Runtime::instance().advanceFrames(1);
    auto scena = std::make_shared<Code::Scena>();
    scena->setPuppetFactory(Components::PuppetCtrl::factory());
    std::shared_ptr<Components::PuppetCtrl> posed;
    for (int i = 0; i < 10; ++i) {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->className = QString::fromLatin1(kPuppets[i]);
        posed = std::dynamic_pointer_cast<Components::PuppetCtrl>(scena->AddPuppet(info));
        platform::Runtime::instance().advanceFrames(1);  // loaded and fitted
        posed->setPosition(160 + 90 * i, 500 + 50 * i);
        auto object = std::make_shared<Code::InfoOggetto>();
        object->file = QStringLiteral("assets/objects/%1.svg").arg(QLatin1String(kObjects[i]));
        scena->AddObject(object)->setPosition(100 + 95 * i, 300 + 110 * i);
    }
    platform::Runtime::instance().advanceFrames(3);  // the object clips arrive
    posed = std::dynamic_pointer_cast<Components::PuppetCtrl>(scena->container()->children()[10]);
    scena->setSelezione(posed);
    scena->EditObjectStart();
    const int refreshes = scena->layerRefreshCount();

    // A hand drag: the hand's handle swings about its shoulder.
    platform::ik::Rig& rig = *posed->arm();
    platform::ik::Joint* handle = nullptr;
    for (int i = 0; i < rig.jointCount(); ++i)
        if (rig.jointAt(i)->isHandle() && rig.jointAt(i)->parent()->part() != QStringLiteral("testa") &&
            (!handle || rig.jointAt(i)->y() < handle->y()))
            handle = rig.jointAt(i);
    const QPointF shoulder = handle->parent()->parent()->parent()->position();
    const QPointF arm = handle->position() - shoulder;
    if (!rig.beginDrag(handle->part(), handle->position())) state.SkipWithError("the hand cannot be dragged");

    QImage screen(1536, 2048, QImage::Format_ARGB32_Premultiplied);
    const double f = Code::Core::curScaleFactor();
    double angle = 0;
    for (auto _ : state) {
        angle += 0.02;
        const double c = std::cos(angle), s = std::sin(angle);
        rig.dragTo(shoulder + QPointF(c * arm.x() - s * arm.y(), s * arm.x() + c * arm.y()));
        QPainter p(&screen);
        platform::Renderer::drawNode(p, *scena, QTransform::fromScale(1 / f, 1 / f), true);
        p.end();
        benchmark::DoNotOptimize(screen.constBits());
    }
    rig.endDrag();
    if (scena->layerRefreshCount() != refreshes) state.SkipWithError("the pose drag refreshed the layers");
    state.counters["layerRefreshes"] = scena->layerRefreshCount() - refreshes;
    scena.reset();
    core.reset();
    testsupport::resetCoreRunState();
    platform::Runtime::instance().reset();
}
BENCHMARK(BM_PuppetPoseDragFrame)->Unit(benchmark::kMillisecond);

// The IK step alone, for comparison with the whole frame.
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
    rig.beginDrag(handle->part(), handle->position());
    double angle = 0;
    for (auto _ : state) {
        angle += 0.02;
        const double c = std::cos(angle), s = std::sin(angle);
        rig.dragTo(shoulder + QPointF(c * arm.x() - s * arm.y(), s * arm.x() + c * arm.y()));
        benchmark::ClobberMemory();
    }
    rig.endDrag();
    puppet.reset();
    platform::Runtime::instance().reset();
}
BENCHMARK(BM_PuppetPoseDragIKStep)->Unit(benchmark::kMicrosecond);

}  // namespace
