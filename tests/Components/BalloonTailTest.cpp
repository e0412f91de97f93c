// The tail's geometry: the angle function, how the tail is turned and
// stretched for a tip, and the push-out of a tip out of the body.
#include "Components/BalloonTail.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace tail = Components::BalloonTail;

TEST(BalloonTailTest, TheTailTurnsFromThePositiveXAxisClockwise)
{
    struct Case {
        QPointF tip;
        double rotation;
    };
    const Case cases[] = {
        {{100, 0}, -360},   {{0, 100}, -270},  {{-100, 0}, -180},  {{0, -100}, -90},
        {{100, 100}, -315}, {{-50, 50}, -225}, {{0.5, -0.9}, -90},  // under 1 unit from the centre on both axes
        {{0, 0}, -90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(tail::placementFor(c.tip).rotation, c.rotation, 1e-9) << c.tip.x() << "," << c.tip.y();
    }
}

TEST(BalloonTailTest, TheAngleStaysInItsHalfOpenRange)
{
    for (int deg = -720; deg <= 720; deg += 15) {
        const double r = deg * M_PI / 180;
        const double a = tail::getAngolo({0, 0}, {std::cos(r) * 50, std::sin(r) * 50});
        EXPECT_GE(a, -270) << deg;
        EXPECT_LT(a, 90) << deg;
    }
    EXPECT_EQ(tail::getAngolo({10, 10}, {10.9, 9.1}), 0);
    EXPECT_NE(tail::getAngolo({10, 10}, {11, 10}), 0);  // 1 unit apart is far enough
}

TEST(BalloonTailTest, TheTailIsStretchedToTheTipsDistance)
{
    EXPECT_DOUBLE_EQ(tail::placementFor({300, 400}).scaleX, 5);
    EXPECT_DOUBLE_EQ(tail::placementFor({-60, 0}).scaleX, 0.6);
    EXPECT_DOUBLE_EQ(tail::placementFor({0, 0}).scaleX, 0);
}

TEST(BalloonTailTest, PushOutStepsTenPercentOutwardUntilOutside)
{
    const auto inDisc = [](QPointF p) { return std::hypot(p.x(), p.y()) < 50; };
    std::vector<QPointF> steps;
    const QPointF end = tail::pushOut({6, 8}, inDisc, [&](QPointF p) { steps.push_back(p); });
    // |tip| = 10, 11, 12.1, ... : the first past 50 is 10 * 1.1^17.
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(steps.back(), end);
    EXPECT_NEAR(std::hypot(end.x(), end.y()), 10 * std::pow(1.1, 17), 1e-9);
    EXPECT_NEAR(end.y() / end.x(), 8.0 / 6.0, 1e-12);  // along the line from the centre
    EXPECT_FALSE(inDisc(end));
    EXPECT_TRUE(inDisc(steps[steps.size() - 2]));
}

TEST(BalloonTailTest, PushOutLeavesATipOutsideAlone)
{
    int calls = 0;
    const QPointF end = tail::pushOut(
        {80, 0}, [](QPointF p) { return p.x() < 50; }, [&](QPointF) { ++calls; });
    EXPECT_EQ(end, QPointF(80, 0));
    EXPECT_EQ(calls, 0);
}

TEST(BalloonTailTest, PushOutEndsForTipsThatScalingCannotMove)
{
    const auto everywhere = [](QPointF) { return true; };
    int calls = 0;
    EXPECT_EQ(tail::pushOut({0, 0}, everywhere, [&](QPointF) { ++calls; }), QPointF(0, 0));
    EXPECT_EQ(calls, 0);
    // The smallest subnormal times 1.1 is itself again: no endless loop.
    const double tiny = std::numeric_limits<double>::denorm_min();
    const QPointF end = tail::pushOut({tiny, 0}, everywhere, [](QPointF) {});
    EXPECT_EQ(end.x(), tiny);
}
