// The rig model on a small arm: torso (fixed) > upper arm (free) > forearm
// (limited to -90..0) > hand handle, plus a fixed head.
#include "FakeClipParts.h"
#include "ParamName.h"
#include "platform/Diagnostics.h"
#include "platform/ik/IKService.h"
#include "platform/ik/JointMover.h"
#include "platform/ik/Rig.h"

#include <gtest/gtest.h>
#include <cmath>

using namespace platform::ik;

namespace {

double rad(double degrees) { return degrees * kPi / 180.0; }

// Every joint gets the same pivot (3, 2), away from the part's origin, so a placement that ignored
// the pivot would show up in the tests. The rest position is an offset from the parent, or for the
// root a position in the clip.
JointDefinition joint(const char* part, const char* parent, QStringList children, double rx, double ry,
                      RotationMode mode = RotationMode::Free, RotationArc limits = {}, double restAngle = 0)
{
    JointDefinition j;
    j.part = QString::fromLatin1(part);
    j.parent = QString::fromLatin1(parent);
    j.children = children;
    j.restX = rx;
    j.restY = ry;
    j.rotation = mode;
    j.limits = limits;
    j.restAngle = restAngle;
    j.pivotX = 3;
    j.pivotY = 2;
    return j;
}

// At rest the upper arm's joint is at (110, 100), the forearm's at (110, 130), the handle's at
// (110, 150) and the head's at (100, 60). The arm is 30 + 20 = 50 long, and most targets below are
// chosen from these numbers. Tests also change joints by index, so the order torso, upper, fore,
// handle, head must stay.
RigDefinition smallArm()
{
    RigDefinition d;
    d.name = QStringLiteral("arm");
    d.joints = {
        joint("torso", "", {"upper", "head"}, 100, 100, RotationMode::Off),
        joint("upper", "torso", {"fore"}, 10, 0),
        joint("fore", "upper", {"handle"}, 0, 30, RotationMode::Limited, {wrapPositive(rad(-90)), 0}),
        joint("handle", "fore", {}, 0, 20),
        joint("head", "torso", {}, 0, -40, RotationMode::Off, {wrapPositive(rad(-20)), rad(20)}),
    };
    d.joints[3].handle = true;
    return d;
}

// A null joint ends only this helper, as ASSERT_NE returns from the function it stands in; the
// calling test is marked failed but runs on.
void expectAt(const Joint* j, double x, double y, double tolerance = 1e-9)
{
    ASSERT_NE(j, nullptr);
    EXPECT_NEAR(j->x(), x, tolerance) << j->part().toStdString();
    EXPECT_NEAR(j->y(), y, tolerance) << j->part().toStdString();
}

// Angles grow clockwise on the screen because y points down. A parent's turn also turns its
// children's offsets, so the upper arm's 90° carries the forearm from below it to its left, and
// the handle's (0, 20) becomes (-20, 0).
TEST(Rig, RestPoseFollowsTheForwardRuleWithTurnedOffsets)
{
    RigDefinition d = smallArm();
    d.joints[1].restAngle = rad(90);  // the upper arm rests pointing left
    Rig rig(d);
    expectAt(rig.joint("upper"), 110, 100);
    expectAt(rig.joint("fore"), 80, 100);  // (0, 30) turned clockwise by 90°
    expectAt(rig.joint("handle"), 60, 100);
    EXPECT_EQ(rig.root()->part(), QStringLiteral("torso"));
    EXPECT_EQ(rig.jointAt(4)->part(), QStringLiteral("head"));  // pre-order, children in rig order
}

// The forearm is drawn turned by 30 degrees and unevenly scaled, so its pivot lands on the joint
// only if the placement allows for both. The fake part maps the pivot through the last placement
// it received, which must then equal the joint's position.
TEST(Rig, ShowsEachPartWithItsPivotOnItsJoint)
{
    FakeClipParts clip;
    clip.drawnFrames.insert(QStringLiteral("fore"), {30, 2, 0.5});
    Rig rig(smallArm());
    rig.bind(clip);
    rig.setRotation(*rig.joint("upper"), rad(-35));
    rig.setRotation(*rig.joint("fore"), rad(-50));
    for (const char* name : {"upper", "fore", "handle"}) {
        const Joint* j = rig.joint(QString::fromLatin1(name));
        double x = 0, y = 0;
        clip.part(j->part())->mapToClip(j->definition().pivotX, j->definition().pivotY, x, y);
        EXPECT_NEAR(x, j->x(), 1e-9) << name;
        EXPECT_NEAR(y, j->y(), 1e-9) << name;
    }
    // Turned by the change since rest, on top of the drawn rotation.
    EXPECT_NEAR(clip.part(QStringLiteral("fore"))->last.rotationDegrees, 30 - 85, 1e-9);
}

TEST(Rig, MissingPartIsReportedAndTheJointStillPoses)
{
    QStringList reports;
    // The sink captures the local list by reference, so it is taken out again before the test's
    // first ASSERT, which could otherwise leave it installed after the list is gone.
    platform::setDiagnosticSink([&](const QString& m) { reports << m; });
    FakeClipParts clip;
    clip.missing.insert(QStringLiteral("fore"));
    Rig rig(smallArm());
    // The return value counts the joints that found a part: four of five here.
    EXPECT_EQ(rig.bind(clip), 4);
    platform::setDiagnosticSink({});
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("\"fore\"")));
    // The forearm's joint hangs 30 below the upper arm's, so a quarter turn of the upper arm
    // brings it to (140, 100) although the forearm has no part to show.
    EXPECT_TRUE(rig.moveJointTo(*rig.joint("fore"), {140, 100}));
}

// The target is (40, 20) from the shoulder, about 44.7 away, between the 10 of a folded arm and
// the 50 of a straight one. The elbow must bend by about 54 degrees, inside its 90.
TEST(Rig, MoverReachesAReachablePointExactly)
{
    Rig rig(smallArm());
    Joint& handle = *rig.joint("handle");
    // Within reach and within the elbow's limit: the forearm folds forwards.
    EXPECT_TRUE(JointMover(rig, handle).moveTo(150, 120));
    expectAt(&handle, 150, 120, Rig::kReachTolerance);
    expectAt(rig.joint("upper"), 110, 100);  // the root's child never moves
    EXPECT_TRUE(rig.joint("fore")->withinLimits());
}

// The target is 290 from the shoulder and the arm only 50 long, so the hand ends at 110 + 50 =
// 160. The exact comparison afterwards makes sure that repeated calls, as in a drag held out of
// reach, don't make the arm creep or tremble.
TEST(Rig, MoverOutOfReachPointsTheChainAtTheTargetAndThenStaysStill)
{
    Rig rig(smallArm());
    Joint& handle = *rig.joint("handle");
    EXPECT_FALSE(rig.moveJointTo(handle, {400, 100}));
    EXPECT_NEAR(handle.x(), 160, 1e-3);  // stretched straight towards it
    EXPECT_NEAR(handle.y(), 100, 1e-3);
    const QPointF settled = handle.position();
    for (int i = 0; i < 5; ++i) rig.moveJointTo(handle, {400, 100});
    EXPECT_EQ(handle.position(), settled);
}

// The point is 25 from the shoulder, which the lengths alone would allow, but it needs an elbow
// bend of about 124 degrees. At the limit of 90 the hand comes no nearer to the shoulder than
// about 36, so the solver has to settle on a compromise and keep it.
TEST(Rig, LimitStopsTheElbowAndTheChainStaysStill)
{
    Rig rig(smallArm());
    Joint& fore = *rig.joint("fore");
    Joint& handle = *rig.joint("handle");
    // Bending backwards is barred; drive the hand behind the arm repeatedly.
    for (int i = 0; i < 10; ++i) {
        rig.moveJointTo(handle, {95, 120});
        EXPECT_TRUE(fore.withinLimits()) << fore.rotation();
    }
    const QPointF settled = handle.position();
    rig.moveJointTo(handle, {95, 120});
    EXPECT_EQ(handle.position(), settled);
}

// With the upper arm fixed, the forearm turns about (110, 130) and reaches (90, 130) only at +90
// degrees, outside its arc of -90 to 0. The same call therefore fails with the limit on and
// succeeds once it is off.
TEST(Rig, LimitFlagWritesAndSwitchesOff)
{
    RigDefinition d = smallArm();
    d.joints[1].rotation = RotationMode::Off;  // only the elbow can reach the point
    Rig rig(d);
    Joint& fore = *rig.joint("fore");
    Joint& handle = *rig.joint("handle");
    EXPECT_TRUE(fore.rotationLimited());
    EXPECT_FALSE(rig.moveJointTo(handle, {90, 130}));  // behind the arm: barred
    EXPECT_TRUE(fore.withinLimits());
    fore.switchLimitOff();
    EXPECT_FALSE(fore.rotationLimited());
    EXPECT_TRUE(rig.moveJointTo(handle, {90, 130}));  // bends backwards now
    EXPECT_NEAR(fore.rotation(), rad(90), 1e-9);
    fore.setRotationLimited(true);
    EXPECT_TRUE(fore.rotationLimited());
}

// With a stiff elbow the whole 50-long arm swings from the shoulder as one piece. A joint that is
// off also ignores setRotation, and the head can't move because neither it nor the torso above it
// may turn.
TEST(Rig, JointWithRotationOffNeverTurnsButRidesOnItsParent)
{
    RigDefinition d = smallArm();
    d.joints[2].rotation = RotationMode::Off;  // a stiff elbow
    Rig rig(d);
    Joint& fore = *rig.joint("fore");
    rig.moveJointTo(*rig.joint("handle"), {160, 100});
    EXPECT_EQ(fore.rotation(), 0);
    EXPECT_NEAR(fore.absoluteRotation(), rig.joint("upper")->absoluteRotation(), 1e-12);
    rig.setRotation(fore, 1.0);
    EXPECT_EQ(fore.rotation(), 0);
    // The fixed head cannot be moved by anything.
    EXPECT_FALSE(rig.moveJointTo(*rig.joint("head"), {0, 0}));
    expectAt(rig.joint("head"), 100, 60);
}

// A rig built directly starts with tracking off, so beginDrag refuses until it is switched on. It
// also refuses parts that no turning joint can carry and names the rig doesn't know. Switching
// tracking off ends a drag in progress.
TEST(Rig, TrackingDragsThePressedPointOfAPart)
{
    Rig rig(smallArm());
    EXPECT_FALSE(rig.beginDrag(QStringLiteral("fore"), {110, 140}));  // tracking is off
    rig.setTracking(true);
    EXPECT_FALSE(rig.beginDrag(QStringLiteral("torso"), {100, 100}));
    EXPECT_FALSE(rig.beginDrag(QStringLiteral("head"), {100, 70}));  // nothing can carry it
    EXPECT_FALSE(rig.beginDrag(QStringLiteral("nosuchpart"), {100, 70}));
    ASSERT_TRUE(rig.beginDrag(QStringLiteral("fore"), {110, 145}));  // halfway down the forearm
    rig.dragTo({125, 135});
    const Joint& fore = *rig.joint("fore");
    // The pressed point, 15 units down the forearm in its own frame, follows.
    const double a = fore.absoluteRotation();
    // The pressed offset (0, 15) turned by a is (-15 sin a, 15 cos a); added to the joint it must
    // give the drag's target.
    EXPECT_NEAR(fore.x() - std::sin(a) * 15, 125, 1e-6);
    EXPECT_NEAR(fore.y() + std::cos(a) * 15, 135, 1e-6);
    rig.setTracking(false);
    EXPECT_FALSE(rig.dragging());
}

// The marker's joint is Free by its mode, but its handle flag keeps it from turning in a drag. The
// offset (1, 1) turned with the hand becomes (c - s, s + c), and that point, not the joint, must
// reach the target.
TEST(Rig, DraggingAHandleTurnsTheJointsAboveItNotTheMarker)
{
    Rig rig(smallArm());
    rig.setTracking(true);
    ASSERT_TRUE(rig.beginDrag(QStringLiteral("handle"), {111, 151}));
    rig.dragTo({151, 121});
    const Joint& handle = *rig.joint("handle");
    EXPECT_EQ(handle.rotation(), 0);
    // The pressed point, (1, 1) from the marker's pivot, rides with the hand.
    const double c = std::cos(handle.absoluteRotation()), s = std::sin(handle.absoluteRotation());
    EXPECT_NEAR(handle.x() + c - s, 151, 1e-6);
    EXPECT_NEAR(handle.y() + s + c, 121, 1e-6);
}

struct BadDefinition {
    const char* what;
    void (*spoil)(RigDefinition&);
};

// Each case spoils a fresh copy of the sound arm, so a refusal can come only from that one change.
class MalformedDefinition : public ::testing::TestWithParam<BadDefinition> {};

TEST_P(MalformedDefinition, IsRefusedWithAClearError)
{
    RigDefinition d = smallArm();
    GetParam().spoil(d);
    // FAIL is reached only if the constructor accepts the definition. The message must name the
    // rig, so that a faulty definition can be found among several.
    try {
        Rig rig(d);
        FAIL() << "accepted: " << GetParam().what;
    } catch (const platform::Error& e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("rig \"arm\""))) << e.message().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Definitions, MalformedDefinition,
    ::testing::Values(BadDefinition{"no joints", [](RigDefinition& d) { d.joints.clear(); }},
                      BadDefinition{"two roots", [](RigDefinition& d) { d.joints[4].parent.clear(); }},
                      BadDefinition{"duplicate", [](RigDefinition& d) { d.joints[4].part = QStringLiteral("fore"); }},
                      BadDefinition{"unknown child", [](RigDefinition& d) { d.joints[3].children << "ghost"; }},
                      BadDefinition{"unknown parent", [](RigDefinition& d) { d.joints[3].parent = "ghost"; }},
                      BadDefinition{"child list disagrees",
                                    [](RigDefinition& d) { d.joints[0].children.removeOne("head"); }},
                      BadDefinition{"not finite", [](RigDefinition& d) { d.joints[2].restX = std::nan(""); }},
                      BadDefinition{"cycle",
                                    [](RigDefinition& d) {
                                        // Parent and child lists are changed together so that they
                                        // still agree: upper, fore and handle form a ring cut off
                                        // from the torso. Only a check for cycles or unreachable
                                        // joints can refuse this one.
                                        d.joints[1].parent = "handle";
                                        d.joints[3].children << "upper";
                                        d.joints[0].children.removeOne("upper");
                                    }}),
    [](const auto& info) { return testnames::word(info.param.what); });

class NullParts : public PartSource {
public:
    PartBinding* partNamed(const QString&) override { return nullptr; }
};

TEST(IKService, KeepsOneRigPerClipAndReleasesItWithItsRegistration)
{
    IKService service;
    FakeClipParts partsA, partsB;
    // The clips serve only as keys, so the addresses of two ints are enough.
    int clipA = 0, clipB = 0;
    {
        Rig& a = service.addRig(&clipA, smallArm(), partsA);
        RigRegistration regA(service, &clipA);
        service.addRig(&clipB, smallArm(), partsB, false);
        RigRegistration regB(service, &clipB);
        EXPECT_EQ(service.rigFor(&clipA), &a);
        EXPECT_TRUE(a.tracking());
        EXPECT_FALSE(service.rigFor(&clipB)->tracking());
        EXPECT_EQ(service.rigCount(), 2u);
        // The moved-from registration no longer refers to a rig, and the new one releases it at
        // the end of the block.
        RigRegistration moved = std::move(regA);
        EXPECT_EQ(regA.rig(), nullptr);
        EXPECT_EQ(moved.rig(), &a);
    }
    EXPECT_EQ(service.rigCount(), 0u);
    EXPECT_EQ(service.rigFor(&clipA), nullptr);
    EXPECT_THROW(service.addRig(nullptr, smallArm(), partsA), platform::Error);
    RigDefinition broken = smallArm();
    // The head is removed while the torso still lists it as a child, so building the rig throws.
    // The count afterwards shows that a failed addRig leaves nothing registered.
    broken.joints.pop_back();
    EXPECT_THROW(service.addRig(&clipA, broken, partsA), platform::Error);
    EXPECT_EQ(service.rigCount(), 0u);
}

}  // namespace
