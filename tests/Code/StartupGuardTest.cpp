// The app starts only where it can work: with its application folder, and
// alone on its storage folder. Both refusals come before anything else, as
// one error line naming the folder, and end the app with a non-zero code; a
// lock left by a killed copy is taken over.
#include "Code/StartupGuard.h"
#include "QN/Util/QNLog.h"
#include "TestEnv.h"
#include "platform/files/FolderLock.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

namespace {

using platform::FolderLock;

// Some tests build the lock or guard in this process and read the log through the sink; others
// start the real program and read its standard error. Both work on folders under the test's
// temporary path.
class StartupGuardTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        QN::QNLog::setOutputSink([this](const QString& line) { log << line; });
    }
    void TearDown() override
    {
        // The sink's lambda holds this fixture, so it must be gone before the fixture is.
        QN::QNLog::setOutputSink({});
        FreshEnvTest::TearDown();
    }

    QStringList arguments(const QString& appDir) const
    {
        // The first entry stands for the program name, as in argv. QProcess supplies that itself,
        // so startApp drops it with mid(1).
        return {QStringLiteral("Vorlani"), QStringLiteral("--app-dir=") + appDir,
                QStringLiteral("--storage-dir=") + tempPath(QStringLiteral("storage")),
                QStringLiteral("--documents-dir=") + tempPath(QStringLiteral("documents")),
                QStringLiteral("--pictures-dir=") + tempPath(QStringLiteral("pictures"))};
    }

    // The real app, offscreen, on this test's folders.
    std::unique_ptr<QProcess> startApp(const QString& appDir = QString::fromUtf8(VORLANI_SOURCE_DIR)) const
    {
        // The caller owns the process. Destroying a QProcess kills a program that is still
        // running, so a test that stops at a failed ASSERT leaves no copy behind.
        auto app = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("VORLANI_REPORT_FIRST_FRAME"), QStringLiteral("1"));
        app->setProcessEnvironment(env);
        app->start(QStringLiteral(VORLANI_APP_BINARY), arguments(appDir).mid(1));
        return app;
    }
    static bool reachesItsFirstFrame(QProcess& app)
    {
        QElapsedTimer t;
        t.start();
        QByteArray out;
        // Output is collected across reads because the line may arrive in pieces. The loop ends on
        // the line, when a wait fails, or after 20 s; a wait begun just before that limit can last
        // another 20 s, so the worst case is near 40 s.
        while (!out.contains("first frame with the splash") && t.elapsed() < 20000 && app.waitForReadyRead(20000))
            out += app.readAllStandardOutput();
        return out.contains("first frame with the splash");
    }
    // Every entry of the storage folder with its size and time.
    QStringList storageState() const
    {
        QStringList state;
        QDirIterator it(tempPath(QStringLiteral("storage")), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            state << it.filePath() + QLatin1Char(' ') + QString::number(it.fileInfo().size()) + QLatin1Char(' ') +
                         QString::number(it.fileInfo().lastModified().toMSecsSinceEpoch());
        }
        // A directory iterator promises no order, so the list is sorted; otherwise two equal
        // states could compare as different.
        state.sort();
        return state;
    }
    // The storage once the app has stopped writing to it.
    QStringList settledStorage() const
    {
        QStringList before = storageState();
        // Looks every 250 ms, at most 40 times, so about 10 s. Two equal states in a row are not
        // enough: a folder the app has not begun to fill also stands still, so the default scene
        // must be there too.
        for (int i = 0; i < 40; ++i) {
            QThread::msleep(250);
            const QStringList now = storageState();
            if (now == before && now.join(QString()).contains(QLatin1String("vlDefaultScene"))) return now;
            before = now;
        }
        // ASSERT macros need a function that returns void, so the failure is recorded here and the
        // last state is still returned.
        ADD_FAILURE() << "the first copy never settled";
        return before;
    }
    static QStringList errorLines(const QByteArray& stderrText)
    {
        QStringList lines;
        // Other log lines may share standard error, so the list keeps just errors and exceptions,
        // which lets a test demand exactly one.
        for (const QString& l : QString::fromUtf8(stderrText).split(QLatin1Char('\n')))
            if (l.contains(QLatin1String("type: Error")) || l.contains(QLatin1String("type: Exception"))) lines << l;
        return lines;
    }

    QStringList log;
};

}  // namespace

TEST_F(StartupGuardTest, OneLockPerFolderAndProcessUntilItsHolderEnds)
{
    const QString folder = tempPath(QStringLiteral("storage"));
    {
        FolderLock first(folder, QStringLiteral("test.lock"));
        ASSERT_EQ(first.state(), FolderLock::State::Held);
        // The lock is exclusive even inside one process: a second object on the same folder and
        // name is refused, and the holder it names is this very process.
        FolderLock second(folder, QStringLiteral("test.lock"));
        EXPECT_EQ(second.state(), FolderLock::State::HeldByOther);
        EXPECT_EQ(second.holderPid(), QCoreApplication::applicationPid());
        FolderLock elsewhere(tempPath(QStringLiteral("other")), QStringLiteral("test.lock"));
        EXPECT_EQ(elsewhere.state(), FolderLock::State::Held) << "another folder is free";
    }
    // The first lock was released when its block ended, so the same folder and name can be taken
    // again.
    FolderLock after(folder, QStringLiteral("test.lock"));
    EXPECT_EQ(after.state(), FolderLock::State::Held) << "the lock goes with its holder";
    QFile file(tempPath(QStringLiteral("a-file")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // No lock file can be created under a plain file. That is reported as Unavailable with an
    // error text, a different state from a lock that somebody else holds.
    FolderLock under(tempPath(QStringLiteral("a-file")), QStringLiteral("test.lock"));
    EXPECT_EQ(under.state(), FolderLock::State::Unavailable);
    EXPECT_FALSE(under.error().isEmpty());
}

TEST_F(StartupGuardTest, WithoutItsApplicationFolderTheAppSaysWhereItLookedAndEnds)
{
    const QString missing = tempPath(QStringLiteral("no-such-app"));
    {
        // The block ends this guard before the real program starts on the same folders.
        const Code::StartupGuard guard(arguments(missing));
        EXPECT_FALSE(guard.ok());
        EXPECT_EQ(guard.exitCode(), Code::StartupGuard::kNoApplicationFolder);
        ASSERT_EQ(log.size(), 1);
        EXPECT_TRUE(log[0].contains(missing + QStringLiteral("/assets"))) << log[0].toStdString();
    }
    // The app itself: that one line, before any window or storage.
    auto app = startApp(missing);
    ASSERT_TRUE(app->waitForFinished(20000)) << "the app must end, not open an empty window";
    // An exit code means something just after a normal exit, so a crash is ruled out first.
    EXPECT_EQ(app->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app->exitCode(), Code::StartupGuard::kNoApplicationFolder);
    const QStringList errors = errorLines(app->readAllStandardError());
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors[0].contains(missing)) << errors[0].toStdString();
    // Neither the guard above nor the program may have made the folder, which shows that the
    // refusal came before any work on the storage.
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("storage")))) << "the storage is not touched";
}

TEST_F(StartupGuardTest, ASecondCopyOnTheSameStorageSaysSoAndEndsWithoutTouchingIt)
{
    auto first = startApp();
    ASSERT_TRUE(reachesItsFirstFrame(*first)) << first->readAllStandardError().toStdString();
    // The first copy must have stopped writing, or its own late files would look like changes made
    // by the second.
    const QStringList before = settledStorage();

    auto second = startApp();
    ASSERT_TRUE(second->waitForFinished(20000));
    EXPECT_EQ(second->exitCode(), Code::StartupGuard::kStorageInUse);
    const QStringList errors = errorLines(second->readAllStandardError());
    ASSERT_EQ(errors.size(), 1) << errors.join('\n').toStdString();
    EXPECT_TRUE(errors[0].contains(QStringLiteral("already running on the storage folder ") +
                                   tempPath(QStringLiteral("storage"))))
        << errors[0].toStdString();
    EXPECT_TRUE(errors[0].contains(QString::number(first->processId())));
    // The state includes modification times, so even a file rewritten with the same content would
    // show.
    EXPECT_EQ(storageState(), before);

    // Killed, the first copy leaves its lock; the next start takes it over.
    first->kill();
    ASSERT_TRUE(first->waitForFinished(10000));
    // A killed process cannot clean up, so its lock file is still there. Without this check the
    // third start might find no lock and prove nothing about taking one over.
    ASSERT_TRUE(
        QFileInfo::exists(tempPath(QStringLiteral("storage/")) + QLatin1String(Code::StartupGuard::kLockFileName)));
    auto third = startApp();
    EXPECT_TRUE(reachesItsFirstFrame(*third)) << third->readAllStandardError().toStdString();
    third->kill();
    // Waiting for the end keeps the killed copy from still using the test's folders while they are
    // torn down.
    third->waitForFinished(10000);
}
