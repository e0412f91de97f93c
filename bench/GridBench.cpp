// The thumbnail grids as the user waits for them: the puppet picker and the
// gallery pushed from a first screen onto a window (a HostWindow on the
// offscreen platform: every frame is painted up to the window's backing
// store), on the manual clock, each frame timed with the real clock.
// Pictures are decoded on worker threads and delivered when ready, as in
// the app; while thumbnails arrive, frames are paced at 60 Hz of real time
// (a frame that takes longer delays the next), so the wall time until every
// thumbnail shows is the one the user sees.
//   BM_PuppetPickerCold     the 56 puppets, no cell cached: the frame that
//                           ends the push (the grid is built in it), the
//                           worst frame while thumbnails arrive, and the wall
//                           time until every thumbnail shows (each frame
//                           counted as at least one 60 Hz frame interval)
//   BM_PuppetPickerWarm     the same opening with every cell cached
//   BM_GridScrollFrame      one frame of scrolling a loaded grid (puppets or
//                           500 scenes) at 1536 x 2048
//   BM_Gallery500           500 saved scenes: the push up to its slide's
//                           start (push_ms: the gallery is built in it), the
//                           frame that ends the push,
//                           the worst frame while they load, and the memory
//                           that stays after loading all and scrolling to
//                           the end (per 10 scenes)
//   BM_EmptyScreenFrame     one frame of a screen with nothing on it, up to
//                           the window: what every frame costs before the grid
//   BM_MemcpyScreen         one 1536 x 2048 buffer copied: the yardstick
#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/LibreriaTables.h"
#include "Code/StageScreenHost.h"
#include "Components/grid/IconCells.h"
#include "QN/Util/QNLog.h"
#include "QN/Util/UT.h"
#include "Yardstick.h"
#include "harness/GlobalStateReset.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/host/HostWindow.h"
#include "platform/input/Stage.h"
#include "platform/pictures/PictureLoader.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"
#include "views/navigation/ViewNavigator.h"

#include <benchmark/benchmark.h>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

struct Screen {
    int width, height, density;
};
constexpr Screen kScreens[] = {{768, 1024, 160}, {1536, 2048, 320}};
constexpr double kFrameMs = 1000.0 / 60.0;
constexpr int kGalleryScenes = 500;

// Storage with 500 saved scenes' thumbnails (the shipped samples' own
// thumbnails, 225 x 300 JPEGs, copied under new names), made once.
const QString& galleryStorage()
{
    static QTemporaryDir dir;
    static bool made = false;
    if (!made) {
        made = true;
        QDir().mkpath(dir.filePath(QStringLiteral("scene")));
        const QDir samples(QString::fromUtf8(VORLANI_SOURCE_DIR) + QStringLiteral("/assets/scene"));
        const QStringList icons = samples.entryList({QStringLiteral("*_icon.jpg")}, QDir::Files);
        for (int i = 0; i < kGalleryScenes && !icons.isEmpty(); ++i)
            QFile::copy(samples.filePath(icons[i % icons.size()]),
                        dir.filePath(QStringLiteral("scene/S%1_icon.jpg").arg(i, 4, 10, QLatin1Char('0'))));
    }
    static const QString path = dir.path();
    return path;
}

// A first screen with nothing on it, standing for the editor screen.
class FirstScreen : public views::Screen {};

class GridApp {
public:
    GridApp(const Screen& screen, int scenes)
    {
        QN::QNLog::setOutputSink([](const QString&) {});
        platform::Runtime& rt = platform::Runtime::instance();
        rt.reset();
        platform::AppPaths::setAppDir(QString::fromUtf8(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(galleryStorage());
        harness::resetCoreRunState();
        platform::DeviceProfile profile = platform::DeviceProfile::current();
        profile.densityClass = screen.density;
        profile.screenPixels = QSize(screen.width, screen.height);
        platform::DeviceProfile::setCurrent(profile);
        clearCaches();

        stage_ = platform::Stage::create(screen.width, screen.height);
        host_ = std::make_unique<Code::StageScreenHost>(stage_);
        platform::PictureLoader::setDeliverWhenReady(true);
        window_ = std::make_unique<platform::HostWindow>(stage_);
        window_->show();
        window_->resize(screen.width, screen.height);  // one to one: the device's frames
        QCoreApplication::processEvents();
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        core_ = std::make_unique<Code::Core>(*host_, hooks);
        rt.advanceFrames(1);
        fillCatalogue(scenes);

        navigator_ = views::ViewNavigator::create();
        navigator_->registry().add(QStringLiteral("First"),
                                   [](const views::ScreenData&) { return std::make_shared<FirstScreen>(); });
        navigator_->registry().add<views::PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
        navigator_->registry().add<views::SceneManagerView>(QStringLiteral("SceneManagerView"));
        stage_->addChild(navigator_);
        navigator_->setFirstView(QStringLiteral("First"));
        frame();
    }
    ~GridApp()
    {
        stage_->removeChildren();
        navigator_.reset();
        clearCaches();
        core_.reset();
        harness::resetCoreRunState();
        window_.reset();
        platform::PictureLoader::waitForDecoders();
        platform::PictureLoader::setDeliverWhenReady(false);
        platform::Runtime::instance().reset();
        QN::QNLog::setOutputSink({});
    }
    static void clearCaches()
    {
        Components::IconPuppet::cacheIcone().clear();
        Components::IconScena::cacheIcone().clear();
        views::PuppetSelectorView::oldScrollPosition = 0;
        views::SceneManagerView::oldScrollPosition = 0;
    }

    // One frame up to the window; its real duration in ms.
    double frame()
    {
        QElapsedTimer t;
        t.start();
        platform::Runtime::instance().advanceFrames(1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
        return t.nsecsElapsed() / 1e6;
    }
    // One frame, then the rest of its 60 Hz interval idle; the frame's own ms.
    double pacedFrame()
    {
        QElapsedTimer t;
        t.start();
        const double ms = frame();
        const double rest = kFrameMs - t.nsecsElapsed() / 1e6;
        if (rest > 0) QThread::usleep(static_cast<unsigned long>(rest * 1000));
        return ms;
    }
    // Pushes a screen and runs frames until the one that ends the push; its time.
    double pushUntilActive(const QString& name)
    {
        QElapsedTimer push;
        push.start();
        navigator_->pushView(name, {}, Code::Core::getJumpTransiction());
        lastPushMs = push.nsecsElapsed() / 1e6;
        double last = 0;
        for (int i = 0; i < 120 && navigator_->isTransitioning(); ++i) last = frame();
        return last;
    }
    // How long the last push took to start its transition (the screen made
    // and its picture taken): the wait before the slide's first frame.
    double lastPushMs = 0;
    void pop()
    {
        navigator_->popView(Code::Core::getReturnTransiction());
        for (int i = 0; i < 120 && navigator_->isTransitioning(); ++i) frame();
    }
    template <class S>
    S* top() const
    {
        return dynamic_cast<S*>(navigator_->activeView().get());
    }

private:
    void fillCatalogue(int scenes)
    {
        Code::Libreria* lib = Code::Core::libreria();
        for (const auto& row : Code::LibreriaTables::marionetteClasses())
            for (const QString& className : row.classes) {
                auto p = std::make_shared<Code::InfoPuppet>();
                p->className = className;
                p->nome = className.mid(7);
                p->fileMiniatura = QStringLiteral("assets/puppets/") + *p->nome + QStringLiteral("_icon.png");
                lib->puppets.push_back(p);
            }
        for (int i = 0; i < scenes; ++i) {
            auto s = std::make_shared<Code::InfoScena>();
            s->custom = true;
            s->guid = QStringLiteral("S%1").arg(i, 4, 10, QLatin1Char('0'));
            s->file = s->guid + QStringLiteral(".xml");
            s->fileMiniatura = s->guid + QStringLiteral("_icon.jpg");
            lib->scene.push_back(s);
        }
    }

    platform::StagePtr stage_;
    std::unique_ptr<Code::StageScreenHost> host_;
    std::unique_ptr<platform::HostWindow> window_;
    std::unique_ptr<Code::Core> core_;
    std::shared_ptr<views::ViewNavigator> navigator_;
};

bool allShown(const std::vector<std::shared_ptr<Components::IconPuppet>>& cells)
{
    for (const auto& c : cells)
        if (c->thumbnail() != Components::IconCell::Thumbnail::Loaded) return false;
    return true;
}

bool screenLoaded(GridApp& app, bool gallery)
{
    const Components::ThumbnailGrid& grid = gallery ? app.top<views::SceneManagerView>()->grid()
                                                    : app.top<views::PuppetSelectorView>()->puppetSelector().grid();
    return grid.LoadComplete() && grid.loadsUnderWay() == 0;
}

void labelScreen(benchmark::State& state, const Screen& s)
{
    state.SetLabel(std::to_string(s.width) + "x" + std::to_string(s.height));
}

void BM_PuppetPickerCold(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    GridApp app(screen, 0);
    double firstFrame = 0, worstFrame = 0, wallMs = 0, loadFrames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GridApp::clearCaches();
        state.ResumeTiming();
        firstFrame = app.pushUntilActive(QStringLiteral("PuppetSelectorView"));
        auto* picker = app.top<views::PuppetSelectorView>();
        const auto cells = picker->puppetSelector().cells();
        worstFrame = 0, loadFrames = 0;
        QElapsedTimer wall;
        wall.start();
        while (!allShown(cells) && loadFrames < 600) {
            worstFrame = std::max(worstFrame, app.pacedFrame());
            ++loadFrames;
        }
        wallMs = firstFrame + wall.nsecsElapsed() / 1e6;
        state.PauseTiming();
        app.pop();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["worst_loading_frame_ms"] = worstFrame;
    state.counters["all_shown_wall_ms"] = wallMs;
    state.counters["loading_frames"] = loadFrames;
    labelScreen(state, screen);
}
BENCHMARK(BM_PuppetPickerCold)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_PuppetPickerWarm(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    GridApp app(screen, 0);
    app.pushUntilActive(QStringLiteral("PuppetSelectorView"));
    for (int i = 0; i < 60; ++i) app.frame();
    app.pop();
    double firstFrame = 0, loads = 0;
    for (auto _ : state) {
        firstFrame = app.pushUntilActive(QStringLiteral("PuppetSelectorView"));
        auto* picker = app.top<views::PuppetSelectorView>();
        app.frame();  // the first load step
        loads = picker->puppetSelector().grid().loadsUnderWay() + picker->puppetSelector().grid().queuedCount();
        state.PauseTiming();
        app.pop();
        state.ResumeTiming();
    }
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["loads_started"] = loads;
    labelScreen(state, screen);
}
BENCHMARK(BM_PuppetPickerWarm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(5);

// Arg 0: the puppet picker; 1: the gallery of 500 scenes.
void BM_GridScrollFrame(benchmark::State& state)
{
    const Screen& screen = kScreens[1];
    const bool gallery = state.range(0) == 1;
    GridApp app(screen, gallery ? kGalleryScenes : 0);
    app.pushUntilActive(gallery ? QStringLiteral("SceneManagerView") : QStringLiteral("PuppetSelectorView"));
    for (int i = 0; i < 4 * kGalleryScenes && !screenLoaded(app, gallery); ++i) app.frame();
    auto* screenOnTop = static_cast<views::PickerScreen*>(app.top<views::Screen>());
    platform::Scroller& scroller = screenOnTop->scrollerBox();
    double position = 0, step = 23, worst = 0;
    for (auto _ : state) {
        position += step;
        if (position > scroller.maxScrollPosition() || position < 0) step = -step, position += 2 * step;
        scroller.setScrollPosition(position);
        worst = std::max(worst, app.frame());
    }
    state.counters["worst_frame_ms"] = worst;
    state.SetLabel(gallery ? "gallery 500, 1536x2048" : "puppets, 1536x2048");
}
BENCHMARK(BM_GridScrollFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_Gallery500(benchmark::State& state)
{
    const Screen& screen = kScreens[state.range(0)];
    GridApp app(screen, kGalleryScenes);
    double firstFrame = 0, worstFrame = 0, perTen = 0, residentMB = 0, builtMB = 0, pushMs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        GridApp::clearCaches();
        for (int i = 0; i < 5; ++i) app.frame();
        const std::uint64_t before = QN::UT::GetProcessMemory();
        state.ResumeTiming();
        firstFrame = app.pushUntilActive(QStringLiteral("SceneManagerView"));
        pushMs = app.lastPushMs;
        auto* gallery = app.top<views::SceneManagerView>();
        builtMB = (static_cast<double>(QN::UT::GetProcessMemory()) - static_cast<double>(before)) / (1024.0 * 1024.0);
        worstFrame = 0;
        for (int i = 0;
             i < 4 * kGalleryScenes && !(gallery->grid().LoadComplete() && gallery->grid().loadsUnderWay() == 0); ++i)
            worstFrame = std::max(worstFrame, app.pacedFrame());
        state.PauseTiming();
        platform::Scroller& scroller = gallery->scrollerBox();
        for (double y = 0; y <= scroller.maxScrollPosition(); y += 400) {
            scroller.setScrollPosition(y);
            app.frame();
        }
        scroller.setScrollPosition(scroller.maxScrollPosition());
        app.frame();
        const std::uint64_t after = QN::UT::GetProcessMemory();
        perTen =
            (static_cast<double>(after) - static_cast<double>(before)) / (1024.0 * 1024.0) / (kGalleryScenes / 10.0);
        residentMB = gallery->grid().residentBytes() / (1024.0 * 1024.0);
        app.pop();
        state.ResumeTiming();
    }
    state.counters["push_ms"] = pushMs;
    state.counters["push_ms"] = pushMs;
    state.counters["first_frame_ms"] = firstFrame;
    state.counters["worst_loading_frame_ms"] = worstFrame;
    // Resident memory of the process: meaningful in the first run of a fresh
    // process (later runs reuse what the allocator keeps).
    state.counters["rss_growth_MB_per_10_scenes"] = perTen;
    state.counters["thumbnails_resident_MB"] = residentMB;
    state.counters["rss_growth_at_open_MB"] = builtMB;
    labelScreen(state, screen);
}
BENCHMARK(BM_Gallery500)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EmptyScreenFrame(benchmark::State& state)
{
    GridApp app(kScreens[1], 0);
    for (auto _ : state) {
        platform::DisplayObject::noteChange();  // as if something moved: the window paints
        app.frame();
    }
    state.SetLabel("1536x2048");
}
BENCHMARK(BM_EmptyScreenFrame)->Unit(benchmark::kMillisecond);

void BM_MemcpyScreen(benchmark::State& state)
{
    const size_t bytes = size_t(1536) * 2048 * 4;
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) bench::keptCopy(to.data(), from.data(), bytes);
}
BENCHMARK(BM_MemcpyScreen)->Unit(benchmark::kMillisecond);

}  // namespace
