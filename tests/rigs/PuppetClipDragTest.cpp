// Drag-to-pose through the display list: a finger on a puppet that sits in
// a mirrored, turned, scaled item inside a zoomed scene moves the pressed
// point of the limb to where the finger is.
#include "TestEnv.h"

#include "harness/InputInjector.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/Stage.h"
#include "rigs/PuppetClip.h"
#include "rigs/PuppetPicture.h"

#include <cmath>

using platform::ik::Joint;

namespace {

double distance(QPointF a, QPointF b) { return std::hypot(a.x() - b.x(), a.y() - b.y()); }

// SetUp builds one scene, and a test that needs a fresh pose can call build() again, which
// replaces both the stage and the clip.
class PuppetClipDragTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        build();
    }

    // The nesting makes stage and clip coordinates differ in offset, size, angle and handedness at
    // once, so a drag that skips one conversion misses the finger.
    void build()
    {
        stage = platform::Stage::create(800, 800);
        // scene (zoomed and panned) > item (placed, turned, scaled) > holder (mirrored) > clip (centred)
        auto scene = platform::DisplayContainer::create();
        scene->setScale(1.6);
        // With this zoom and pan the item's origin, (300, 280) in the scene, falls on the stage at
        // (300 * 1.6 - 100, 280 * 1.6 - 50) = (380, 398), near the middle of the 800 by 800 stage.
        scene->setPosition(-100, -50);
        auto item = platform::DisplayContainer::create();
        item->setPosition(300, 280);
        item->setRotation(30);
        item->setScale(0.7);
        auto holder = platform::DisplayContainer::create();
        // The mirror reverses the sense of turning as well as left and right.
        holder->setScaleX(-1);
        clip = rigs::createPuppet(QStringLiteral("puppet_baseball"), platform::ClipLibrary::instance(), service);
        clip->setPosition(-50, -120);
        stage->addChild(scene);
        scene->addChild(item);
        item->addChild(holder);
        holder->addChild(clip);
    }

    Joint& joint(const char* part) const { return *clip->rig()->joint(QString::fromLatin1(part)); }
    platform::DisplayObjectPtr part(const char* name) const { return clip->getChildByName(QString::fromLatin1(name)); }
    QPointF onStage(QPointF clipPoint) const { return clip->localToGlobal(clipPoint); }
    // A point of the left arm's reach, raised out to the side, in clip coordinates.
    QPointF raisedArmTarget() const
    {
        // Measured from the live pose, so call it before the drag starts. The offset is about 0.78
        // of the present distance from shoulder to hand handle, which keeps the target closer than
        // the handle already is.
        const QPointF shoulder = joint("ikNode_900").position();
        const double reach = distance(shoulder, joint("ikNode_907").position());
        return shoulder + QPointF(-0.7, -0.35) * reach;
    }
    std::vector<double> rotations() const
    {
        std::vector<double> out;
        for (int i = 0; i < clip->rig()->jointCount(); ++i) out.push_back(clip->rig()->jointAt(i)->rotation());
        return out;
    }

    // Declared before the clip so that it is destroyed after it: the clip's rig is registered here
    // and is released with the clip.
    platform::ik::IKService service;
    platform::StagePtr stage;
    rigs::PuppetClipPtr clip;
};

}  // namespace

TEST_F(PuppetClipDragTest, TheDraggedHandLandsUnderTheFinger)
{
    struct Case {
        const char* what;
        bool handlesShown;
        double along;  // press point between the wrist (0) and the hand handle (1)
        const char* pressed;
    };
    for (const Case& c : {Case{"the hand's handle", true, 1.0, "ikNode_907"},
                          Case{"the hand itself, handles hidden", false, 0.5, "ikNode_906"}}) {
        SCOPED_TRACE(c.what);
        // The drag of the case before leaves the arm raised, so each case starts again from a
        // puppet at rest.
        build();
        rigs::setHandlesVisible(*clip, c.handlesShown);
        const QPointF wrist = joint("ikNode_906").position(), tip = joint("ikNode_907").position();
        // With along at 0.5 the press falls halfway from the wrist to the handle, on the hand's
        // drawing; at 1.0 it falls on the handle's own pivot.
        const QPointF press = onStage(wrist + (tip - wrist) * c.along);
        const QPointF finger = onStage(raisedArmTarget());
        // The pressed point is kept in the part's own coordinates. After the drag the same point
        // is mapped back to the stage, which tells where that spot of the drawing went even though
        // the part has turned.
        const QPointF pressedLocal = part(c.pressed)->globalToLocal(press);

        platform::InputInjector(*stage, platform::InputInjector::Source::Touch).drag(press, finger, 24);

        EXPECT_LT(distance(part(c.pressed)->localToGlobal(pressedLocal), finger), 0.5);
        EXPECT_GT(distance(press, finger), 100);  // it did travel
        // Reaching the finger is not enough: no joint may have left its limits to get there.
        for (int i = 0; i < clip->rig()->jointCount(); ++i)
            EXPECT_TRUE(clip->rig()->jointAt(i)->withinLimits(1e-6)) << clip->rig()->jointAt(i)->part().toStdString();
    }
}

TEST_F(PuppetClipDragTest, NothingMovesWhileTrackingIsOff)
{
    // The drag below takes the hand handle to the raised target, so only the tracking switch
    // stands between it and a changed pose.
    clip->rig()->setTracking(false);
    const std::vector<double> before = rotations();
    platform::InputInjector(*stage, platform::InputInjector::Source::Mouse)
        .drag(onStage(joint("ikNode_907").position()), onStage(raisedArmTarget()));
    EXPECT_EQ(rotations(), before);
}

TEST_F(PuppetClipDragTest, TheTorsoIsNotDraggedByTheRig)
{
    // A point where the torso is the topmost part.
    const auto torso = part("ikNode_898");
    QPointF press;
    bool found = false;
    const QRectF r = torso->getBounds(nullptr);
    // Tries a grid over the inner part of the torso's bounds, since arms or other parts may cover
    // some of it. Both loops stop at the first hit, which leaves press on the point found.
    for (double fy = 0.3; fy < 0.8 && !found; fy += 0.05)
        for (double fx = 0.3; fx < 0.8 && !found; fx += 0.05) {
            press = r.topLeft() + QPointF(r.width() * fx, r.height() * fy);
            // The topmost target may be a child of the torso, so the walk goes up through the
            // parents until it meets the torso or runs out.
            for (const platform::DisplayObject* n = stage->targetAt(press).get(); n; n = n->parent())
                if (n == torso.get()) found = true;
        }
    // Without a point that really hits the torso, the unchanged rotations below would prove
    // nothing.
    ASSERT_TRUE(found);
    const std::vector<double> before = rotations();
    platform::InputInjector(*stage, platform::InputInjector::Source::Touch).drag(press, press + QPointF(120, 90));
    EXPECT_EQ(rotations(), before);
}
