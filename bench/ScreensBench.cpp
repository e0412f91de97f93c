// What the user waits for on the screens, at 1536 x 2048 pixels:
// - one frame of a push transition (the tween step and the frame drawn as
//   the window draws it), against a yardstick measured in the same run: two
//   full-screen ARGB buffers copied with memcpy (goal: at most 3 x);
// - the main menu from Show to raised (exactly two frames; the frame that
//   raises it, drawn, under 8 ms);
// - the real app binary from exec to its first presented frame with the
//   splash (goal: under 300 ms), a whole process started per iteration.
#include "Components/AppStartup.h"
#include "Yardstick.h"
#include "support/GlobalStateReset.h"
#include "Code/Core.h"
#include "Code/StageScreenHost.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/input/Stage.h"
#include "views/AppScreens.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/ScreenTransition.h"
#include "views/navigation/ViewNavigator.h"

#include <QElapsedTimer>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

namespace {

constexpr int kWidth = 1536, kHeight = 2048;

// The window's own drawing of a frame: a white back buffer, the stage on it.
void drawFrame(QImage& backBuffer, const platform::Stage& stage)
{
    backBuffer.fill(Qt::white);
    QPainter p(&backBuffer);
    platform::Renderer::drawNode(p, stage, QTransform(), true);
}

// Milliseconds for one memcpy of two full-screen ARGB buffers, best of a few.
double yardstickMs()
{
    const std::size_t bytes = std::size_t(kWidth) * kHeight * 4;
    std::vector<char> a(bytes, 1), b(bytes, 2), to(bytes);
    double best = 1e9;
    for (int i = 0; i < 20; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        bench::keptCopy(to.data(), a.data(), bytes);
        bench::keptCopy(to.data(), b.data(), bytes);
        best = std::min(best, std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// A screen with something on it: a coloured panel and a few shapes.
class BusyScreen : public views::Screen {
public:
    explicit BusyScreen(const views::ScreenData& d) : Screen(d)
    {
        setBackgroundColour(0xFFF8EA);
        for (int i = 0; i < 12; ++i) {
            auto s = platform::Shape::create();
            s->graphics().lineStyle(4, 0x2B2118);
            s->graphics().beginFill(0x4A90D9 + i * 0x0A0A00);
            s->graphics().drawRoundRect(40 + (i % 3) * 370, 60 + (i / 3) * 370, 330, 330, 40);
            s->graphics().endFill();
            addChild(s);
        }
    }
};

// The editor screen as the app starts it, on an offscreen stage.
struct EditorRun {
    QTemporaryDir storage;
    platform::StagePtr stage = platform::Stage::create(kWidth, kHeight);
    Code::StageScreenHost host{stage};
    std::shared_ptr<views::ViewNavigator> navigator = views::ViewNavigator::create();
    std::unique_ptr<Code::Core> core;

    EditorRun()
    {
        platform::AppPaths::setAppDir(QStringLiteral(VORLANI_SOURCE_DIR));
        platform::AppPaths::setStorageDir(storage.path());
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.densityClass = 320;
        platform::DeviceProfile::setCurrent(p);
        views::registerAppScreens(navigator->registry());
        navigator->registry().add<BusyScreen>(views::ScreenNames::PuppetSelectorView);
        stage->addChild(navigator);
        navigator->setFirstView(views::ScreenNames::MainView);
        Code::StartupHooks hooks = Components::AppStartup::hooks();
        hooks.startLibreria = {};
        core = std::make_unique<Code::Core>(host, std::move(hooks));
        platform::Runtime::instance().runUntilIdle(120);
        platform::Runtime::instance().advanceTime(7000);  // the splash has gone
    }
    ~EditorRun()
    {
        stage->removeChildren();
        navigator.reset();
        testsupport::resetScreensRunState();
        Components::MenuOggetto::releaseMenu();
        core.reset();
        testsupport::resetCoreRunState();
        platform::Runtime::instance().reset();
    }
};

}  // namespace

static void BM_TransitionFrame(benchmark::State& state)
{
    QN::QNLog::setOutputSink([](const QString&) {});
    const double yardstick = yardstickMs();
    {
        EditorRun run;
        QImage backBuffer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        auto& rt = platform::Runtime::instance();
        double spent = 0;
        for (auto _ : state) {
            state.PauseTiming();
            // A fresh push each time, taken to its middle: the pictures are made
            // once at its start; the frames in between only move them.
            if (!run.navigator->isTransitioning()) {
                if (run.navigator->length() > 1) {
                    run.navigator->popView(Code::ViewTransition{Code::ViewTransition::Kind::CrossFade, {}, {}, false, 0});
                    rt.advanceFrames(2);
                }
                run.navigator->pushView(views::ScreenNames::PuppetSelectorView, {}, Code::Core::getJumpTransiction());
                rt.advanceFrames(3);
            }
            state.ResumeTiming();
            const auto t0 = std::chrono::steady_clock::now();
            rt.advanceFrames(1);
            drawFrame(backBuffer, *run.stage);
            spent += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
            benchmark::DoNotOptimize(backBuffer.constBits());
        }
        state.counters["yardstick_ms"] = yardstick;
        state.counters["x_yardstick"] = spent / double(state.iterations()) / yardstick;
    }
    QN::QNLog::setOutputSink({});
}
BENCHMARK(BM_TransitionFrame)->Unit(benchmark::kMillisecond);

// The yardstick alone, for the report.
static void BM_YardstickCopyTwoScreens(benchmark::State& state)
{
    const std::size_t bytes = std::size_t(kWidth) * kHeight * 4;
    std::vector<char> a(bytes, 1), b(bytes, 2), to(bytes);
    for (auto _ : state) {
        bench::keptCopy(to.data(), a.data(), bytes);
        bench::keptCopy(to.data(), b.data(), bytes);
    }
}
BENCHMARK(BM_YardstickCopyTwoScreens)->Unit(benchmark::kMillisecond);

// Show to raised: the frame that raises the menu, with the frame drawn.
static void BM_MainMenuShowToRaised(benchmark::State& state)
{
    QN::QNLog::setOutputSink([](const QString&) {});
    {
        EditorRun run;
        QImage backBuffer(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
        auto& rt = platform::Runtime::instance();
        Components::MenuMain& menu = *Components::MenuWindow::menuMain();
        int frames = 0;
        for (auto _ : state) {
            state.PauseTiming();
            menu.HideMenu();
            rt.advanceFrames(2);
            drawFrame(backBuffer, *run.stage);
            menu.Show();
            rt.advanceFrames(1);  // prepared, not yet raised
            drawFrame(backBuffer, *run.stage);
            state.ResumeTiming();
            rt.advanceFrames(1);  // raised
            drawFrame(backBuffer, *run.stage);
            state.PauseTiming();
            const bool raised =
                menu.visible() && menu.y() == Code::Core::ScreenHeight() - menu.MenuSize.height() - menu.bordi;
            frames = raised ? 2 : -1;
            state.ResumeTiming();
        }
        state.counters["frames_to_raised"] = frames;
    }
    QN::QNLog::setOutputSink({});
}
BENCHMARK(BM_MainMenuShowToRaised)->Unit(benchmark::kMillisecond);

// The whole app: exec to the first presented frame with the splash, in a
// fresh storage folder each time (the first start of a new user).
static void BM_AppStartToFirstSplashFrame(benchmark::State& state)
{
    for (auto _ : state) {
        QTemporaryDir dir;
        QProcess app;
        app.setProgram(QStringLiteral(VORLANI_APP_BINARY));
        app.setArguments({QStringLiteral("--storage-dir"), dir.filePath(QStringLiteral("storage")),
                          QStringLiteral("--documents-dir"), dir.filePath(QStringLiteral("documents")),
                          QStringLiteral("--screen"), QStringLiteral("1536x2048"), QStringLiteral("--density"),
                          QStringLiteral("320")});
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("VORLANI_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        app.setProcessEnvironment(env);
        QElapsedTimer t;
        t.start();
        app.start();
        bool seen = false;
        while (!seen && t.elapsed() < 10000 && app.waitForReadyRead(10000))
            seen = app.readAllStandardOutput().contains("first frame with the splash");
        const double ms = t.nsecsElapsed() / 1e6;
        app.kill();
        app.waitForFinished(3000);
        if (!seen) {
            state.SkipWithError("the app never reported its first frame with the splash");
            break;
        }
        state.SetIterationTime(ms / 1000);
    }
}
BENCHMARK(BM_AppStartToFirstSplashFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
