#pragma once
// Fixture for the catalogue's tests: a fresh environment with a fake
// application folder in a temporary folder, a device that is not a desktop
// run (unless a test asks for one), the log captured, and a bounded way to
// let the asynchronous listings report.
#include "Code/Core.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/LibreriaListing.h"
#include "Code/LibreriaSort.h"
#include "QN/Util/QNLog.h"
#include "TestEnv.h"
#include "harness/GlobalStateReset.h"
#include "platform/DeviceProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

class LibreriaTestEnv : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        savedProfile_ = platform::DeviceProfile::current();
        setDesktopRun(false);
        QN::QNLog::setOutputSink([this](const QString& line) { logLines.push_back(line); });
        appDir = tempPath(QStringLiteral("app"));
        for (const char* dir : {"assets/background", "assets/puppets", "assets/objects", "assets/scene"}) {
            QDir().mkpath(appDir + QLatin1Char('/') + QLatin1String(dir));
        }
        platform::AppPaths::setAppDir(appDir);
    }
    void TearDown() override
    {
        Code::FolderLister::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        QN::QNLog::setOutputSink({});
        platform::DeviceProfile::setCurrent(savedProfile_);
        harness::resetCoreRunState();
        FreshEnvTest::TearDown();
    }

    static void setDesktopRun(bool desktop)
    {
        platform::DeviceProfile p;
        p.osName = desktop ? QStringLiteral("Linux 6.1.0") : QStringLiteral("Android 13");
        p.manufacturer = desktop ? QStringLiteral("Linux") : QStringLiteral("Android Linux");
        p.language = QStringLiteral("en");
        platform::DeviceProfile::setCurrent(p);
        harness::resetCoreRunState();  // the desktop-run answer is kept per run
    }

    // Writes a file below `root`, making its folders.
    static void writeFile(const QString& root, const QString& relative, const QByteArray& content = {})
    {
        const QString path = root + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        f.write(content);
    }
    void writeApp(const QString& relative, const QByteArray& content = {}) { writeFile(appDir, relative, content); }
    void writeStorage(const QString& relative, const QByteArray& content = {})
    {
        writeFile(platform::AppPaths::storageDir(), relative, content);
    }

    // A custom puppet record file in the form the puppet item writes.
    static QByteArray puppetFile(const Code::InfoPuppet& p)
    {
        Code::AttributeList attrs;
        p.SaveToXML(attrs);
        QString text = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><puppet");
        for (const auto& [name, value] : attrs.entries()) {
            text += QStringLiteral(" %1=\"%2\"").arg(name, value.toHtmlEscaped());
        }
        return (text + QStringLiteral("/>")).toUtf8();
    }
    static QByteArray customPuppetFile(const QString& guid, double time)
    {
        Code::InfoPuppet p;
        p.setCustom(true);
        p.guid = guid;
        p.time = time;
        p.className = QStringLiteral("puppet_clown");
        p.fileMiniatura = guid + QStringLiteral("_icon.png");
        p.TestaFile = guid + QStringLiteral("_head.png");
        return puppetFile(p);
    }
    static QByteArray sceneFile(const QString& guid, const char* layout)
    {
        return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"%1\">%2</scena>")
            .arg(guid, QLatin1String(layout))
            .toUtf8();
    }

    // Lets the listings report: waits for the workers, delivers their
    // reports and runs a frame, round by round (a report may start more
    // listings), until nothing is outstanding or the bound is reached.
    bool settle(const Code::Libreria& lib, int maxRounds = 100)
    {
        for (int round = 0; round < maxRounds && lib.operationWorking() > 0; ++round) {
            Code::FolderLister::waitForWorkers();
            QCoreApplication::sendPostedEvents();
            rt().advanceFrames(1);
        }
        return lib.operationWorking() == 0;
    }

    int logCount(const QString& fragment) const
    {
        int n = 0;
        for (const QString& l : logLines) n += l.contains(fragment) ? 1 : 0;
        return n;
    }

    static QString guidN(int n) { return QStringLiteral("0000000%1-AAAA-BBBB-CCCC-DDDDEEEEFFFF").arg(n); }

    QString appDir;
    QStringList logLines;

private:
    platform::DeviceProfile savedProfile_;
};
