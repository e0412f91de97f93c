// The busy indicator turns only while it is on a stage and shown, so a
// hidden one costs nothing per frame and changes nothing on screen.
#include "TestEnv.h"
#include "platform/input/Stage.h"
#include "platform/widgets/BusyIndicator.h"

class BusyIndicatorTest : public FreshEnvTest {};

TEST_F(BusyIndicatorTest, ItTurnsOnlyOnAStageAndWhileItAndItsAncestorsAreShown)
{
    auto stage = platform::Stage::create(200, 200);
    auto holder = platform::Group::create();
    auto busy = platform::BusyIndicator::create();
    holder->addChild(busy);

    // Time passes while the holder is on no stage, so the indicator must stay at its first spoke.
    rt().advanceTime(500);
    EXPECT_EQ(busy->leadingSpoke(), 0);
    EXPECT_FALSE(busy->isSpinning());

    stage->addChild(holder);
    rt().advanceTime(500);
    EXPECT_TRUE(busy->isSpinning());
    const int turned = busy->leadingSpoke();
    // A lower bound is enough to show that it turned, without tying the test to the exact frame on
    // which it started.
    EXPECT_GE(turned, 5);

    holder->setVisible(false);
    // The count is taken after hiding, so a change made by setVisible itself is not blamed on the
    // hidden indicator.
    const auto before = platform::DisplayObject::changeCount();
    rt().advanceTime(500);
    EXPECT_EQ(busy->leadingSpoke(), turned);
    EXPECT_EQ(platform::DisplayObject::changeCount(), before);

    holder->setVisible(true);
    // Shown again but off the stage, the indicator must still rest: both conditions are needed.
    stage->removeChild(holder.get());
    rt().advanceTime(500);
    EXPECT_EQ(busy->leadingSpoke(), turned);
}

TEST_F(BusyIndicatorTest, ItIsCentredInItsBox)
{
    auto busy = platform::BusyIndicator::create();
    busy->setLayoutSize(200, 100);
    // The rectangle is in the indicator's own coordinates, so a 200 x 100 box has its centre at
    // (100, 50), and the drawing has to fit the shorter side.
    const QRectF drawn = busy->getRect(busy.get());
    EXPECT_NEAR(drawn.center().x(), 100, 1);
    EXPECT_NEAR(drawn.center().y(), 50, 1);
    EXPECT_LE(drawn.height(), 100.5);
}
