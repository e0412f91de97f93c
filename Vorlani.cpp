#include "Vorlani.h"

#include "Code/AppStartup.h"
#include "Code/Core.h"
#include "Code/StageScreenHost.h"
#include "platform/DeviceProfile.h"
#include "platform/Lifetime.h"
#include "platform/MemoryPolicy.h"
#include "platform/display/DisplayContainer.h"
#include "platform/Runtime.h"
#include "platform/host/HostWindow.h"
#include "views/EditorScreenSetup.h"
#include "views/MainView.h"

#include <QApplication>
#include <memory>

int Vorlani::run(int argc, char** argv)
{
    platform::useMemoryPolicyForPictures();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorlani"));
    QApplication::setApplicationVersion(QStringLiteral(VORLANI_VERSION));
    Code::AppStartup::prepareProcess(QApplication::arguments());

    const QSize screen = platform::DeviceProfile::current().screenPixels;
    auto stage = platform::Stage::create(screen.width(), screen.height());
    Code::StageScreenHost screenHost(stage);
    std::unique_ptr<Code::Core> core;
    int code = 0;
    {
        platform::HostWindow window(stage);
        window.setWindowTitle(QStringLiteral("Vorlani"));
        window.show();
        platform::Runtime& runtime = platform::Runtime::instance();
        // The application is complete once its window is up: Core comes next.
        runtime.callLater([&] { core = std::make_unique<Code::Core>(screenHost, Code::AppStartup::hooks()); });
        // Until the screens exist, a plain editor screen shows the scene
        // full-window with the item menu above it.
        auto editor = views::attachEditorScreenWhenReady(stage);
        runtime.startRealClock();
        code = QApplication::exec();
        runtime.stopRealClock();
        views::MainView::setInstance(nullptr);
        editor.reset();
        core.reset();
    }
    stage->removeChildren();
    return code;
}
