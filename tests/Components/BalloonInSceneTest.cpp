// The real balloon in the scene: a press on the tail handle of a balloon
// that is not selected selects it and drags the tail, not the balloon.
#include "../Code/ScenaInputTestEnv.h"
#include "Code/Core.h"
#include "Components/BalloonCtrl.h"

class BalloonInSceneTest : public ScenaInputTestEnv {
protected:
    void SetUp() override
    {
        ScenaInputTestEnv::SetUp();
        start();
    }
};

TEST_F(BalloonInSceneTest, PressOnTheHandleOfAnUnselectedBalloonDragsItsTail)
{
    auto balloon = std::make_shared<Components::BalloonCtrl>();
    balloon->setPosition(200, 250);
    scena->container()->addChild(balloon);
    scena->setSelezione(nullptr);
    const QPointF tipBefore = balloon->puntoOrigine();
    const QPointF tipOnScreen = balloon->localToGlobal(tipBefore);
    const QPointF units(tipOnScreen.x() * Code::Core::curScaleFactor(), tipOnScreen.y() * Code::Core::curScaleFactor());

    // Far enough that the release is no tap (a tap would pick at the old tip).
    dragBy(units, {-80, 60});

    EXPECT_EQ(scena->selezione(), balloon);
    EXPECT_EQ(pos(*balloon), QPointF(200, 250));  // the body stayed put
    EXPECT_NEAR(balloon->puntoOrigine().x(), tipBefore.x() - 80, 1.0);
    EXPECT_NEAR(balloon->puntoOrigine().y(), tipBefore.y() + 60, 1.0);
}
