#include "Vorlani.h"

#include "platform/AppPaths.h"
#include "platform/Runtime.h"

#include <QApplication>
#include <QWidget>

int Vorlani::run(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("vorlani"));
    QApplication::setApplicationVersion(QStringLiteral(VORLANI_VERSION));
    platform::AppPaths::configure(QApplication::arguments());

    QWidget window;
    window.setWindowTitle(QStringLiteral("Vorlani"));
    window.resize(768 / 2, 1024 / 2);
    window.show();

    platform::Runtime::instance().startRealClock();
    const int code = QApplication::exec();
    platform::Runtime::instance().stopRealClock();
    return code;
}
