#pragma once
// Fixture for the tests of `Core`: a fresh environment, a known device
// profile (a Linux computer, English), no run state left from another test
// (the native bridge's context included), and the log captured.
#include "Code/Core.h"
#include "FakeScreenHost.h"
#include "QN/Util/QNLog.h"
#include "TestEnv.h"
#include "harness/GlobalStateReset.h"
#include "platform/DeviceProfile.h"

#include <QStringList>
#include <memory>

class CoreTestEnv : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        savedProfile_ = platform::DeviceProfile::current();
        platform::DeviceProfile p;
        p.osName = QStringLiteral("Linux 6.1.0");
        p.manufacturer = QStringLiteral("Linux");
        p.language = QStringLiteral("en");
        platform::DeviceProfile::setCurrent(p);
        harness::resetCoreRunState();
        harness::resetNativeBridgeState();
        QN::QNLog::setOutputSink([this](const QString& line) { logLines.push_back(line); });
    }
    void TearDown() override
    {
        core.reset();
        harness::resetCoreRunState();
        harness::resetNativeBridgeState();
        QN::QNLog::setOutputSink({});
        platform::DeviceProfile::setCurrent(savedProfile_);
        FreshEnvTest::TearDown();
    }

    static void setDevice(const QString& os, const QString& manufacturer, const QString& language)
    {
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.osName = os;
        p.manufacturer = manufacturer;
        p.language = language;
        platform::DeviceProfile::setCurrent(p);
    }

    // The device's density class (240: a stage pixel is an application unit).
    static void setDensity(int density)
    {
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.densityClass = density;
        platform::DeviceProfile::setCurrent(p);
    }

    // Makes the Core and runs its completion step.
    void startCore(Code::StartupHooks hooks = {})
    {
        core = std::make_unique<Code::Core>(host, std::move(hooks));
        rt().advanceFrames(1);
    }

    int logCount(const QString& fragment) const
    {
        int n = 0;
        for (const QString& l : logLines) n += l.contains(fragment) ? 1 : 0;
        return n;
    }

    FakeScreenHost host;
    std::unique_ptr<Code::Core> core;
    QStringList logLines;

private:
    platform::DeviceProfile savedProfile_;
};
