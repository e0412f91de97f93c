// The face step of the custom-puppet editor on a 1536 x 2048 pixel tablet
// (density 320: 1152 x 1536 units), with a 4000 x 3000 photo decoded once.
//   BM_OutlineHandleDragFrame  one pointer move of a handle drag (points,
//                              outline, border and handles redrawn) and the
//                              frame the window paints: white, then the
//                              stage with the masked photo, its faint copy
//                              and the outline. Goal: under 8 ms.
//   BM_OutlineDragFrameCachedPhoto  the same with the placed photo drawn once
//                              into a screen-sized picture (drawPlacedPhoto),
//                              which the frame then shows as faint copy and
//                              masked photo.
//   BM_FaceCut4000x3000        the face cut from that photo at the tablet's
//                              head size. Goal: under 100 ms.
//   BM_CopyScreenBuffer        yardstick: one memcpy of a full-screen buffer.
// Times are wall time: the painter spreads large fills over threads.
// Memory: the photo is one 48 MB buffer shared by the photo and its faint
// copy (the cached variant adds one screen-sized picture, 11 MB); the cut
// adds a face and, for its duration, a mask of the face's size.
#include "BenchPhoto.h"
#include "Code/Core.h"
#include "Code/StageScreenHost.h"
#include "Components/FaceCut.h"
#include "Components/FaceMask.h"
#include "Components/PhotoPlacement.h"
#include "Components/PlacedPhotoPicture.h"
#include "Components/PuntoControlloFaccia.h"
#include "WindowPaint.h"
#include "Yardstick.h"
#include "harness/GlobalStateReset.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/input/Stage.h"

#include <benchmark/benchmark.h>
#include <QPainter>
#include <cmath>

namespace {

constexpr int kScreenW = 1536, kScreenH = 2048, kDensity = 320;
constexpr double kTopRow = 200;  // units above the working box (the step buttons)

// The editor's screen in step 2: Core on a real stage, the working box under
// the button row, the photo layer (holder, faint copy, photo masked by the
// outline) and the outline layer with the fitted outline in edit mode.
struct FaceStep {
    platform::StagePtr stage = platform::Stage::create(kScreenW, kScreenH);
    std::unique_ptr<Code::StageScreenHost> host;
    std::unique_ptr<Code::Core> core;
    platform::DisplayContainerPtr screen = platform::DisplayContainer::create();
    platform::DisplayContainerPtr box = platform::DisplayContainer::create();
    platform::DisplayContainerPtr photoLayer = platform::DisplayContainer::create();
    platform::DisplayContainerPtr holder = platform::DisplayContainer::create();
    platform::DisplayContainerPtr maskLayer = platform::DisplayContainer::create();
    std::shared_ptr<platform::Bitmap> photo, faint;
    std::shared_ptr<Components::FaceMask> outline;
    QSizeF boxSize;

    FaceStep()
    {
        platform::Runtime::instance().reset();
        harness::resetCoreRunState();
        platform::DeviceProfile profile = platform::DeviceProfile::current();
        profile.densityClass = kDensity;
        platform::DeviceProfile::setCurrent(profile);
        host = std::make_unique<Code::StageScreenHost>(stage);
        core = std::make_unique<Code::Core>(*host);
        platform::Runtime::instance().advanceFrames(1);

        const double f = Code::Core::curScaleFactor();
        screen->setScale(1 / f);  // units to pixels
        stage->addChild(screen);
        boxSize = QSizeF(Code::Core::ScreenWidth(), Code::Core::ScreenHeight() - kTopRow);
        box->setY(kTopRow);
        screen->addChild(box);
        box->addChild(photoLayer);
        box->addChild(maskLayer);
        photoLayer->addChild(holder);

        const auto& pixels = photo4000x3000();
        faint = platform::Bitmap::create(pixels, true);
        photo = platform::Bitmap::create(pixels, true);
        for (const auto& b : {faint, photo}) {
            b->setPosition(-pixels->width() / 2.0, -pixels->height() / 2.0);
            holder->addChild(b);
        }
        faint->setAlpha(0.2);
        const auto pose = Components::PhotoPlacement::coverPose(boxSize, QSizeF(pixels->size()), false);
        holder->setPosition(pose.x, pose.y);
        holder->setScale(pose.scale * 1.3);

        outline = Components::FaceMask::create(maskLayer);
        const auto fit = Components::PhotoPlacement::outlineFit(boxSize);
        outline->SetRect(fit.dx, fit.dy, fit.scale);
        outline->editAttivo = true;
        outline->Aggiorna();
        photo->setMask(outline);
    }

    // Shows the placed photo from a picture at screen resolution, drawn once
    // (the photo does not move in this step), as faint copy and masked photo.
    void cachePlacedPhoto()
    {
        const double f = Code::Core::curScaleFactor();
        photo->setMask(nullptr);
        const auto picture = Components::drawPlacedPhoto(*photoLayer, boxSize, 1 / f);
        holder->setVisible(false);
        auto shown = platform::DisplayContainer::create();
        shown->setScale(f);
        faint = platform::Bitmap::create(picture, true);
        photo = platform::Bitmap::create(picture, true);
        faint->setAlpha(0.2);
        shown->addChild(faint);
        shown->addChild(photo);
        photoLayer->addChild(shown);
        photo->setMask(outline);
    }

    ~FaceStep()
    {
        outline->Dispose();
        core.reset();
        harness::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
};

void dragFrames(benchmark::State& state, FaceStep& step)
{
    // Handle 3 (the right cheek) swings round its place, as a finger would.
    const auto& handle = step.outline->puntiControllo()[3];
    const QPointF start = handle->localToGlobal(QPointF(0, 0));
    step.stage->mouseDown(start);
    if (step.outline->handleTrascinato() != 3) state.SkipWithError("the handle did not take the press");
    QImage back(kScreenW, kScreenH, QImage::Format_ARGB32_Premultiplied);
    double angle = 0;
    for (auto _ : state) {
        angle += 0.05;
        step.stage->mouseMove(start + QPointF(60 * std::cos(angle) - 60, 60 * std::sin(angle)));
        benchpaint::paintWindow(back, *step.stage);
    }
    step.stage->mouseUp(start);
}

void BM_OutlineHandleDragFrame(benchmark::State& state)
{
    FaceStep step;
    dragFrames(state, step);
}
BENCHMARK(BM_OutlineHandleDragFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_OutlineDragFrameCachedPhoto(benchmark::State& state)
{
    FaceStep step;
    step.cachePlacedPhoto();
    dragFrames(state, step);
}
BENCHMARK(BM_OutlineDragFrameCachedPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_FaceCut4000x3000(benchmark::State& state)
{
    FaceStep step;
    const int headSize = Code::Core::GetHeadSize();
    for (auto _ : state) {
        auto result = Components::cutFace(*step.photoLayer, step.photo.get(), *step.outline, headSize);
        benchmark::DoNotOptimize(result.face->image().constBits());
    }
    state.counters["headSize"] = headSize;
}
BENCHMARK(BM_FaceCut4000x3000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_CopyScreenBuffer(benchmark::State& state)
{
    QImage from(kScreenW, kScreenH, QImage::Format_ARGB32_Premultiplied), to(from.size(), from.format());
    from.fill(Qt::white);
    const auto bytes = static_cast<std::size_t>(from.sizeInBytes());
    for (auto _ : state) bench::keptCopy(to.bits(), from.constBits(), bytes);
}
BENCHMARK(BM_CopyScreenBuffer)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
