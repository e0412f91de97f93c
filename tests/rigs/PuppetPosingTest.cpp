// Posing built-in puppets: limits while dragging, the fixed root, the pose
// list round trip and independent instances.
#include "PuppetRigFixture.h"

#include "platform/Diagnostics.h"
#include "rigs/PuppetClasses.h"

#include <cmath>

using platform::ik::IKService;
using platform::ik::Joint;
using platform::ik::Rig;

namespace {

// Drags the part at its pivot to `target` in small pointer steps, as a
// finger would.
// False when the rig refuses the press (nothing can carry the part).
bool dragAlong(Rig& rig, const Joint& part, QPointF target, int steps = 20)
{
    // Copied before the press, since the joint's position changes while the drag runs. Pressing on
    // the pivot itself leaves no offset between the pointer and the part.
    const QPointF start = part.position();
    if (!rig.beginDrag(part.part(), start)) return false;
    // The steps are even: with 20 of them a target 60 units to the right is approached 3 units at
    // a time, and the last step lands on the target itself.
    for (int i = 1; i <= steps; ++i) rig.dragTo(start + (target - start) * (double(i) / steps));
    rig.endDrag();
    return true;
}

std::vector<double> rotationsOf(const Rig& rig)
{
    std::vector<double> out;
    for (int i = 0; i < rig.jointCount(); ++i) out.push_back(rig.jointAt(i)->rotation());
    return out;
}

// Every limited joint that has moved lies on its arc; one that rests a hair
// outside and was never turned keeps its drawn angle.
void expectLimitsKept(const Rig& rig, const std::vector<double>& rest, const std::string& what)
{
    for (int i = 0; i < rig.jointCount(); ++i) {
        const Joint& j = *rig.jointAt(i);
        // An exact comparison is meant here: a joint the solver never wrote still holds the same
        // number, while one that was written must pass the checks below.
        if (j.rotation() == rest[i]) continue;
        // A joint whose rotation is off may not have moved at all, whatever limits it stores.
        EXPECT_TRUE(j.rotationEnabled()) << what << ": " << j.part().toStdString() << " turned";
        EXPECT_TRUE(j.withinLimits(1e-9))
            << what << ": " << j.part().toStdString() << " at " << degreesOf(j.rotation());
    }
}

QStringList allClassNames()
{
    QStringList names;
    for (const auto& c : rigs::builtInPuppetClasses()) names << c.className;
    return names;
}

std::vector<const Joint*> handlesOf(const Rig& rig)
{
    std::vector<const Joint*> out;
    for (int i = 0; i < rig.jointCount(); ++i)
        if (rig.jointAt(i)->isHandle()) out.push_back(rig.jointAt(i));
    return out;
}

TEST(PuppetPosing, DraggingHandlesFarAndOutOfReachKeepsLimitsAndTheRootStill)
{
    IKService service;
    for (const QString& name : allClassNames()) {
        PuppetOnFakeClip puppet(name, service);
        Rig& rig = puppet.rig();
        const std::vector<double> rest = rotationsOf(rig);
        std::vector<QPointF> rootChildren;
        // The children's places show a turn of the root, which its own position would not: turning
        // the root would swing them around it.
        for (const Joint* c : rig.root()->children()) rootChildren.push_back(c->position());
        const QPointF root = rig.root()->position();
        for (const Joint* h : handlesOf(rig)) {
            // Read once per handle, so the four targets are offsets from the same point and not
            // from where the previous drag ended. The last one lies far beyond any limb.
            const QPointF from = h->position();
            // The result is ignored because some handles refuse the press, such as the one on the
            // robot's head.
            for (QPointF away : {QPointF(60, -40), QPointF(-90, 30), QPointF(0, 120), QPointF(2000, -3000)})
                dragAlong(rig, *h, from + away);
            // The pose is not reset between handles, so each check also covers what the earlier
            // drags left behind.
            expectLimitsKept(rig, rest, name.toStdString() + " " + h->part().toStdString());
        }
        EXPECT_EQ(rig.root()->position(), root) << name.toStdString();
        for (std::size_t i = 0; i < rootChildren.size(); ++i)
            EXPECT_EQ(rig.root()->childAt(int(i))->position(), rootChildren[i]) << name.toStdString();
    }
}

TEST(PuppetPosing, AnOutOfReachDragSettlesAndStaysStill)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_baseball"), service);
    Rig& rig = puppet.rig();
    const Joint& hand = puppet.joint("ikNode_907");
    ASSERT_TRUE(rig.beginDrag(hand.part(), hand.position()));
    // The first five moves let the solver come to rest against the unreachable point. Five more to
    // the same point must then leave each number unchanged, with no creeping or trembling while
    // the finger is still.
    for (int i = 0; i < 5; ++i) rig.dragTo({-500, -500});
    const std::vector<double> settled = platform::ik::readPoseList(rig);
    for (int i = 0; i < 5; ++i) rig.dragTo({-500, -500});
    EXPECT_EQ(platform::ik::readPoseList(rig), settled);
}

TEST(PuppetPosing, GetChangeSetGivesTheFirstPoseBackForEveryClass)
{
    IKService service;
    for (const QString& name : allClassNames()) {
        PuppetOnFakeClip puppet(name, service);
        Rig& rig = puppet.rig();
        const std::vector<double> first = platform::ik::readPoseList(rig);
        for (const Joint* h : handlesOf(rig)) dragAlong(rig, *h, h->position() + QPointF(35, -25), 8);
        const std::vector<double> changed = platform::ik::readPoseList(rig);
        // Makes sure the drags changed the pose; otherwise giving the first one back would prove
        // nothing.
        EXPECT_NE(changed, first) << name.toStdString();
        // The limit flags are noted before any restoring and compared at the end, after two
        // restores.
        std::vector<bool> flags;
        for (int i = 0; i < rig.jointCount(); ++i) flags.push_back(rig.jointAt(i)->rotationLimited());

        // The result is the number of joints placed, which for a full list is all of them.
        EXPECT_EQ(platform::ik::restorePoseList(rig, first), rig.jointCount());
        const std::vector<double> back = platform::ik::readPoseList(rig);
        for (std::size_t i = 0; i < first.size(); ++i)
            ASSERT_NEAR(back[i], first[i], 1e-6) << name.toStdString() << " number " << i + 1;
        // Restores the other way too, from the first pose to the dragged one, so that the result
        // does not depend on the puppet being near its drawn pose.
        platform::ik::restorePoseList(rig, changed);
        const std::vector<double> again = platform::ik::readPoseList(rig);
        for (std::size_t i = 0; i < changed.size(); ++i)
            ASSERT_NEAR(again[i], changed[i], 1e-6) << name.toStdString() << " number " << i + 1;
        for (int i = 0; i < rig.jointCount(); ++i)
            EXPECT_EQ(rig.jointAt(i)->rotationLimited(), flags[i]) << name.toStdString();
    }
}

TEST(PuppetPosing, AShortListPlacesTheJointsItCoversAndKeepsEveryFlag)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_clown"), service);
    Rig& rig = puppet.rig();
    const std::vector<double> rest = platform::ik::readPoseList(rig);
    for (const Joint* h : handlesOf(rig)) dragAlong(rig, *h, h->position() + QPointF(-30, -30), 8);
    const std::vector<double> posed = platform::ik::readPoseList(rig);

    // Each joint takes two numbers, so 37 of them make 18 whole pairs and one left over. The odd
    // number is not enough to place the 19th joint.
    EXPECT_EQ(platform::ik::restorePoseList(rig, std::span(rest).first(37)), 18);
    const std::vector<double> now = platform::ik::readPoseList(rig);
    // Covers the 18 whole pairs, numbers 1 to 36.
    for (int i = 0; i < 36; ++i) EXPECT_NEAR(now[i], rest[i], 1e-6) << i + 1;
    // The 19th joint rides on the 18th, which was placed, but was not driven.
    EXPECT_NE(std::make_pair(now[36], now[37]), std::make_pair(rest[36], rest[37]));

    puppet.joint("ikNode_687").setRotationLimited(false);  // a flag the caller changed
    // Saved after the change above, so the restore is held to the caller's flag and not to the one
    // the puppet was created with.
    std::vector<bool> flags;
    for (int i = 0; i < rig.jointCount(); ++i) flags.push_back(rig.jointAt(i)->rotationLimited());
    // Ten numbers cover five joints, but the flags are compared for the whole rig, including the
    // joints the list does not reach.
    platform::ik::restorePoseList(rig, std::span(posed).first(10));
    for (int i = 0; i < rig.jointCount(); ++i) EXPECT_EQ(rig.jointAt(i)->rotationLimited(), flags[i]) << i;
}

TEST(PuppetPosing, ANumberThatIsNotFiniteIsSkippedWithAReport)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_sposo"), service);
    Rig& rig = puppet.rig();
    std::vector<double> pose = platform::ik::readPoseList(rig);
    const QPointF hand = puppet.joint("ikNode_414").position();
    // At two numbers per joint, index 6 opens the fourth pair. The other half of the pair stays
    // valid, yet the joint may not be placed from one half alone.
    pose[6] = std::nan("");  // the 4th joint, the first hand
    QStringList reports;
    // The sink writes into the local list above, so it must be taken out again before the list
    // goes away. That happens ahead of the assertion below, which can leave the test early.
    platform::setDiagnosticSink([&](const QString& m) { reports << m; });
    platform::ik::restorePoseList(rig, pose);
    platform::setDiagnosticSink({});
    EXPECT_EQ(puppet.joint("ikNode_414").position(), hand);
    // Exactly one report for the one bad number; the check also guards the access to the first
    // element.
    ASSERT_EQ(reports.size(), 1);
    EXPECT_TRUE(reports[0].contains(QStringLiteral("ikNode_414")));
}

// Turns the joint's child chain by dragging and returns the extreme relative
// rotations reached, in degrees, sweeping the pointer around the joint.
std::pair<double, double> sweep(Rig& rig, const Joint& joint, const Joint& dragged, double radius)
{
    // Start values outside any possible angle, so the first sample replaces both.
    double lo = 1e9, hi = -1e9;
    const QPointF centre = joint.position();
    // An EXPECT and not an ASSERT, because the fatal kind returns without a value and cannot be
    // used in a function that returns one.
    EXPECT_TRUE(rig.beginDrag(dragged.part(), dragged.position()));
    // One turn each way, because a joint held at a limit can meet it from either side. Each turn
    // takes 73 samples, 5 degrees apart, and closes the circle.
    for (int turn = 0; turn < 2; ++turn)
        for (int step = 0; step <= 72; ++step) {
            const double a = radiansOf(step * 5.0) * (turn == 0 ? 1 : -1);
            // The circle starts at (0, radius) from the joint; step 18 of the first turn, at 90
            // degrees, is at (radius, 0).
            rig.dragTo(centre + QPointF(std::sin(a), std::cos(a)) * radius);
            // Folded into the signed range, so that an angle of 335 degrees counts as -25 and the
            // lowest and highest values can be compared.
            const double r = degreesOf(platform::ik::wrapSigned(joint.rotation()));
            lo = std::min(lo, r);
            hi = std::max(hi, r);
            EXPECT_TRUE(joint.withinLimits()) << joint.part().toStdString() << " at " << r;
        }
    rig.endDrag();
    return {lo, hi};
}

TEST(PuppetPosing, TheBaseballHeadTurnsFrom25AnticlockwiseTo45Clockwise)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_baseball"), service);
    const Joint& head = puppet.joint("testa");
    // The limits are radians within one full turn, so an arc across zero has a minimum larger than
    // its maximum: from 335 degrees up through 0 to 45, a width of 70.
    EXPECT_DOUBLE_EQ(head.limits().min, 5.846853);
    EXPECT_DOUBLE_EQ(head.limits().max, 0.785398);
    const auto [lo, hi] = sweep(puppet.rig(), head, puppet.joint("ikNode_899"), 48);
    // Both ends must be reached as well as kept, so a range that is too narrow fails just like one
    // that is too wide.
    EXPECT_NEAR(lo, -25, 1e-3);
    EXPECT_NEAR(hi, 45, 1e-3);
}

// Finds a joint by its role instead of its part name. The first match in joint order wins.
const Joint& jointOfKind(const PuppetOnFakeClip& puppet, const char* className, const char* kind, const char* side)
{
    const rigs::RigData& data = rigs::RigCatalogue::builtIn().require(QString::fromLatin1(className));
    // The info list and the definition's joint list run in parallel: the entry at i in one
    // describes the joint at i in the other.
    for (int i = 0; i < data.jointCount(); ++i)
        if (data.info[i].kind == QLatin1String(kind) && data.info[i].side == QLatin1String(side))
            return *puppet.rig().joint(data.definition.joints[i].part);
    // Throwing makes a mistyped kind or side fail the test at once, so the returned reference
    // always names a real joint.
    throw std::runtime_error("no such joint");
}

struct JointRangeCase {
    const char* className;
    const char* kind;
    const char* side;
    const char* dragKind;  // the handle swept around the joint's parent
    // Signed degrees, so mirrored limbs get mirrored ranges: puppet_burattino's left knee has -120
    // to 0 and its right knee 0 to 120.
    double lo, hi;         // the joint's range, degrees
};

class SweptJoint : public ::testing::TestWithParam<JointRangeCase> {};

TEST_P(SweptJoint, TurnsOnlyWithinItsRange)
{
    const JointRangeCase& c = GetParam();
    IKService service;
    PuppetOnFakeClip puppet(QString::fromLatin1(c.className), service);
    const Joint& j = jointOfKind(puppet, c.className, c.kind, c.side);
    const Joint& handle = jointOfKind(puppet, c.className, c.dragKind, c.side);
    // The straight distance from the parent to the handle, taken before the drag. A pointer circle
    // at 0.6 of it cannot be followed with the limb left as it is drawn.
    const double reach = std::hypot(handle.x() - j.parent()->x(), handle.y() - j.parent()->y());
    // Sweeping close to the parent forces the joint to fold both ways.
    const auto [lo, hi] = sweep(puppet.rig(), *j.parent(), handle, reach * 0.6);
    const double rel = degreesOf(platform::ik::wrapSigned(j.rotation()));
    EXPECT_GE(rel, c.lo - 1e-6);
    EXPECT_LE(rel, c.hi + 1e-6);
    (void)lo;
    (void)hi;
}

// The generated names join class, kind and side, as in puppet_elfo_knee_right. They must be unique
// within the suite, so a second case for the same joint would clash.
INSTANTIATE_TEST_SUITE_P(
    Ranges, SweptJoint,
    ::testing::Values(JointRangeCase{"puppet_baseball", "knee", "left", "footHandle", 0, 100},
                      JointRangeCase{"puppet_burattino", "knee", "left", "footHandle", -120, 0},
                      JointRangeCase{"puppet_burattino", "knee", "right", "footHandle", 0, 120},
                      JointRangeCase{"puppet_burattina", "knee", "left", "footHandle", -110, 0},
                      JointRangeCase{"puppet_elfo", "knee", "right", "footHandle", 6, 106},
                      JointRangeCase{"puppet_indiano", "elbow", "right", "handHandle", -134.744, -14.744}),
    [](const auto& info) { return std::string(info.param.className) + "_" + info.param.kind + "_" + info.param.side; });

// Sweeps the joint's own handle chain and checks every pose on the way.
TEST(PuppetPosing, KneesBendOneWayEveryStepOfADrag)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_burattino"), service);
    const Joint& left = jointOfKind(puppet, "puppet_burattino", "knee", "left");
    const Joint& right = jointOfKind(puppet, "puppet_burattino", "knee", "right");
    // Both knees rest at exactly 0, one end of their range, so a bend the wrong way shows at once
    // as a wrong sign.
    EXPECT_EQ(left.rotation(), 0);
    EXPECT_EQ(right.rotation(), 0);
    double leftMost = 0, rightMost = 0;
    for (const Joint* knee : {&left, &right}) {
        // The handle is two joints below the knee, at the end of its chain, so dragging it works
        // the hip and the knee together.
        const Joint& handle = *knee->childAt(0)->childAt(0);
        const QPointF hip = knee->parent()->position();
        ASSERT_TRUE(puppet.rig().beginDrag(handle.part(), handle.position()));
        for (int step = 0; step <= 36; ++step) {
            const double a = radiansOf(step * 10.0);
            puppet.rig().dragTo(hip + QPointF(std::sin(a), std::cos(a)) * 30);
            const double l = degreesOf(platform::ik::wrapSigned(left.rotation()));
            const double r = degreesOf(platform::ik::wrapSigned(right.rotation()));
            // Both knees are checked at each step although only one leg is being dragged, so the
            // resting one may not be disturbed either.
            EXPECT_LE(l, 1e-9);
            EXPECT_GE(r, -1e-9);
            leftMost = std::min(leftMost, l);
            rightMost = std::max(rightMost, r);
        }
        puppet.rig().endDrag();
    }
    EXPECT_LT(leftMost, -30);  // they did bend, each its own way
    EXPECT_GT(rightMost, 30);
}

TEST(PuppetPosing, SposoRightShoulderKeepsOutOfItsBarredArc)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_sposo"), service);
    const Joint& shoulder = puppet.joint("ikNode_412");
    EXPECT_TRUE(shoulder.rotationLimited());
    // The allowed arc runs from 166.1 degrees up through 360 to 51.3: 193.9 + 51.3 = 245.2. The
    // remaining 114.8 degrees are barred.
    EXPECT_NEAR(degreesOf(shoulder.limits().width()), 245.2, 1e-9);
    EXPECT_FALSE(puppet.joint("ikNode_416").rotationLimited());
    const auto [lo, hi] = sweep(puppet.rig(), shoulder, puppet.joint("ikNode_415"), 100);
    // The arm swings through 180 (-180) and 0 but never into 51.3..166.1.
    EXPECT_LT(lo, -100);
    EXPECT_GT(hi, 160);
    // The lowest and highest values span the barred arc too and cannot show that it was avoided.
    // The sweep checks the limits at each sample; this repeats the check in plain degrees for the
    // last pose.
    const double r = degreesOf(platform::ik::wrapSigned(shoulder.rotation()));
    EXPECT_FALSE(r > 51.3 + 1e-6 && r < 166.1 - 1e-6) << r;
}

TEST(PuppetPosing, ReFirstShoulderTakesNoAngleBut9)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_re"), service);
    const Joint& shoulder = puppet.joint("ikNode_2");
    // Equal limits leave an arc of a single angle, which must hold the joint fast and not be taken
    // for no limit.
    EXPECT_EQ(shoulder.limits().width(), 0);
    EXPECT_NEAR(degreesOf(shoulder.rotation()), 8.2, 1e-9);  // drawn a hair off, until moved
    ASSERT_TRUE(
        dragAlong(puppet.rig(), puppet.joint("ikNode_8"), puppet.joint("ikNode_8").position() + QPointF(-80, -60)));
    // The first drag brings the shoulder from the drawn 8.2 onto its only allowed angle, and the
    // next one, to a fixed point far away, must leave it there.
    EXPECT_NEAR(degreesOf(shoulder.rotation()), 9.0, 1e-9);
    dragAlong(puppet.rig(), puppet.joint("ikNode_8"), {300, 300});
    EXPECT_NEAR(degreesOf(shoulder.rotation()), 9.0, 1e-9);
    // The other shoulder is free.
    const auto [lo, hi] = sweep(puppet.rig(), puppet.joint("ikNode_3"), puppet.joint("ikNode_11"), 150);
    // A free joint in the same puppet shows that the stiff shoulder comes from its own limits and
    // not from the whole rig.
    EXPECT_GT(hi - lo, 300);
}

TEST(PuppetPosing, TheRobotHeadNeverTurnsWhateverItStores)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_robot"), service);
    const Joint& head = puppet.joint("testa");
    EXPECT_FALSE(head.rotationEnabled());
    // The joint still stores a limit of -20 degrees, but with rotation off the limits must not
    // bring it back to life.
    EXPECT_NEAR(degreesOf(platform::ik::wrapSigned(head.limits().min)), -20, 1e-9);
    const Joint& handle = *head.childAt(0);
    const QPointF before = handle.position();
    // A press on the handle is refused because the head, which would have to carry it, cannot
    // turn. Pressing the head itself is refused too.
    EXPECT_FALSE(puppet.rig().beginDrag(handle.part(), before));
    EXPECT_FALSE(puppet.rig().beginDrag(head.part(), head.position()));
    // The direct move has to refuse as well, so the joint cannot be turned by going around the
    // drag. It is looked up by name because the handle above is a const reference.
    EXPECT_FALSE(puppet.rig().moveJointTo(*puppet.rig().joint(handle.part()), before + QPointF(30, 0)));
    EXPECT_EQ(handle.position(), before);
    EXPECT_EQ(head.rotation(), 0);
}

TEST(PuppetPosing, FreeShouldersSwingAFullCircle)
{
    IKService service;
    PuppetOnFakeClip puppet(QStringLiteral("puppet_clown"), service);
    const Joint& shoulder = puppet.joint("ikNode_686");
    EXPECT_FALSE(shoulder.rotationLimited());
    const auto [lo, hi] = sweep(puppet.rig(), shoulder, puppet.joint("ikNode_689"), 120);
    // Samples 5 degrees apart need not fall on both sides of the seam at 180, so the spread may
    // stay a little under 360.
    EXPECT_GT(hi - lo, 355);
}

TEST(PuppetPosing, TwoInstancesOfOneClassPoseIndependently)
{
    IKService service;
    PuppetOnFakeClip a(QStringLiteral("puppet_panda"), service);
    PuppetOnFakeClip b(QStringLiteral("puppet_panda"), service);
    EXPECT_NE(&a.rig(), &b.rig());
    // The service finds a rig by the address of its clip, which is what keeps two puppets of one
    // class apart.
    EXPECT_EQ(service.rigFor(&a.clip), &a.rig());
    // Read from b but compared with both: two puppets of one class start in the same pose, so a
    // must differ from it after the drag and b must not.
    const std::vector<double> rest = platform::ik::readPoseList(b.rig());
    ASSERT_TRUE(dragAlong(a.rig(), a.joint("ikNode_864"), a.joint("ikNode_864").position() + QPointF(40, -70)));
    EXPECT_NE(platform::ik::readPoseList(a.rig()), rest);
    EXPECT_EQ(platform::ik::readPoseList(b.rig()), rest);
    EXPECT_EQ(b.clip.part(QStringLiteral("ikNode_864"))->placements, 1);  // placed once, at binding
}

TEST(PuppetPosing, ClearingScenesAgainAndAgainLeavesNoRigBehind)
{
    IKService service;
    for (int scene = 0; scene < 20; ++scene) {
        // Held by pointer, so each clip keeps its address while the vector grows; the service
        // looks rigs up by that address. Leaving the loop body destroys the puppets.
        std::vector<std::unique_ptr<PuppetOnFakeClip>> puppets;
        for (const char* name : {"puppet_sposa", "puppet_robot", "puppet_politica4"})
            puppets.push_back(std::make_unique<PuppetOnFakeClip>(QString::fromLatin1(name), service));
        // Exactly three in each round: rigs left over from the round before would make it six in
        // the second.
        EXPECT_EQ(service.rigCount(), 3u);
    }
    EXPECT_EQ(service.rigCount(), 0u);
}

}  // namespace
