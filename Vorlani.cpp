#include "Vorlani.h"

#include "platform/AppPaths.h"
#include "platform/DeviceProfile.h"
#include "platform/Runtime.h"
#include "platform/host/HostWindow.h"
#include "platform/text/FontLibrary.h"

#include <QApplication>

int Vorlani::run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorlani"));
    QApplication::setApplicationVersion(QStringLiteral(VORLANI_VERSION));
    platform::AppPaths::configure(QApplication::arguments());
    platform::DeviceProfile::setCurrent(platform::DeviceProfile::fromArguments(QApplication::arguments()));
    platform::FontLibrary::ensureRegistered();

    const QSize screen = platform::DeviceProfile::current().screenPixels;
    auto stage = platform::Stage::create(screen.width(), screen.height());
    int code = 0;
    {
        platform::HostWindow window(stage);
        window.setWindowTitle(QStringLiteral("Vorlani"));
        window.show();
        platform::Runtime::instance().startRealClock();
        code = QApplication::exec();
        platform::Runtime::instance().stopRealClock();
    }
    stage->removeChildren();
    return code;
}
