// Holding the stage's input (while a screen transition runs): presses,
// moves and wheel turns are dropped, releases still end a press, and no
// click comes of a press that spanned the hold.
#include "TestEnv.h"
#include "harness/InputInjector.h"
#include "platform/input/Stage.h"

namespace {

// Every listener sits on the stage, so heard gets the events that reach it from button, in the
// order they come. The button covers (0, 0)..(100, 100), which holds all the points the tests use.
class InputHoldTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        button->graphics().beginFill(0xFF0000);
        button->graphics().drawRect(0, 0, 100, 100);
        button->graphics().endFill();
        stage->addChild(button);
        for (const QString& t :
             {platform::PointerEvent::MOUSE_DOWN, platform::PointerEvent::MOUSE_MOVE, platform::PointerEvent::MOUSE_UP,
              platform::PointerEvent::CLICK, platform::PointerEvent::MOUSE_WHEEL, platform::TouchEvent::TOUCH_BEGIN,
              platform::TouchEvent::TOUCH_END})
            stage->addEventListener(t, [this](platform::Event& e) { heard << e.type(); });
    }
    platform::StagePtr stage = platform::Stage::create(200, 200);
    platform::DisplayContainerPtr button = platform::DisplayContainer::create();
    QStringList heard;
};

}  // namespace

TEST_F(InputHoldTest, WhileHeldNothingStartsAndAPressUnderWayEndsWithoutAClick)
{
    platform::InputInjector mouse(*stage, platform::InputInjector::Source::Mouse);
    mouse.press({50, 50});
    stage->holdInput();
    mouse.move({60, 60});
    mouse.wheel({60, 60}, 3);
    mouse.release({60, 60});
    mouse.tap({50, 50});
    // The first mouseUp ends the press made before the hold. The second comes from the tap made
    // during it: its press is dropped, its release is not.
    EXPECT_EQ(heard, (QStringList{"mouseDown", "mouseUp", "mouseUp"}));
    EXPECT_EQ(stage->pointerPosition(), QPointF(50, 50));

    // Holds are counted.
    stage->holdInput();
    // Two holds are open here, so this call leaves one and input stays held until the second
    // releaseInput().
    stage->releaseInput();
    EXPECT_TRUE(stage->inputHeld());
    stage->releaseInput();
    heard.clear();
    mouse.tap({50, 50});
    EXPECT_EQ(heard, (QStringList{"mouseDown", "mouseUp", "click"}));
}

TEST_F(InputHoldTest, AFingerThatTouchedDuringTheHoldStaysIgnoredAfterIt)
{
    platform::InputInjector touch(*stage, platform::InputInjector::Source::Touch);
    stage->holdInput();
    touch.press({50, 50});
    stage->releaseInput();
    touch.move({55, 55});
    touch.release({55, 55});
    // Unlike a mouse release during a hold, the end of a touch whose begin was dropped is silent
    // too, even though the hold is over by then.
    EXPECT_TRUE(heard.isEmpty());
    // A new touch is heard again, and each touch event comes before the mouse event made from it.
    touch.tap({50, 50});
    EXPECT_EQ(heard, (QStringList{"touchBegin", "mouseDown", "touchEnd", "mouseUp", "click"}));
}
