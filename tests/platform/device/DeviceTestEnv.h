#pragma once
// A fresh environment for the device services: fresh folders and clock, the
// platform's reports collected, and whatever background work a test started
// delivered before the next test.
#include "TestEnv.h"
#include "harness/DeviceFakes.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

class DeviceTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        platform::setDiagnosticSink([this](const QString& m) { reports << m; });
    }
    void TearDown() override
    {
        harness::settleBackgroundWork(1);
        platform::setDiagnosticSink({});
        FreshEnvTest::TearDown();
    }
    // Every name in a folder, hidden ones included.
    static QStringList namesIn(const QString& folder)
    {
        return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    }

    QStringList reports;
};
