// Dragging a balloon's tail by its tip with the finger and the mouse, on a
// balloon the scene has scaled and turned.
#include "BalloonTestEnv.h"
#include "harness/InputInjector.h"

using Components::BalloonCtrl;
using platform::InputInjector;
using platform::PointerEvent;

namespace {

class BalloonTailDragTest : public BalloonTestEnv {
protected:
    void SetUp() override
    {
        BalloonTestEnv::SetUp();
        balloon = makeBalloon(true);
        balloon->setPosition(300, 350);
        balloon->setScale(0.6);
        balloon->setRotation(30);
    }
    QPointF tipOnStage() const { return balloon->localToGlobal(balloon->puntoOrigine()); }
    static void expectNear(QPointF a, QPointF b, double tol = 1e-6)
    {
        EXPECT_NEAR(a.x(), b.x(), tol);
        EXPECT_NEAR(a.y(), b.y(), tol);
    }
    bool stageListensForTheDrag() const
    {
        return stage->hasEventListener(PointerEvent::MOUSE_MOVE) || stage->hasEventListener(PointerEvent::MOUSE_UP);
    }

    std::shared_ptr<BalloonCtrl> balloon;
};

}  // namespace

TEST_F(BalloonTailDragTest, TheTipFollowsTheFingerOnAScaledTurnedBalloon)
{
    for (auto source : {InputInjector::Source::Touch, InputInjector::Source::Mouse}) {
        InputInjector input(*stage, source);
        // Grab the grip off its centre: the tip keeps that offset from the finger.
        const QPointF grab = tipOnStage() + QPointF(6, -4);
        const QPointF offset = tipOnStage() - grab;
        const QPointF to(520, 840);
        input.press(grab);
        ASSERT_TRUE(balloon->lastPosMouse().has_value());
        expectNear(*balloon->lastPosMouse(), balloon->globalToLocal(grab));
        for (int i = 1; i <= 8; ++i) {
            const QPointF p = grab + (to - grab) * (i / 8.0);
            input.move(p);
            expectNear(tipOnStage(), p + offset, 1e-6);
        }
        input.release(to);
        EXPECT_FALSE(balloon->lastPosMouse().has_value());
        EXPECT_FALSE(stageListensForTheDrag());
        // The tail reaches the tip on the stage too.
        expectNear(balloon->freccia()->localToGlobal({100, 0}), to + offset, 1e-6);
        // The balloon itself did not move.
        EXPECT_EQ(balloon->x(), 300);
        EXPECT_EQ(balloon->y(), 350);
    }
}

TEST_F(BalloonTailDragTest, MovesAfterTheReleaseLeaveTheTipAlone)
{
    InputInjector input(*stage, InputInjector::Source::Mouse);
    input.drag(tipOnStage(), {600, 900}, 5);
    const QPointF tip = balloon->puntoOrigine();
    input.move({100, 100});
    EXPECT_EQ(balloon->puntoOrigine(), tip);
}

TEST_F(BalloonTailDragTest, PressingTheBodyDoesNotDragTheTail)
{
    InputInjector input(*stage, InputInjector::Source::Touch);
    const QPointF tip = balloon->puntoOrigine();
    input.drag(balloon->localToGlobal({0, 0}), {700, 100}, 5);
    EXPECT_EQ(balloon->puntoOrigine(), tip);
    EXPECT_FALSE(stageListensForTheDrag());
}

// The scene starts the drag itself when a press on an unselected balloon's
// grip reaches it first; the pointer position then says where the finger is.
TEST_F(BalloonTailDragTest, TheScenesCallStartsTheDragFromThePointerPosition)
{
    InputInjector input(*stage, InputInjector::Source::Touch);
    balloon->Dispose();  // the grip's own listener out of the way
    const QPointF grab = tipOnStage();
    input.press(grab);
    ASSERT_FALSE(balloon->lastPosMouse().has_value());
    balloon->handleMouseDown();
    input.move(grab + QPointF(-40, 25));
    expectNear(tipOnStage(), grab + QPointF(-40, 25));
    input.release(grab + QPointF(-40, 25));
    EXPECT_FALSE(balloon->lastPosMouse().has_value());
}

// While the finger moves, the tip follows it even onto the body (no layout);
// the release pushes it off the body along the same line, as a scene file
// read back would.
TEST_F(BalloonTailDragTest, ATipDraggedOntoTheBodyFollowsTheFingerAndLeavesTheBodyOnRelease)
{
    InputInjector input(*stage, InputInjector::Source::Touch);
    const QPointF from = tipOnStage(), onBody = balloon->localToGlobal({15, 8});
    input.press(from);
    for (int i = 1; i <= 6; ++i) input.move(from + (onBody - from) * (i / 6.0));
    expectNear(balloon->puntoOrigine(), {15, 8});
    ASSERT_TRUE(balloon->ovale()->hitTestPoint(tipOnStage(), true));
    input.release(onBody);
    EXPECT_FALSE(balloon->ovale()->hitTestPoint(tipOnStage(), true));
    EXPECT_NEAR(balloon->puntoOrigine().y() / balloon->puntoOrigine().x(), 8.0 / 15, 1e-9);
    const QPointF released = balloon->puntoOrigine();
    balloon->aggiorna();
    EXPECT_EQ(balloon->puntoOrigine(), released);
}

TEST_F(BalloonTailDragTest, DisposeRemovesTheGripListenerButLetsADragUnderWayEnd)
{
    InputInjector input(*stage, InputInjector::Source::Touch);
    const QPointF grab = tipOnStage();
    input.press(grab);
    balloon->Dispose();
    EXPECT_FALSE(balloon->handle()->hasEventListener(PointerEvent::MOUSE_DOWN));
    input.move(grab + QPointF(30, 30));
    expectNear(tipOnStage(), grab + QPointF(30, 30));
    input.release(grab + QPointF(30, 30));
    EXPECT_FALSE(stageListensForTheDrag());

    const QPointF tip = balloon->puntoOrigine();
    input.drag(tipOnStage(), {50, 50}, 4);  // the grip no longer answers
    EXPECT_EQ(balloon->puntoOrigine(), tip);
}

TEST_F(BalloonTailDragTest, ABalloonDroppedMidDragIsNeverCalledAgain)
{
    InputInjector input(*stage, InputInjector::Source::Mouse);
    const QPointF grab = tipOnStage();
    input.press(grab);
    stage->removeChild(balloon.get());
    balloon.reset();
    input.move(grab + QPointF(10, 10));  // weak listeners: nothing left to call
    input.release(grab + QPointF(10, 10));
    EXPECT_FALSE(stageListensForTheDrag());
}
