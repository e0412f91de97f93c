/*
 * Prepares process-wide state for each bridge test and puts it back afterwards. SetUp saves the
 * device profile, drops remembered bridge state, installs the extension under the bridge's own id
 * and collects log lines in a list, then starts on Linux. A test picks another device with runOn,
 * sets answers on the extension, calls the bridge and checks the recorded calls and log lines.
 * TearDown must undo each step, or the next test would inherit the device, extension or log sink.
 */
#pragma once
// Fixture of the bridge tests: a fresh environment, a recording
// "QN.NativeQuenterra" extension, a chosen device and the log captured.
#include "QN/NativeQuenterra.h"
#include "QN/Util/QNLog.h"
#include "TestEnv.h"
#include "harness/GlobalStateReset.h"
#include "harness/RecordingExtension.h"
#include "platform/DeviceProfile.h"

#include <QDir>
#include <QFile>
#include <QStringList>

enum class Device { IPhone, IOSSimulator, Android, Windows, Linux };

inline const char* deviceName(Device d)
{
    switch (d) {
    case Device::IPhone: return "IPhone";
    case Device::IOSSimulator: return "IOSSimulator";
    case Device::Android: return "Android";
    case Device::Windows: return "Windows";
    case Device::Linux: return "Linux";
    }
    // Reached only by a value outside the enum. The switch has no default, so compilers can warn
    // when a new device lacks a name.
    return "?";
}

class NativeQuenterraTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        // Saved before runOn replaces the profile; TearDown needs the original.
        savedProfile_ = platform::DeviceProfile::current();
        harness::resetNativeBridgeState();
        ext = platform::native::RecordingExtension::install(QN::NativeQuenterra::EXTENSION_ID);
        // The sink captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        QN::QNLog::setOutputSink([this](const QString& line) { log << line; });
        runOn(Device::Linux);
    }
    void TearDown() override
    {
        harness::resetNativeBridgeState();
        ext->uninstall();
        QN::QNLog::setOutputSink({});
        platform::DeviceProfile::setCurrent(savedProfile_);
        FreshEnvTest::TearDown();
    }

    static void runOn(Device device)
    {
        platform::DeviceProfile p = platform::DeviceProfile::current();
        switch (device) {
        case Device::IPhone:
            p.osName = "iPhone OS 16.1 iPhone14,2";
            p.manufacturer = "Apple";
            break;
        case Device::IOSSimulator:
            // Differs from the IPhone case only in "x86_64" standing where the device model would
            // be.
            p.osName = "iPhone OS 16.1 x86_64";
            p.manufacturer = "Apple";
            break;
        case Device::Android:
            p.osName = "Linux 5.10.66";
            p.manufacturer = "Android Linux";
            break;
        case Device::Windows:
            p.osName = "Windows 10";
            p.manufacturer = "Windows";
            break;
        case Device::Linux:
            p.osName = "Linux 6.1.0";
            p.manufacturer = "Linux";
            break;
        }
        platform::DeviceProfile::setCurrent(p);
    }

    // Writes a small file into the documents folder; returns its full path.
    static QString putInDocuments(const QString& name, const QByteArray& bytes = "jpeg")
    {
        // QFile creates no folders, so the documents folder must exist before the file is opened.
        QDir().mkpath(platform::AppPaths::documentsDir());
        const QString path = platform::AppPaths::inDocuments(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) f.write(bytes);
        return path;
    }

    int logLinesContaining(const QString& text) const
    {
        int n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds 1.
        for (const QString& line : log) n += line.contains(text) ? 1 : 0;
        return n;
    }

    std::shared_ptr<platform::native::RecordingExtension> ext;
    QStringList log;

private:
    platform::DeviceProfile savedProfile_;
};
