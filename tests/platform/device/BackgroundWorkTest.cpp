/*
 * Checks how background work hands its result back: the work runs on a worker thread and returns a
 * step, which the app thread runs on a later frame. Settling, or waiting and then advancing a
 * frame, is what delivers that step, or the failure step when the work throws.
 */
#include "DeviceTestEnv.h"
#include "platform/BackgroundWork.h"

#include <QThread>
#include <stdexcept>

using platform::BackgroundWork;

using BackgroundWorkTest = DeviceTest;

TEST_F(BackgroundWorkTest, TheWorkRunsOnAWorkerAndItsStepOnTheAppThreadOnALaterFrame)
{
    QThread* workThread = nullptr;
    QThread* stepThread = nullptr;
    BackgroundWork::start(
        [&]() -> BackgroundWork::AppThreadStep {
            workThread = QThread::currentThread();
            return [&] { stepThread = QThread::currentThread(); };
        },
        {});
    BackgroundWork::waitForWorkers();
    // Workers are done and posted events are delivered here, yet the step must still wait for a
    // frame.
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(stepThread, nullptr) << "the report waits for the next frame";
    rt().advanceFrames(1);
    EXPECT_NE(workThread, QThread::currentThread());
    EXPECT_EQ(stepThread, QThread::currentThread());
}

TEST_F(BackgroundWorkTest, AWorkThatThrowsIsReportedAndGivesItsFailureStep)
{
    QString reason;
    BackgroundWork::start([]() -> BackgroundWork::AppThreadStep { throw std::runtime_error("disk on fire"); },
                          [&](const QString& why) { reason = why; });
    harness::settleBackgroundWork(1);
    EXPECT_EQ(reason, QStringLiteral("disk on fire"));
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("disk on fire")));
}

TEST_F(BackgroundWorkTest, AnExpiredGuardDropsTheStep)
{
    bool ran = false;
    auto guard = std::make_shared<int>(0);
    BackgroundWork::start([&]() -> BackgroundWork::AppThreadStep { return [&] { ran = true; }; }, {}, guard);
    // The guard expires before a frame can deliver the step.
    guard.reset();
    harness::settleBackgroundWork(1);
    EXPECT_FALSE(ran);
}
