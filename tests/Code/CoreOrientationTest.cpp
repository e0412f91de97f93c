/*
 * Drives `Core::SetScreenOrientation` against a fake stage and checks when its callback runs, in
 * which order, and what the metrics say by then. Unless a test resizes it, the stage is 1536 x
 * 2048 pixels at density 320, so 1152 x 1536 units, and a turn swaps the two. Callbacks and the
 * ORIENTATION_CHANGING listener append to a list of strings, so the list gives the sequence of
 * events. Time moves only when a test advances the runtime, so an assertion between two advances
 * pins the frame on which something happened.
 */
#include "CoreTestEnv.h"

#include <stdexcept>

using namespace Code;
using AR = ScreenHost::AspectRatio;

class CoreOrientationTest : public CoreTestEnv {
protected:
    // The listener can only be added once `startCore` has made the Core, and the base set-up must
    // come before both because it clears the run state. The listener captures `this`, which holds
    // since the base TearDown destroys the Core while the fixture's members still exist.
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        startCore();
        core->addEventListener(StageOrientationEvent::ORIENTATION_CHANGING,
                               [this](platform::Event&) { order << QStringLiteral("changing"); });
    }
    // The name is captured by value, so the callback may run long after this call returned. It
    // writes the name and then each parameter after a space: "done" with {1, "x"} becomes "done 1
    // x".
    OrientationSwitch::Callback recorder(const QString& name)
    {
        return [this, name](const QVariantList& params) {
            QString entry = name;
            for (const QVariant& p : params) entry += QLatin1Char(' ') + p.toString();
            order << entry;
        };
    }
    QStringList order;
};

TEST_F(CoreOrientationTest, TheOrientationItHasRunsTheCallbackOnTheNextFrame)
{
    Core::SetScreenOrientation(false, recorder(QStringLiteral("done")), {1, QStringLiteral("x")});
    EXPECT_TRUE(order.isEmpty());  // never within the call
    // The stage is already portrait, so it is asked for nothing and no resize is awaited.
    EXPECT_TRUE(host.requests.empty());
    EXPECT_FALSE(host.hasResizeListener());
    rt().advanceFrames(1);
    EXPECT_EQ(order, QStringList{QStringLiteral("done 1 x")});
}

TEST_F(CoreOrientationTest, TurningWaitsForTheResizeThenRunsTheCallback)
{
    // Read before the turn to compare afterwards: turning swaps width and height but must leave
    // the icon scale alone, and the head size too.
    const double icon = Core::ScalaIcone();
    Core::SetScreenOrientation(true, recorder(QStringLiteral("done")));
    EXPECT_EQ(order, QStringList{QStringLiteral("changing")});  // announced before the request
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0], AR::Landscape);
    rt().advanceFrames(1);  // the stage resizes
    EXPECT_EQ(Core::ScreenWidth(), 1536);
    EXPECT_EQ(Core::ScreenHeight(), 1152);
    EXPECT_TRUE(Core::IsScreenHorizzontal());
    EXPECT_EQ(host.requests.size(), 2u);  // asked once more after the resize
    // Still only "changing": the frame that resizes the stage updates the metrics and schedules
    // the callback, which runs one frame later.
    EXPECT_EQ(order.size(), 1);
    rt().advanceFrames(1);
    EXPECT_EQ(order, (QStringList{QStringLiteral("changing"), QStringLiteral("done")}));
    EXPECT_EQ(Core::ScalaIcone(), icon);
    EXPECT_EQ(Core::GetHeadSize(), 527);
    EXPECT_FALSE(host.hasResizeListener());
}

TEST_F(CoreOrientationTest, ASecondRequestBeforeTheResizeReplacesTheCallback)
{
    Core::SetScreenOrientation(true, recorder(QStringLiteral("first")));
    // The resize has not come yet, so the metrics are still portrait and this request counts as a
    // turn as well: it announces itself again and takes the place of "first", which never runs.
    Core::SetScreenOrientation(true, recorder(QStringLiteral("second")));
    rt().advanceFrames(5);
    EXPECT_EQ(order, (QStringList{QStringLiteral("changing"), QStringLiteral("changing"), QStringLiteral("second")}));
    EXPECT_EQ(Core::ScreenWidth(), 1536);
}

TEST_F(CoreOrientationTest, ARequestThatNeedsNoTurnWhileWaitingRunsAtOnceAndTheResizeStillCounts)
{
    host.answer = FakeScreenHost::Answer::Never;
    Core::SetScreenOrientation(true, recorder(QStringLiteral("landscape")));
    // Needs no turn, so there is no second "changing". Its callback also displaces "landscape",
    // which is dropped even though that request's resize may still arrive.
    Core::SetScreenOrientation(false, recorder(QStringLiteral("portrait")));  // metrics still portrait
    rt().advanceFrames(1);
    EXPECT_EQ(order, (QStringList{QStringLiteral("changing"), QStringLiteral("portrait")}));
    // 2048 x 1536 pixels times 0.75 is 1536 x 1152 units. The metrics follow the late resize
    // although no callback is waiting for it any more.
    host.resize({2048, 1536});  // the earlier request's resize
    EXPECT_EQ(Core::ScreenWidth(), 1536);
    rt().advanceFrames(5);
    EXPECT_EQ(order.size(), 2);  // it schedules nothing
}

TEST_F(CoreOrientationTest, ARequestWithoutCallbackStillTurnsTheScreen)
{
    Core::SetScreenOrientation(true);
    rt().advanceFrames(2);
    EXPECT_EQ(Core::ScreenWidth(), 1536);
    EXPECT_EQ(Core::ScreenHeight(), 1152);
}

TEST_F(CoreOrientationTest, AStageThatNeverResizesCompletesAfterTheBoundedWait)
{
    host.answer = FakeScreenHost::Answer::Never;
    Core::SetScreenOrientation(true, recorder(QStringLiteral("done")));
    // The two advances straddle the limit: the first stops 20 ms short of it, the second ends 20
    // ms past it. On running out, the wait logs once and still runs the callback, so a caller is
    // not left hanging.
    rt().advanceTime(OrientationSwitch::kResizeWaitMs - 20);
    EXPECT_EQ(order, QStringList{QStringLiteral("changing")});
    EXPECT_EQ(logCount(QStringLiteral("did not resize")), 0);
    rt().advanceTime(40);
    EXPECT_EQ(order, (QStringList{QStringLiteral("changing"), QStringLiteral("done")}));
    EXPECT_EQ(logCount(QStringLiteral("did not resize")), 1);
    EXPECT_EQ(Core::ScreenWidth(), 1152);  // the size it has
    EXPECT_FALSE(host.hasResizeListener());
    // The listener went away with the timeout, so Core does not hear of this resize: the stage is
    // now 1536 units wide while the metrics stay at 1152.
    host.resize({2048, 1536});  // too late: no longer waited for
    EXPECT_EQ(Core::ScreenWidth(), 1152);
}

TEST_F(CoreOrientationTest, ACallbackThatThrowsIsLogged)
{
    // The exception is caught on the frame that runs the callback and its text goes to the log. If
    // it escaped, it would leave `advanceFrames` and fail the test.
    Core::SetScreenOrientation(false, [](const QVariantList&) { throw std::runtime_error("view gone"); });
    rt().advanceFrames(1);
    EXPECT_EQ(logCount(QStringLiteral("view gone")), 1);
}

TEST_F(CoreOrientationTest, APendingCallbackDiesWithTheRun)
{
    Core::SetScreenOrientation(true, recorder(QStringLiteral("done")));
    // The host outlives the Core and still resizes on the next frame, but the callback must not
    // run then or when the wait would have ended. "changing" is there because it was announced
    // within the request.
    core.reset();
    rt().advanceTime(2000);
    EXPECT_EQ(order, QStringList{QStringLiteral("changing")});
}

class CoreSquareStage : public CoreTestEnv {};

TEST_F(CoreSquareStage, ASquareIsPortrait)
{
    // Has to come before `startCore`, which takes the stage size into the metrics.
    host.resize({1000, 1000});
    startCore();
    EXPECT_FALSE(Core::IsScreenHorizzontal());
    QStringList order;
    Core::SetScreenOrientation(false, [&](const QVariantList&) { order << QStringLiteral("portrait"); });
    EXPECT_TRUE(host.requests.empty());
    rt().advanceFrames(1);
    EXPECT_EQ(order, QStringList{QStringLiteral("portrait")});

    // Landscape asks the stage; a square stage has nothing to change, so the
    // bounded wait completes it.
    Core::SetScreenOrientation(true, [&](const QVariantList&) { order << QStringLiteral("landscape"); });
    ASSERT_EQ(host.requests.size(), 1u);
    EXPECT_EQ(host.requests[0], AR::Landscape);
    // A frame is not enough here, unlike for the portrait request: no resize comes, so only the
    // end of the wait can run the callback.
    rt().advanceFrames(1);
    EXPECT_EQ(order.size(), 1);
    rt().advanceTime(OrientationSwitch::kResizeWaitMs);
    EXPECT_EQ(order, (QStringList{QStringLiteral("portrait"), QStringLiteral("landscape")}));
}

// Built on the plain fixture because `CoreOrientationTest` starts the Core in its set-up, too
// early for these tests.
class CoreOrientationBeforeStartup : public CoreTestEnv {};

TEST_F(CoreOrientationBeforeStartup, ARequestBeforeStartUpRunsOnceTheMetricsAreSet)
{
    QStringList order;
    Core::SetScreenOrientation(false, [&](const QVariantList& p) { order << p.value(0).toString(); },
                               {QStringLiteral("early")});
    // The static call works without a Core: it logs the early request and keeps it, callback and
    // parameters included.
    EXPECT_EQ(logCount(QStringLiteral("before start-up")), 1);
    rt().advanceFrames(3);
    EXPECT_TRUE(order.isEmpty());
    startCore();  // the completion step schedules it
    // `startCore` advances one frame, which the completion step uses up. The callback is scheduled
    // from there and needs a further frame.
    EXPECT_TRUE(order.isEmpty());
    rt().advanceFrames(1);
    EXPECT_EQ(order, QStringList{QStringLiteral("early")});
}

TEST_F(CoreOrientationBeforeStartup, AStageThatAnswersAtOnceStillCallsBackOnTheNextFrame)
{
    host.answer = FakeScreenHost::Answer::ResizeAtOnce;
    startCore();
    int calls = 0;
    Core::SetScreenOrientation(true, [&](const QVariantList&) { ++calls; });
    // The stage resized inside the request, so the new width is already visible when the call
    // returns. The callback is deferred all the same, so a caller never finds it running within
    // its own call.
    EXPECT_EQ(Core::ScreenWidth(), 1536);
    EXPECT_EQ(calls, 0);
    rt().advanceFrames(1);
    EXPECT_EQ(calls, 1);
}
