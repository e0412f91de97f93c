/*
 * Drives QNTween::Tween over FakeTweenTarget objects and a hand-stepped clock, checking which
 * animations a group gets, when it writes values and when its end callbacks run. A test builds a
 * group, moves time with advanceTime or advanceFrames, then reads the targets, the write counter
 * or the group's state. Nothing moves between those steps, so a value is exact once its duration
 * has passed.
 */
#include "FakeTweenTarget.h"
#include "TestEnv.h"

#include "QN/FX/QNTween.h"
#include "platform/Tweener.h"

using QN::QNTween;
using QN::QNTweenEndCallback;

class QNTweenTest : public FreshEnvTest {
protected:
    const QStringList xy{QStringLiteral("x"), QStringLiteral("y")};
};

TEST_F(QNTweenTest, NothingToAnimateGivesNull)
{
    FakeTweenTarget t;
    EXPECT_EQ(QNTween::Tween({}, xy, {0, 0}, {1, 1}), nullptr);
    EXPECT_EQ(QNTween::Tween({&t}, {}, {0}, {1}), nullptr);
    // One null target voids the whole call: the valid target beside it is not animated either, as
    // the write count shows.
    EXPECT_EQ(QNTween::Tween({&t, nullptr}, xy, {0, 0}, {1, 1}), nullptr);
    rt().advanceTime(2000);
    EXPECT_EQ(t.writes, 0);
    EXPECT_EQ(platform::Tweener::activeCount(), 0u);
}

TEST_F(QNTweenTest, EveryPropertyOfEveryTargetAnimatesAndTheGroupGetsFiftyMoreMilliseconds)
{
    FakeTweenTarget a, b;
    int ended = 0;
    auto group =
        QNTween::Tween({&a, &b}, xy, {10, 20}, {110, 220}, 1000, 0, {QNTweenEndCallback{[&] { ++ended; }, {}}});
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->durationMs(), 1050);
    EXPECT_EQ(group->startDelayMs(), 0);
    ASSERT_EQ(group->animations().size(), 4u);
    for (const auto& anim : group->animations()) EXPECT_EQ(anim.durationMs, 1000);
    EXPECT_TRUE(group->isPlaying());
    rt().advanceFrames(1);
    // One frame (1/60 s) into a linear second.
    EXPECT_NEAR(a.x(), 10 + 100.0 / 60, 0.1);
    EXPECT_NEAR(b.y(), 20 + 200.0 / 60, 0.1);
    // About 1027 ms have now passed: beyond the animations' 1000 ms but short of the group's 1050
    // ms, so values are final while the callback is still due.
    rt().advanceTime(1010);
    EXPECT_EQ(a.x(), 110);
    EXPECT_EQ(b.y(), 220);
    EXPECT_EQ(ended, 0);  // the group runs on for its extra 50 ms
    rt().advanceTime(50);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(group->hasEnded());
}

TEST_F(QNTweenTest, StartDelayHoldsTheWholeGroup)
{
    FakeTweenTarget t;
    auto group = QNTween::Tween({&t}, {QStringLiteral("alpha")}, {1}, {0.2}, 400, 300);
    rt().advanceTime(290);
    EXPECT_EQ(t.writes, 0);
    // The clock now stands at 730 ms, past the 300 ms delay plus the 400 ms duration.
    rt().advanceTime(440);
    EXPECT_DOUBLE_EQ(t.alpha(), 0.2);
}

TEST_F(QNTweenTest, OnlyTheFunctionsOfAnEndArrayAreRegisteredInOrder)
{
    FakeTweenTarget t;
    QStringList order;
    auto group = QNTween::Tween({&t}, xy, {0, 0}, {1, 1}, 100, 0,
                                {{[&] { order << QStringLiteral("a"); }, {}},
                                 {std::function<void()>(), {}},
                                 {[&] { order << QStringLiteral("b"); }, {}}});
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->endCallbackCount(), 2u);
    rt().advanceTime(200);
    EXPECT_EQ(order, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
}

TEST_F(QNTweenTest, WithPlayFalseTheGroupWaitsForItsCaller)
{
    FakeTweenTarget t;
    auto group = QNTween::Tween({&t}, xy, {0, 0}, {50, 50}, 200, 0, {}, false);
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->isPlaying());
    rt().advanceTime(500);
    EXPECT_EQ(t.writes, 0);
    group->play();
    rt().advanceTime(300);
    EXPECT_EQ(t.x(), 50);
}

TEST_F(QNTweenTest, EndCallbacksAreWeakButTheRunningGroupKeepsItselfAlive)
{
    FakeTweenTarget t;
    int strong = 0, weak = 0;
    auto owner = std::make_unique<platform::Lifetime>();
    std::weak_ptr<QN::QNTweenGroup> watch;
    {
        // An empty weak handle means the callback has no owner and runs regardless; the second is
        // tied to owner and is dropped once that is gone.
        auto group = QNTween::Tween({&t}, xy, {0, 0}, {1, 1}, 100, 0,
                                    {{[&] { ++strong; }, {}}, {[&] { ++weak; }, owner->weak()}});
        watch = group;
    }  // the caller lets go of the group
    owner.reset();
    EXPECT_FALSE(watch.expired());
    rt().advanceTime(200);
    EXPECT_EQ(strong, 1);
    EXPECT_EQ(weak, 0);
    rt().advanceFrames(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(QNTweenTest, AMissingStartValueStartsFromThePresentValue)
{
    FakeTweenTarget t;
    t.set(QStringLiteral("y"), 7);
    // Only x has a start value. The second animation, y, takes its start from the target, which
    // was set to 7 above.
    auto group = QNTween::Tween({&t}, xy, {0}, {10, 70}, 100);
    ASSERT_EQ(group->animations().size(), 2u);
    EXPECT_EQ(group->animations()[1].from, 7);
    rt().advanceTime(200);
    EXPECT_EQ(t.y(), 70);
}
