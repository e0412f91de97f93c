// Pose mode and the pose list: lengths per rig, restores of every length,
// the limit flags, independence from the item's transform, the bust drag
// and a limb dragged under the finger through every transform.
#include "Code/GestureManager.h"
#include "PuppetCtrlTestEnv.h"
#include "platform/ik/Joint.h"

#include <QTransform>
#include <cmath>

using Components::PuppetCtrl;

namespace {

// Checks pose mode and the list of joint coordinates that stores a pose. The list tests take a
// puppet from loaded(), turn its joints with bend(), and compare GetPuppetPosition before and
// after SetPuppetPosition; joint i owns the entries 2i and 2i + 1. The touch tests take a puppet
// from posedInScene(), find a point where the wanted part is on top, and send injected fingers
// there, to see whether the whole item or only the rig moves.
class PuppetCtrlPoseTest : public PuppetCtrlTestEnv {
protected:
    std::shared_ptr<PuppetCtrl> loaded(const QString& className = QStringLiteral("puppet_adamo"))
    {
        auto p = std::make_shared<PuppetCtrl>(record(className));
        p->loadPuppet();
        rt().advanceFrames(1);
        return p;
    }
    // Turns every joint that may turn by `by` radians: a pose unlike the rest pose.
    static void bend(platform::ik::Rig& rig, double by)
    {
        // Joint 0 is the root, which is left out. The turn is added to the present rotation, so a
        // second call starts from the pose the first one left.
        for (int i = 1; i < rig.jointCount(); ++i) {
            platform::ik::Joint* j = rig.jointAt(i);
            if (j->rotationEnabled()) rig.setRotation(*j, j->rotation() + by);
        }
    }
    // A puppet of the scene, selected and in pose mode through the scene's edit mode.
    std::shared_ptr<PuppetCtrl> posedInScene()
    {
        auto p = addPuppet();
        scena->EditObjectStart();
        return p;
    }
    // The hand handle joint with the highest place on the drawing (a hand, not a foot).
    static platform::ik::Joint* handHandle(const platform::ik::Rig& rig)
    {
        // Stays null when the rig has no handle apart from the head's, so callers check it or rely
        // on a rig with hands.
        platform::ik::Joint* best = nullptr;
        for (int i = 0; i < rig.jointCount(); ++i) {
            platform::ik::Joint* j = rig.jointAt(i);
            // The head's handle is skipped because it could lie higher than the hands and would
            // win. The parent is read only for joints that are handles.
            if (!j->isHandle() || j->parent()->part() == QStringLiteral("testa")) continue;
            // y grows downwards, so the smallest y is the highest place.
            if (!best || j->y() < best->y()) best = j;
        }
        return best;
    }
};

TEST_F(PuppetCtrlPoseTest, ThePoseListHasTwoNumbersPerJointAndTheRootPairNeverChanges)
{
    struct Case {
        const char* className;
        // Twice the number of joints: 38 numbers are 19 joints, 36 are 18, 34 are 17 and 32 are
        // 16.
        std::size_t numbers;
    } cases[] = {{"puppet_adamo", 38}, {"puppet_politica4", 36}, {"puppet_lottatore", 34}, {"puppet_regina", 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        auto p = loaded(QString::fromLatin1(c.className));
        const std::vector<double> rest = p->GetPuppetPosition();
        ASSERT_EQ(rest.size(), c.numbers);
        EXPECT_EQ(rest[0], p->arm()->root()->x());
        EXPECT_EQ(rest[1], p->arm()->root()->y());
        bend(*p->arm(), 0.4);
        const std::vector<double> bent = p->GetPuppetPosition();
        // The first pair is the root's place, which bending the other joints cannot change. The
        // last check makes sure that the bend did change something, so the equal root pair means
        // more than an unchanged list.
        EXPECT_EQ(bent[0], rest[0]);
        EXPECT_EQ(bent[1], rest[1]);
        EXPECT_NE(bent, rest);
    }
}

TEST_F(PuppetCtrlPoseTest, GetChangeSetGivesTheFirstPoseBackJointByJoint)
{
    auto p = loaded();
    bend(*p->arm(), 0.3);
    const std::vector<double> first = p->GetPuppetPosition();
    // Bent the other way before the restore, so the puppet stands neither in the first pose nor in
    // its rest pose, and a restore that did nothing would fail.
    bend(*p->arm(), -0.7);
    const std::vector<double> list = first;
    p->SetPuppetPosition(list);
    EXPECT_EQ(list, first) << "the caller's list is left as it was";
    for (int i = 0; i < p->arm()->jointCount(); ++i) {
        SCOPED_TRACE(p->arm()->jointAt(i)->part().toStdString());
        EXPECT_NEAR(p->arm()->jointAt(i)->x(), first[2 * i], 1e-6);
        EXPECT_NEAR(p->arm()->jointAt(i)->y(), first[2 * i + 1], 1e-6);
    }
}

TEST_F(PuppetCtrlPoseTest, EveryLimitFlagIsBackAfterARestoreOfTenNumbers)
{
    auto p = loaded();
    platform::ik::Rig& rig = *p->arm();
    // Flags that differ from the definition's, so a reset to defaults would show.
    rig.jointAt(1)->setRotationLimited(!rig.jointAt(1)->rotationLimited());
    rig.jointAt(4)->setRotationLimited(!rig.jointAt(4)->rotationLimited());
    std::vector<bool> before;
    // The flags are recorded after the two flips, so the restore has to bring back these values
    // and not the ones the rig was built with.
    for (int i = 0; i < rig.jointCount(); ++i) before.push_back(rig.jointAt(i)->rotationLimited());
    bend(rig, 0.5);
    std::vector<double> target = p->GetPuppetPosition();
    // Ten numbers cover joints 0 to 4, so both flipped joints lie within the part of the rig that
    // the restore drives.
    target.resize(10);
    bend(rig, -0.5);
    p->SetPuppetPosition(target);
    // Checked for every joint of the rig, including those beyond the short list, because a flag
    // left changed would alter how that limb bends under later drags.
    for (int i = 0; i < rig.jointCount(); ++i) EXPECT_EQ(rig.jointAt(i)->rotationLimited(), before[i]) << i;
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(rig.jointAt(i)->x(), target[2 * i], 1e-6);
        EXPECT_NEAR(rig.jointAt(i)->y(), target[2 * i + 1], 1e-6);
    }
}

TEST_F(PuppetCtrlPoseTest, ThirtySevenNumbersPlaceEighteenJointsAndLeaveTheLastUndriven)
{
    auto p = loaded();
    platform::ik::Rig& rig = *p->arm();
    bend(rig, 0.35);
    std::vector<double> target = p->GetPuppetPosition();
    // Eighteen full pairs use 36 numbers. The 37th is an x without its y for joint 18, and half a
    // pair must not drive a joint.
    target.resize(37);
    bend(rig, -0.35);
    platform::ik::Joint& last = *rig.jointAt(18);
    const double parentTurn = last.parent()->rotation();  // what driving the last joint would change
    p->SetPuppetPosition(target);
    for (int i = 0; i < 18; ++i) {
        EXPECT_NEAR(rig.jointAt(i)->x(), target[2 * i], 1e-6) << i;
        EXPECT_NEAR(rig.jointAt(i)->y(), target[2 * i + 1], 1e-6) << i;
    }
    // A joint is placed by turning its parent, so an unchanged turn of the parent shows that the
    // odd number was ignored.
    EXPECT_EQ(last.parent()->rotation(), parentTurn);
}

TEST_F(PuppetCtrlPoseTest, EmptyAndNonFiniteListsDriveNoJointToANonFinitePoint)
{
    auto p = loaded();
    platform::ik::Rig& rig = *p->arm();
    bend(rig, 0.2);
    const std::vector<double> now = p->GetPuppetPosition();
    // An empty list holds no pair, so the pose must stay exactly as it is.
    p->SetPuppetPosition({});
    EXPECT_EQ(p->GetPuppetPosition(), now);

    std::vector<double> bad = now;
    // Entry 6 is 2 * 3 and entry 11 is 2 * 5 + 1, so one bad value is an x and the other a y.
    // Either one makes its whole pair unusable.
    bad[6] = std::nan("");  // joint 3's x
    bad[11] = INFINITY;     // joint 5's y
    // The offset from joint 2 is compared instead of the bare x, since joint 3 goes along with its
    // parent.
    const double thirdX = rig.jointAt(3)->x() - rig.jointAt(2)->x();
    p->SetPuppetPosition(bad);
    for (double v : p->GetPuppetPosition()) EXPECT_TRUE(std::isfinite(v));
    EXPECT_NEAR(rig.jointAt(3)->x() - rig.jointAt(2)->x(), thirdX, 1e-6) << "joint 3 kept its place on its parent";
    // Both bad entries are reported together in one message, not in one message each.
    EXPECT_EQ(logCount(QStringLiteral("2 entries that are not numbers")), 1);
}

TEST_F(PuppetCtrlPoseTest, MirroringScalingTurningAndMovingLeaveThePoseListAlone)
{
    auto p = loaded();
    bend(*p->arm(), 0.25);
    // Joint places are kept in the rig clip's coordinates, below the item's own transform. The
    // changes that follow are never undone, so each check runs with all the earlier ones still in
    // force.
    const std::vector<double> pose = p->GetPuppetPosition();
    p->setRiflettiOrizzontale(true);
    EXPECT_EQ(p->GetPuppetPosition(), pose);
    p->setScale(2.5);
    EXPECT_EQ(p->GetPuppetPosition(), pose);
    p->setRotation(-70);
    EXPECT_EQ(p->GetPuppetPosition(), pose);
    p->setPosition(-300, 812);
    EXPECT_EQ(p->GetPuppetPosition(), pose);
}

TEST_F(PuppetCtrlPoseTest, PoseModeSwitchesTrackingAndShowsEveryHandleButTheHeads)
{
    auto p = loaded();
    ASSERT_FALSE(p->gestureManager()->Enabled) << "off after the load";
    p->setTrasformazioneAttiva(true);
    EXPECT_TRUE(p->arm()->tracking());
    EXPECT_TRUE(p->gestureManager()->Enabled);
    // The head's handle is the one that stays hidden; for the others visible is expected.
    for (const auto& h : p->handles()) EXPECT_EQ(h->visible(), h != p->handleTesta()) << h->name().toStdString();
    p->setTrasformazioneAttiva(false);
    EXPECT_FALSE(p->arm()->tracking());
    EXPECT_FALSE(p->gestureManager()->Enabled);
    for (const auto& h : p->handles()) EXPECT_FALSE(h->visible());

    // Set while pose mode is off, so the next switch on already sees it. It affects only the
    // handles, as tracking must still start.
    p->MarionettaInTest = true;
    p->setTrasformazioneAttiva(true);
    EXPECT_TRUE(p->arm()->tracking()) << "the limbs still follow the finger";
    for (const auto& h : p->handles()) EXPECT_FALSE(h->visible());
}

TEST_F(PuppetCtrlPoseTest, OneFingerOnBareBustMovesThePuppetByTheFingersTravelOverTheZoom)
{
    // A zoomed and shifted scene keeps stage distances and scene distances apart; at a scale of 1
    // a missing division would go unnoticed.
    scena->setScale(1.6);
    scena->setPosition(-250, -400);
    auto p = posedInScene();
    ASSERT_TRUE(p->TrasformazioneAttiva());
    // The point must have the bust on top, since a limb or a shown handle there would take the
    // touch for the rig.
    const std::optional<QPointF> onBust = pointWhereTop(*p, *p->busto());
    ASSERT_TRUE(onBust);
    const QPointF start = QPointF(p->x(), p->y());
    const std::vector<double> pose = p->GetPuppetPosition();
    injector->drag(*onBust, *onBust + QPointF(160, -80), 12, 16);
    EXPECT_TRUE(p->permettiMovimento());
    // A finger travel of (160, -80) on the stage is (100, -50) in a scene zoomed by 1.6.
    EXPECT_NEAR(p->x() - start.x(), 160 / 1.6, 1e-6);
    EXPECT_NEAR(p->y() - start.y(), -80 / 1.6, 1e-6);
    EXPECT_EQ(p->GetPuppetPosition(), pose) << "the bust moves the puppet, not the pose";
}

TEST_F(PuppetCtrlPoseTest, AShownHandleOverTheBustTakesTheTouchForTheRig)
{
    auto p = posedInScene();
    platform::ik::Rig& rig = *p->arm();
    // Bring a hand's handle over the middle of the torso.
    platform::ik::Joint* handle = handHandle(rig);
    ASSERT_NE(handle, nullptr);
    // The centre of the bust is found in stage coordinates and turned into those of the rig clip,
    // in which moveJointTo takes its target.
    const QPointF torso = p->rigClip()->globalToLocal(p->busto()->getBounds(nullptr).center());
    rig.moveJointTo(*handle, torso);
    const platform::DisplayObjectPtr marker = p->rigClip()->getChildByName(handle->part());
    ASSERT_TRUE(marker->visible());
    std::optional<QPointF> onHandle;
    const QRectF b = marker->getBounds(nullptr);
    for (int i = 1; i < 20 && !onHandle; ++i)
        for (int k = 1; k < 20 && !onHandle; ++k) {
            // Tries a grid of 19 by 19 points inside the marker's bounds, leaving out the edges,
            // because a marker need not fill its rectangle.
            const QPointF pt(b.left() + b.width() * i / 20, b.top() + b.height() * k / 20);
            // Both conditions are needed: the marker has to be on top, and the bust's shape must
            // lie under the same point. Otherwise the touch would not have to choose between them.
            if (topPartAt(*p, pt) == marker.get() && p->busto()->hitTestPoint(pt, true)) onHandle = pt;
        }
    ASSERT_TRUE(onHandle) << "the handle lies over the bust";
    const QPointF start = QPointF(p->x(), p->y());
    injector->drag(*onHandle, *onHandle + QPointF(40, 30), 10, 16);
    // Had the bust taken the touch, the item would be free to move and would have followed the
    // finger.
    EXPECT_FALSE(p->permettiMovimento());
    EXPECT_EQ(QPointF(p->x(), p->y()), start);
}

TEST_F(PuppetCtrlPoseTest, TwoFingersDoNotMoveThePuppet)
{
    auto p = posedInScene();
    const std::optional<QPointF> onBust = pointWhereTop(*p, *p->busto());
    ASSERT_TRUE(onBust);
    const QPointF start = QPointF(p->x(), p->y());
    const QPointF second = *onBust + QPointF(0, 300);
    injector->fingerDown(1, *onBust);
    rt().advanceTime(16);
    injector->fingerDown(2, second);
    for (int i = 1; i <= 10; ++i) {
        rt().advanceTime(16);
        // Both fingers travel the same way by (120, 60) in all, a movement that would shift the
        // puppet if it came from one finger.
        injector->fingerMove(1, *onBust + QPointF(12.0 * i, 6.0 * i));
        injector->fingerMove(2, second + QPointF(12.0 * i, 6.0 * i));
    }
    // Each finger is lifted where it last was, so the finger left alone makes no further movement
    // that could pass for a drag.
    injector->fingerUp(2, second + QPointF(120, 60));
    injector->fingerUp(1, *onBust + QPointF(120, 60));
    EXPECT_EQ(QPointF(p->x(), p->y()), start);
}

TEST_F(PuppetCtrlPoseTest, AHandOfAMirroredTurnedPuppetInAZoomedSceneLandsUnderTheFinger)
{
    scena->setScale(1.5);
    scena->setPosition(-300, -500);
    auto p = posedInScene();
    p->setRiflettiOrizzontale(true);
    p->setRotation(25);
    // Multiplied into the present scale, so the size the puppet got when it was added to the scene
    // still counts.
    p->setScale(p->scaleX() * 1.2);
    platform::ik::Rig& rig = *p->arm();
    // The handle joint hangs on the hand's joint, so its parent is the hand itself.
    platform::ik::Joint* hand = handHandle(rig)->parent();
    const platform::DisplayObjectPtr handPart = p->rigClip()->getChildByName(hand->part());
    const std::optional<QPointF> grab = pointWhereTop(*p, *handPart);
    ASSERT_TRUE(grab) << "some of the hand is on top";
    // The grabbed spot is kept in the hand's own coordinates. After the drag it is mapped back to
    // the stage, which shows where that same spot of the drawing went.
    const QPointF grabInHand = handPart->globalToLocal(*grab);

    // Around the shoulder the hand can reach exactly: the arm just swings.
    platform::ik::Joint* shoulder = hand->parent()->parent();
    const QPointF pivot = p->rigClip()->localToGlobal(shoulder->position());
    // A QTransform applies the last call first: the shoulder is moved to the origin, the point
    // turned by -30 degrees, and the shoulder moved back. The target is then as far from the
    // shoulder as the grabbed point was, so the arm can reach it without stretching.
    const QPointF finger =
        QTransform().translate(pivot.x(), pivot.y()).rotate(-30).translate(-pivot.x(), -pivot.y()).map(*grab);
    const QPointF start = QPointF(p->x(), p->y());
    injector->drag(*grab, finger, 15, 16);

    const QPointF landed = handPart->localToGlobal(grabInHand);
    // The limb is led there by the rig over several finger moves, so the landing is checked to
    // half a stage unit and not to rounding error.
    EXPECT_NEAR(landed.x(), finger.x(), 0.5);
    EXPECT_NEAR(landed.y(), finger.y(), 0.5);
    EXPECT_EQ(QPointF(p->x(), p->y()), start) << "a limb drag does not move the puppet";
}

}  // namespace
