/*
 * Checks an arc of allowed joint angles in three ways: whether an angle lies on it, how wide it
 * is, and how far a turn may go before a bound stops it. An arc runs clockwise from its first
 * bound to its second, so a first bound larger than the second means that it passes through 0. The
 * cases are written in degrees and converted to radians before they reach the arc. The named arcs
 * are shared by the tests, so changing one affects the expected values of several tables.
 */
#include "ParamName.h"
#include "platform/ik/RotationArc.h"

#include <gtest/gtest.h>
#include <cmath>

using platform::ik::kPi;
using platform::ik::RotationArc;

namespace {

double rad(double degrees) { return degrees * kPi / 180.0; }
// Bounds are kept as positive angles, so -120 is stored as 240 degrees.
RotationArc arcOfDegrees(double a, double b)
{
    return {platform::ik::wrapPositive(rad(a)), platform::ik::wrapPositive(rad(b))};
}

struct ArcCase {
    const char* what;
    RotationArc arc;
    double degrees;
    bool allowed;
};

class ArcReading : public ::testing::TestWithParam<ArcCase> {};

TEST_P(ArcReading, AllowsExactlyTheClockwiseArcFromMinToMax)
{
    const ArcCase& c = GetParam();
    // Stored bounds carry six decimals, so a bound given in degrees is met
    // within a micro-radian.
    constexpr double storedPrecision = 1e-6;
    EXPECT_EQ(c.arc.contains(rad(c.degrees), storedPrecision), c.allowed) << c.what << " at " << c.degrees;
    // The same angle a full turn away reads the same.
    EXPECT_EQ(c.arc.contains(rad(c.degrees) + 2 * kPi, storedPrecision), c.allowed) << c.what;
}

// The bounds are 335 and 45 degrees; clockwise from the first to the second this allows -25 to 45.
const RotationArc kHead{5.846853, 0.785398};                  // through 0
const RotationArc kKnee{0, 1.745329};                         // one way only
const RotationArc kBentElbow{3.931467, 6.025862};             // excludes 0
// Only the gap from 51.3 to 166.1 degrees is barred. Swapping the bounds would allow just that gap
// instead.
const RotationArc kWideShoulder = arcOfDegrees(166.1, 51.3);  // through 180 and 0
// Equal bounds mean one allowed angle, not a full circle.
const RotationArc kSingleAngle = arcOfDegrees(9, 9);

// Several cases share a label, so the angle is added to the test name; GoogleTest requires the
// names within a suite to be different.
INSTANTIATE_TEST_SUITE_P(
    Limits, ArcReading,
    ::testing::Values(ArcCase{"head", kHead, -25, true}, ArcCase{"head", kHead, 0, true},
                      ArcCase{"head", kHead, 45, true}, ArcCase{"head", kHead, -25.1, false},
                      ArcCase{"head", kHead, 45.1, false}, ArcCase{"head", kHead, 180, false},
                      ArcCase{"knee", kKnee, 0, true}, ArcCase{"knee", kKnee, 100, true},
                      ArcCase{"knee", kKnee, -1, false}, ArcCase{"knee", kKnee, 101, false},
                      ArcCase{"elbow", kBentElbow, -134.7, true}, ArcCase{"elbow", kBentElbow, -14.8, true},
                      ArcCase{"elbow", kBentElbow, 0, false}, ArcCase{"elbow", kBentElbow, -140, false},
                      ArcCase{"shoulder", kWideShoulder, 170, true}, ArcCase{"shoulder", kWideShoulder, 180, true},
                      ArcCase{"shoulder", kWideShoulder, -180, true}, ArcCase{"shoulder", kWideShoulder, -90, true},
                      ArcCase{"shoulder", kWideShoulder, 0, true}, ArcCase{"shoulder", kWideShoulder, 51, true},
                      ArcCase{"shoulder", kWideShoulder, 60, false}, ArcCase{"shoulder", kWideShoulder, 100, false},
                      ArcCase{"shoulder", kWideShoulder, 166, false}, ArcCase{"single", kSingleAngle, 9, true},
                      ArcCase{"single", kSingleAngle, 8.2, false}, ArcCase{"single", kSingleAngle, 9.1, false}),
    [](const auto& info) { return testnames::word(info.param.what) + "_at_" + testnames::number(info.param.degrees); });

// The width is measured clockwise across 0: 51.3 - 166.1 is -114.8, plus a full turn 245.2. The
// head's tolerance is wider because its bounds are written with six decimals.
TEST(ArcWidth, MatchesTheRangeItStores)
{
    EXPECT_NEAR(kHead.width(), rad(70), 1e-5);
    EXPECT_NEAR(kWideShoulder.width(), rad(245.2), 1e-9);
    EXPECT_EQ(kSingleAngle.width(), 0);
}

struct TurnCase {
    const char* what;
    RotationArc arc;
    double fromDegrees;
    double turnDegrees;
    double expectedEndDegrees;
};

class ArcTurn : public ::testing::TestWithParam<TurnCase> {};

// limitTurn returns the part of the wanted turn that is allowed, not the final angle, so it is
// added to the start.
TEST_P(ArcTurn, StopsAtTheBoundItRunsInto)
{
    const TurnCase& c = GetParam();
    const double from = rad(c.fromDegrees);
    const double end = from + c.arc.limitTurn(from, rad(c.turnDegrees));
    // The difference is wrapped before comparing, since 170 + 30 = 200 and the expected -160 are
    // the same direction.
    EXPECT_NEAR(platform::ik::wrapSigned(end - rad(c.expectedEndDegrees)), 0, 1e-6) << c.what;
    // The much smaller tolerance here requires the end to lie on the arc itself, not merely near
    // the expected angle.
    EXPECT_TRUE(c.arc.contains(end, 1e-12)) << c.what;
}

// The direction of the turn decides the bound, not the distance. From 40 a turn of 100 aims at
// 140, which is nearer to 166.1, yet it must stop at 51.3, the bound met first. A start outside is
// corrected even against the wanted turn: 8.2 with -5 ends at 9, and 10.005 with no turn at all
// ends at 10.
INSTANTIATE_TEST_SUITE_P(Turns, ArcTurn,
                         ::testing::Values(TurnCase{"inside stays free", kKnee, 50, 20, 70},
                                           TurnCase{"clockwise stop", kKnee, 90, 40, 100},
                                           TurnCase{"anticlockwise stop", kKnee, 10, -40, 0},
                                           // A turn never crosses the barred side, even where the far
                                           // end of the arc lies the other way round.
                                           TurnCase{"no crossing of the gap", kWideShoulder, 40, 100, 51.3},
                                           TurnCase{"no crossing back", kWideShoulder, 170, -100, 166.1},
                                           TurnCase{"through 180 is allowed", kWideShoulder, 170, 30, -160},
                                           TurnCase{"zero width", kSingleAngle, 9, 30, 9},
                                           // Starting a hair outside: first onto the nearer bound.
                                           TurnCase{"outside below", kSingleAngle, 8.2, -5, 9},
                                           TurnCase{"outside above", arcOfDegrees(-120, 10), 10.005, 0, 10}),
                         [](const auto& info) { return testnames::word(info.param.what); });

}  // namespace
