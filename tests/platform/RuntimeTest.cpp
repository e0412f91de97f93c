/*
 * Checks when the runtime runs deferred calls, timers and frame listeners, and that work tied to a
 * dead owner or a throwing callback harms nothing else. The clock is manual: a test queues its
 * work first, then moves time with advanceFrames or advanceTime, so counts and times can be
 * compared exactly.
 */
#include <cmath>
#include "TestEnv.h"

#include <vector>

using platform::Runtime;

class RuntimeTest : public FreshEnvTest {};

TEST_F(RuntimeTest, DeferredCallRunsOnNextFrameInOrderNeverInsideTheCall)
{
    std::vector<int> order;
    rt().callLater([&] {
        order.push_back(1);
        rt().callLater([&] { order.push_back(3); });  // waits for the frame after
    });
    rt().callLater([&] { order.push_back(2); });
    EXPECT_TRUE(order.empty());
    rt().advanceFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    rt().advanceFrames(1);
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(RuntimeTest, ManualClockRunsTimersAndFramesInTimeOrder)
{
    std::vector<QString> log;
    rt().setTimeout([&] { log.push_back(QStringLiteral("t@%1").arg(rt().nowMs())); }, 25);
    // Rounded because frame times are fractions of a millisecond: 17 and 33 fit a sixtieth of a
    // second, 16.67 and 33.33. A third frame would fall at 50, past the 40 advanced.
    rt().onEnterFrame([&] { log.push_back(QStringLiteral("f@%1").arg(qRound(rt().nowMs()))); });
    rt().advanceTime(40);
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0], QStringLiteral("f@17"));
    EXPECT_EQ(log[1], QStringLiteral("t@25"));
    EXPECT_EQ(log[2], QStringLiteral("f@33"));
    EXPECT_DOUBLE_EQ(rt().nowMs(), 40.0);
    EXPECT_EQ(rt().getTimer(), 40);
}

TEST_F(RuntimeTest, IntervalRepeatsUntilClearedAndClearedTimeoutNeverFires)
{
    int ticks = 0, once = 0;
    const auto interval = rt().setInterval([&] { ++ticks; }, 100);
    const auto timeout = rt().setTimeout([&] { ++once; }, 150);
    rt().clearTimer(timeout);
    // Ticks fall at 100, 200 and 300; the cleared timeout would have been due at 150, well inside
    // this span.
    rt().advanceTime(350);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 0);
    EXPECT_TRUE(rt().isTimerActive(interval));
    rt().clearTimer(interval);
    rt().advanceTime(1000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(RuntimeTest, GuardedWorkStopsWhenItsOwnerIsGone)
{
    int calls = 0;
    {
        platform::Lifetime owner;
        rt().onEnterFrame([&] { ++calls; }, owner.weak());
        rt().callLater([&] { ++calls; }, owner.weak());
        rt().setTimeout([&] { ++calls; }, 1, owner.weak());
    }
    rt().advanceTime(100);
    EXPECT_EQ(calls, 0);
    // The dead owner's listener is dropped from the list, not just skipped at each frame.
    EXPECT_FALSE(rt().hasEventListener(Runtime::ENTER_FRAME));
}

TEST_F(RuntimeTest, AFailingDeferredCallIsReportedAndTheNextStillRuns)
{
    QStringList reports;
    platform::setDiagnosticSink([&](const QString& m) { reports << m; });
    bool second = false;
    rt().callLater([] { throw std::runtime_error("boom"); });
    rt().callLater([&] { second = true; });
    rt().advanceFrames(1);
    // Reset before the assertions: the sink refers to the local `reports`, and a failing ASSERT
    // returns at once.
    platform::setDiagnosticSink({});
    EXPECT_TRUE(second);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("boom")));
}

TEST_F(RuntimeTest, WallClockInManualModeFollowsTheRuntimeClock)
{
    // The runtime's reset keeps the base: the next test in the process gets it back.
    const std::int64_t base = rt().wallClockMs() - static_cast<std::int64_t>(std::floor(rt().nowMs()));
    rt().setWallClockBase(1000000);
    rt().advanceTime(1500);
    EXPECT_EQ(rt().wallClockMs(), 1001500);
    rt().setWallClockBase(base);
}
