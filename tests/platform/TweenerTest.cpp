/*
 * Runs tweens on a fake target and moves the runtime's clock by hand, so that values and
 * completions can be checked at chosen instants. A test starts a tween through the static Tweener
 * calls, advances rt(), then reads the target's properties and its own counters. The default ease
 * and the diagnostic sink are shared by the whole process, so the fixture sets both before a test
 * and resets them after it.
 */
#include "../QN/FakeTweenTarget.h"
#include "TestEnv.h"

#include "platform/Tweener.h"

#include <QStringList>

using platform::Tweener;

class TweenerTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        Tweener::setDefaultEase(QEasingCurve(QEasingCurve::InOutQuad));
        platform::setDiagnosticSink([this](const QString& m) { reports << m; });
    }
    void TearDown() override
    {
        // The sink's lambda holds this fixture's address, so it is taken out before the fixture is
        // destroyed.
        platform::setDiagnosticSink({});
        Tweener::setDefaultEase(QEasingCurve(QEasingCurve::Linear));
        FreshEnvTest::TearDown();
    }
    QStringList reports;
};

TEST_F(TweenerTest, MovesWithTheDefaultEaseAndEndsExactlyOnTheTarget)
{
    FakeTweenTarget t;
    int done = 0;
    Tweener::to(&t, 1.0, {{QStringLiteral("x"), 100}, {QStringLiteral("alpha"), 0}}, 0, [&] { ++done; });
    EXPECT_TRUE(Tweener::isTweening(&t));
    // Frames fall every 1/60 s: the last frame inside 260 ms is at 250 ms.
    rt().advanceTime(260);
    EXPECT_NEAR(t.x(), 12.5, 0.5);  // quadratic in-out at a quarter
    // The clock stands at 510 ms and the last frame at 500 ms: half the move, so x is 50 and
    // alpha, going from 1 to 0, is 0.5.
    rt().advanceTime(250);
    EXPECT_NEAR(t.x(), 50, 0.5);
    EXPECT_NEAR(t.alpha(), 0.5, 0.01);
    EXPECT_EQ(done, 0);
    rt().advanceTime(510);
    EXPECT_EQ(t.x(), 100);
    EXPECT_EQ(t.alpha(), 0);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(Tweener::isTweening(&t));
    rt().advanceTime(500);
    EXPECT_EQ(done, 1);
}

TEST_F(TweenerTest, ADelayedTweenStartsFromTheValueAtTheEndOfItsDelay)
{
    FakeTweenTarget t;
    Tweener::to(&t, 0.5, {{QStringLiteral("x"), 100}}, 0.5);
    // Still inside the 500 ms delay, so nothing has been written; the 60 set next becomes the
    // start value.
    rt().advanceTime(300);
    EXPECT_EQ(t.writes, 0);
    t.set(QStringLiteral("x"), 60);
    rt().advanceTime(450);  // 250 ms into the move: half way from 60
    EXPECT_NEAR(t.x(), 80, 1.0);
    rt().advanceTime(300);
    EXPECT_EQ(t.x(), 100);
}

TEST_F(TweenerTest, KillStopsEveryTweenOfOneTargetWithoutCompleting)
{
    FakeTweenTarget a, b;
    int done = 0;
    Tweener::to(&a, 1.0, {{QStringLiteral("x"), 100}}, 0, [&] { ++done; });
    Tweener::to(&a, 1.0, {{QStringLiteral("y"), 100}}, 0.2, [&] { ++done; });
    Tweener::to(&b, 1.0, {{QStringLiteral("x"), 100}});
    rt().advanceTime(500);
    const double stoppedAt = a.x();
    // By now the second tween has left its 200 ms delay, so both tweens of a are running; after
    // the kill only b's is left in the count.
    Tweener::killTweensOf(&a);
    EXPECT_FALSE(Tweener::isTweening(&a));
    EXPECT_EQ(Tweener::activeCount(), 1u);
    rt().advanceTime(1500);
    EXPECT_EQ(a.x(), stoppedAt);
    EXPECT_EQ(done, 0);
    EXPECT_EQ(b.x(), 100);
}

TEST_F(TweenerTest, ANewTweenTakesItsPropertiesOverFromARunningOne)
{
    FakeTweenTarget t;
    int firstDone = 0;
    Tweener::to(&t, 1.0, {{QStringLiteral("x"), 100}, {QStringLiteral("y"), 100}}, 0, [&] { ++firstDone; });
    rt().advanceTime(500);
    // Takes x from the first tween at 500 ms and ends at 700 ms. The first keeps y and still
    // completes, once, at 1000 ms.
    Tweener::to(&t, 0.2, {{QStringLiteral("x"), -50}});
    rt().advanceTime(300);
    EXPECT_EQ(t.x(), -50);  // the older tween no longer pulls x back
    rt().advanceTime(300);
    EXPECT_EQ(t.x(), -50);
    EXPECT_EQ(t.y(), 100);
    EXPECT_EQ(firstDone, 1);
}

TEST_F(TweenerTest, WeakCompletionIsSkippedOnceItsOwnerIsGone)
{
    FakeTweenTarget t;
    int done = 0;
    auto owner = std::make_unique<platform::Lifetime>();
    Tweener::to(
        &t, 0.1, {{QStringLiteral("x"), 10}}, 0, [&] { ++done; }, owner->weak());
    // The owner goes before the first frame: the move still runs to its end, only the callback is
    // dropped.
    owner.reset();
    rt().advanceTime(200);
    EXPECT_EQ(t.x(), 10);
    EXPECT_EQ(done, 0);
}

TEST_F(TweenerTest, AnUnknownPropertyIsReportedAndTheOthersAnimate)
{
    FakeTweenTarget t;
    Tweener::to(&t, 0.1, {{QStringLiteral("width"), 10}, {QStringLiteral("x"), 10}});
    rt().advanceTime(200);
    EXPECT_EQ(t.x(), 10);
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("width")));
    EXPECT_EQ(Tweener::to(nullptr, 1, {{QStringLiteral("x"), 1}}), 0u);
    EXPECT_EQ(reports.size(), 2);
}

TEST_F(TweenerTest, CompletionCanChainAndAZeroDurationEndsOnTheNextFrame)
{
    FakeTweenTarget t;
    QStringList steps;
    Tweener::to(&t, 0, {{QStringLiteral("x"), 5}}, 0, [&] {
        steps << QStringLiteral("first");
        // Started from inside the completion of a tween on the same property, so it must outlast
        // the end of that one; it moves x from 5 to 20.
        Tweener::to(&t, 0.1, {{QStringLiteral("x"), 20}}, 0, [&] { steps << QStringLiteral("second"); });
    });
    EXPECT_EQ(t.x(), 0);
    rt().advanceFrames(1);
    EXPECT_EQ(t.x(), 5);
    EXPECT_EQ(steps, QStringList{QStringLiteral("first")});
    rt().advanceTime(150);
    EXPECT_EQ(t.x(), 20);
    EXPECT_EQ(steps, (QStringList{QStringLiteral("first"), QStringLiteral("second")}));
}

TEST_F(TweenerTest, ATargetGuardDropsTheTweenAndARuntimeResetDropsThemAll)
{
    FakeTweenTarget t;
    int done = 0;
    {
        platform::Lifetime targetLife;
        platform::TweenSpec spec;
        spec.target = &t;
        spec.durationMs = 100;
        spec.properties.push_back({QStringLiteral("x"), 0.0, 10});
        spec.onComplete = [&] { ++done; };
        // targetLife ends with this block, before a frame has run, so the tween is dropped without
        // one write to t.
        spec.targetGuard = targetLife.weak();
        Tweener::start(spec);
    }
    rt().advanceTime(200);
    EXPECT_EQ(t.writes, 0);
    EXPECT_EQ(done, 0);

    Tweener::to(&t, 1, {{QStringLiteral("x"), 10}}, 0, [&] { ++done; });
    // Reset ends the tween without calling its completion: done is still 0 after 2 s, twice the
    // tween's length.
    rt().reset();
    EXPECT_EQ(Tweener::activeCount(), 0u);
    rt().advanceTime(2000);
    EXPECT_EQ(done, 0);
    // The engine works again after the reset.
    Tweener::to(&t, 0.1, {{QStringLiteral("y"), 3}}, 0, [&] { ++done; });
    rt().advanceTime(200);
    EXPECT_EQ(t.y(), 3);
    EXPECT_EQ(done, 1);
}
