#include "Vorlani.h"

#include "Code/AppCommandLine.h"
#include "Code/Core.h"
#include "Code/StageScreenHost.h"
#include "Code/StartupGuard.h"
#include "Components/AppStartup.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuWindow.h"
#include "platform/DeviceProfile.h"
#include "platform/MemoryPolicy.h"
#include "platform/Runtime.h"
#include "platform/host/HostWindow.h"
#include "views/AppScreens.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/TransitionPictureLog.h"
#include "views/navigation/ViewNavigator.h"

#include <QApplication>
#include <cstdio>
#include <memory>

namespace {

// With VORLANI_REPORT_FIRST_FRAME set, one line on standard output once the
// window has presented its first frame with the splash: how long start-up
// takes is measured from outside the process (BM_AppStartToFirstSplashFrame
// in bench/ScreensBench.cpp).
void reportFirstSplashFrame(platform::HostWindow& window, const views::ViewNavigator& navigator)
{
    if (qEnvironmentVariableIsEmpty("VORLANI_REPORT_FIRST_FRAME")) return;
    window.setPaintedCallback([&window, &navigator] {
        const auto editor = std::dynamic_pointer_cast<views::MainView>(navigator.activeView());
        if (!editor || !editor->splashShowing()) return;
        std::fputs("vorlani: first frame with the splash\n", stdout);
        std::fflush(stdout);
        window.setPaintedCallback({});
    });
}

void nameApplication()
{
    QCoreApplication::setApplicationName(QStringLiteral("vorlani"));
    QCoreApplication::setApplicationVersion(Code::Core::getAppVersion());
}

}  // namespace

int Vorlani::run(int argc, char** argv)
{
    // The command line is answered first: before any window, and without
    // needing a display for --help, --version or a refusal.
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    const auto line = Code::AppCommandLine::parse(arguments);
    if (line.action != Code::AppCommandLine::Action::Run) {
        QCoreApplication answering(argc, argv);
        nameApplication();
        return Code::AppCommandLine::answer(line);
    }

    platform::useMemoryPolicyForPictures();
    QApplication app(argc, argv);
    nameApplication();
    // A copy without its assets, or a second copy on the same storage, stops here.
    const Code::StartupGuard guard(QApplication::arguments());
    if (!guard.ok()) return guard.exitCode();
    Components::AppStartup::prepareProcess(QApplication::arguments());

    const QSize screen = platform::DeviceProfile::current().screenPixels;
    auto stage = platform::Stage::create(screen.width(), screen.height());
    Code::StageScreenHost screenHost(stage);
    std::unique_ptr<Code::Core> core;
    int code = 0;
    {
        platform::HostWindow window(stage);
        window.setWindowTitle(QStringLiteral("Vorlani"));
        // The navigator opens on the editor screen before Core exists: the
        // splash shows at once and the screen waits for start-up by itself.
        auto navigator = views::createAppNavigator();
        stage->addChild(navigator);
        navigator->setFirstView(views::ScreenNames::MainView);
        reportFirstSplashFrame(window, *navigator);
        const auto transitionPictures = views::TransitionPictureLog::fromEnvironment(*navigator);
        window.show();
        platform::Runtime& runtime = platform::Runtime::instance();
        // The application is complete once its window is up: Core comes next.
        runtime.callLater([&] { core = std::make_unique<Code::Core>(screenHost, Components::AppStartup::hooks()); });
        runtime.startRealClock();
        code = QApplication::exec();
        runtime.stopRealClock();
        window.setPaintedCallback({});
        stage->removeChildren();
        navigator.reset();
        views::MainView::setInstance(nullptr);
        Components::MenuWindow::releaseMenus();
        Components::MenuOggetto::releaseMenu();
        core.reset();
    }
    return code;
}
