// The help screen on a 1536 x 2048 pixel tablet (density 320: 1152 x 1536
// units), opened by the view navigator as the app opens it.
//   BM_HelpSlideFrame          one frame while a page slides: the tween step
//                              of both snapshots and the window painted
//                              (green, the two screen-sized snapshots, the
//                              footer). Goal: at most 3 x the yardstick of
//                              bench/ScreensBench.cpp, a memcpy of two
//                              full-screen ARGB buffers, in the same run:
//                              --benchmark_filter='Help|Yardstick'.
//   BM_HelpPageChange          the frame of a swipe that turns a page (the
//                              leaving page drawn into its snapshot, the new
//                              page's picture decoded at its size on screen)
//                              and the next frame, which draws the arriving
//                              page into the other. Counter newBitmaps: the
//                              snapshot bitmaps made anew over all changes
//                              (goal 0: the screen keeps its size).
//   BM_HelpPictureDecode       of that: one page picture decoded at the
//                              page's size on this tablet.
// Times are wall time: the painter spreads large fills over threads.
#include "Components/AppStartup.h"
#include "support/GlobalStateReset.h"
#include "Code/Core.h"
#include "Code/StageScreenHost.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"
#include "platform/display/Renderer.h"
#include "platform/pictures/PictureLoader.h"
#include "platform/input/Stage.h"
#include "views/ScreenNames.h"
#include "views/help/HelpPages.h"
#include "views/help/HelpView.h"
#include "views/navigation/ViewNavigator.h"

#include <QPainter>
#include <benchmark/benchmark.h>

namespace {

constexpr int kScreenW = 1536, kScreenH = 2048, kDensity = 320;

struct HelpOnTablet {
    platform::StagePtr stage = platform::Stage::create(kScreenW, kScreenH);
    std::unique_ptr<Code::StageScreenHost> host;
    std::unique_ptr<Code::Core> core;
    std::shared_ptr<views::ViewNavigator> navigator = views::ViewNavigator::create();
    QImage window{kScreenW, kScreenH, QImage::Format_ARGB32_Premultiplied};

    HelpOnTablet()
    {
        platform::Runtime::instance().reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        testsupport::resetCoreRunState();
        testsupport::resetScreensRunState();
        platform::DeviceProfile profile = platform::DeviceProfile::current();
        profile.densityClass = kDensity;
        platform::DeviceProfile::setCurrent(profile);
        host = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks = Components::AppStartup::hooks();
        hooks.startLibreria = {};
        core = std::make_unique<Code::Core>(*host, std::move(hooks));
        platform::Runtime::instance().advanceFrames(2);
        navigator->registry().add<views::HelpView>(views::ScreenNames::HelpView);
        stage->addChild(navigator);
        navigator->setFirstView(views::ScreenNames::HelpView);
        for (int i = 0; i < 10 && !(help() && help()->gestures()); ++i) platform::Runtime::instance().advanceFrames(1);
    }
    ~HelpOnTablet()
    {
        stage->removeChildren();
        navigator.reset();
        core.reset();
        testsupport::resetScreensRunState();
        testsupport::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
    views::HelpView* help() const { return dynamic_cast<views::HelpView*>(navigator->activeView().get()); }

    void paintWindow()
    {
        window.fill(Qt::white);
        QPainter p(&window);
        platform::Renderer::drawNode(p, *stage, QTransform(), true);
        p.end();
        benchmark::DoNotOptimize(window.constBits());
    }
    bool sliding() const
    {
        return platform::Tweener::isTweening(help()->imgSnap1().get()) ||
               platform::Tweener::isTweening(help()->imgSnap2().get());
    }
    // Turns to the next page, or back to the first after the last.
    void turnPage()
    {
        const int next = views::HelpView::curPage() + 1;
        help()->caricaPagina(next < help()->totPages() ? next : 0);
    }
};

void BM_HelpSlideFrame(benchmark::State& state)
{
    HelpOnTablet tablet;
    if (!tablet.help()) {
        state.SkipWithError("the help did not open");
        return;
    }
    auto& rt = platform::Runtime::instance();
    int frames = 0;
    for (auto _ : state) {
        if (!tablet.sliding()) {
            // A new slide, past its delay: only its moving frames are timed.
            state.PauseTiming();
            tablet.turnPage();
            rt.advanceTime(110);
            state.ResumeTiming();
        }
        rt.advanceFrames(1);
        tablet.paintWindow();
        ++frames;
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HelpSlideFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HelpPageChange(benchmark::State& state)
{
    HelpOnTablet tablet;
    if (!tablet.help()) {
        state.SkipWithError("the help did not open");
        return;
    }
    auto& rt = platform::Runtime::instance();
    // The first change makes the two snapshot bitmaps; later ones reuse them.
    tablet.turnPage();
    rt.advanceTime(500);
    const auto first = tablet.help()->imgSnap1()->buffer();
    const auto second = tablet.help()->imgSnap2()->buffer();
    int newBitmaps = 0;
    for (auto _ : state) {
        tablet.turnPage();
        rt.advanceFrames(1);  // the arriving page's snapshot
        state.PauseTiming();
        rt.advanceTime(500);  // let the slide end
        newBitmaps += (tablet.help()->imgSnap1()->buffer() != first) + (tablet.help()->imgSnap2()->buffer() != second);
        state.ResumeTiming();
    }
    state.counters["newBitmaps"] = newBitmaps;
    state.counters["pagePicture"] = tablet.help()->pagesGrp()->hasPicture() ? 1 : 0;
}
BENCHMARK(BM_HelpPageChange)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HelpPictureDecode(benchmark::State& state)
{
    platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
    // The page fills the tablet's width: 768 units at 1.5 units a unit, 2 pixels a unit.
    const QSize page(kScreenW, kScreenW * 1024 / 768);
    for (auto _ : state) {
        auto picture = platform::PictureLoader::loadNow(views::help::picturePath(3), nullptr, page);
        if (!picture) state.SkipWithError("no help picture");
        benchmark::DoNotOptimize(picture);
    }
}
BENCHMARK(BM_HelpPictureDecode)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
