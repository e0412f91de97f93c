// The process the save's kill test kills (tests/Code/ScenaSaveKillTest.cpp):
// the app's own start-up on a storage folder, one scene of a colour
// background and a balloon, saved by the real SaveToFile.
//
//   save_kill_child --storage-dir=DIR prepare
//       saves a new red scene and prints its GUID;
//   save_kill_child --storage-dir=DIR kill-at=N
//       opens the one scene of DIR, turns its colour and saves it, killing
//       itself with SIGKILL at commit point N (2k: before the k-th file goes
//       in place, 2k + 1: right after); prints "points P" when the save has
//       fewer points and ends;
//   save_kill_child --storage-dir=DIR loop [slow-ms=M]
//       prints "ready" and then saves the scene again and again, turning its
//       colour each time, until it is killed; with slow-ms each file's
//       commit waits M ms before and after, as a slow disk would.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/Scena.h"
#include "Components/AppStartup.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/Runtime.h"
#include "support/FixedScreenHost.h"
#include "support/GlobalStateReset.h"

#include <QApplication>
#include <QDir>
#include <QSaveFile>
#include <QThread>
#include <csignal>
#include <cstdio>
#include <functional>

namespace {

constexpr quint32 kRed = 0xFF0000;
constexpr quint32 kBlue = 0x0000FF;

[[noreturn]] void fail(const char* why)
{
    std::fprintf(stderr, "save_kill_child: %s\n", why);
    std::fflush(stderr);
    std::_Exit(2);
}

// Frames on the manual clock, with the listings' reports delivered.
bool runUntil(const std::function<bool()>& done)
{
    for (int i = 0; i < 500 && !done(); ++i) {
        Code::FolderLister::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        platform::Runtime::instance().advanceTime(20);
    }
    return done();
}

void setColour(Code::Scena& scena, quint32 colour)
{
    auto record = std::make_shared<Code::InfoBackground>();
    record->nome = QStringLiteral("colour");
    record->colore = colour;
    scena.SetBackground(record);
    scena.Modificato = true;
}

quint32 otherColour(const Code::Scena& scena)
{
    return scena.infoBackground() && scena.infoBackground()->colore == kRed ? kBlue : kRed;
}

void openTheScene(Code::Scena& scena)
{
    const QStringList files =
        QDir(platform::AppPaths::inStorage(QStringLiteral("scene"))).entryList({QStringLiteral("*.xml")}, QDir::Files);
    if (files.size() != 1) fail("the storage holds no single scene");
    bool loaded = false;
    scena.LoadFromFile(files.first().chopped(4), [&] { loaded = true; });
    if (!runUntil([&] { return loaded; })) fail("the scene did not load");
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList arguments = QApplication::arguments();
    arguments << QStringLiteral("--app-dir=") + QString::fromUtf8(VORLANI_SOURCE_DIR);
    Components::AppStartup::prepareProcess(arguments);
    QN::QNLog::setOutputSink([](const QString&) {});
    QString mode;
    int slowMs = 0;
    for (const QString& a : arguments.mid(1)) {
        if (a.startsWith(QLatin1String("slow-ms="))) slowMs = a.mid(8).toInt();
        else if (!a.startsWith(QLatin1String("--"))) mode = a;
    }

    Code::FixedScreenHost host({768, 1024}, 160);
    Code::Core core(host, Components::AppStartup::hooks({.installSampleScenes = false, .desktopIcons = false}));
    if (!runUntil([] { return Code::Core::scenaCorrente() && Code::Core::libreria()->Ready(); }))
        fail("the app did not start");
    Code::Scena& scena = *Code::Core::scenaCorrente();

    if (mode == QLatin1String("prepare")) {
        setColour(scena, kRed);
        scena.AddBallon();
        scena.EditObjectEnd();
        platform::Runtime::instance().advanceFrames(2);
        scena.SaveToFile();
        std::printf("%s\n", qPrintable(scena.Guid()));
        return 0;
    }
    openTheScene(scena);

    if (mode.startsWith(QLatin1String("kill-at="))) {
        const int point = mode.mid(8).toInt();
        int here = 0;
        testsupport::setFileCommitStep([point, &here](QSaveFile& file) {
            if (here++ == point) ::raise(SIGKILL);
            const bool committed = file.commit();
            if (here++ == point) ::raise(SIGKILL);
            return committed;
        });
        setColour(scena, otherColour(scena));
        scena.SaveToFile();
        std::printf("points %d\n", here);
        return 0;
    }
    if (mode == QLatin1String("loop")) {
        testsupport::setFileCommitStep([slowMs](QSaveFile& file) {
            QThread::msleep(static_cast<unsigned long>(slowMs));
            const bool committed = file.commit();
            QThread::msleep(static_cast<unsigned long>(slowMs));
            return committed;
        });
        std::printf("ready\n");
        std::fflush(stdout);
        for (;;) {
            setColour(scena, otherColour(scena));
            scena.SaveToFile();
        }
    }
    fail("no mode: prepare, kill-at=N or loop");
}
