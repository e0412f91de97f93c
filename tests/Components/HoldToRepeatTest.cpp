// The hold-to-repeat rule: the editor's timing (a step on the press, ten idle
// frames, then one per frame), the menu's (one per frame from the next), and
// what ends a hold.
#include "Components/HoldToRepeat.h"
#include "TestEnv.h"
#include "harness/InputInjector.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/Stage.h"

using Components::HoldToRepeat;

namespace {

// One row of the timing table: run the given frames after a press and compare the total number of
// steps.
struct TimingCase {
    const char* name;
    HoldToRepeat::Timing timing;
    int frames;  // frames run after the press
    int steps;   // steps applied by then, the press included
};

class HoldToRepeatTiming : public FreshEnvTest, public ::testing::WithParamInterface<TimingCase> {};

// With no control given, no pointer is involved and only frames drive the hold. Nothing releases
// it, so it must still be held at the end.
TEST_P(HoldToRepeatTiming, StepsAfterSoManyFrames)
{
    const TimingCase& c = GetParam();
    HoldToRepeat hold(c.timing);
    int steps = 0;
    hold.press(nullptr, [&steps] { ++steps; });
    rt().advanceFrames(c.frames);
    EXPECT_EQ(steps, c.steps);
    EXPECT_TRUE(hold.isHeld());
}

// Expected steps are the one on the press, if the timing has it, plus each frame beyond the idle
// ones. Editor, 15 frames: 1 + (15 - 10) = 6. Three idle frames without a press step, 5 frames: 0
// + (5 - 3) = 2. A negative idle count is taken as zero, so 2 frames give 1 + 2 = 3.
INSTANTIATE_TEST_SUITE_P(Rules, HoldToRepeatTiming,
                         ::testing::Values(TimingCase{"editor_press", HoldToRepeat::kEditorButtons, 0, 1},
                                           TimingCase{"editor_ten_idle", HoldToRepeat::kEditorButtons, 10, 1},
                                           TimingCase{"editor_first_repeat", HoldToRepeat::kEditorButtons, 11, 2},
                                           TimingCase{"editor_fifteen", HoldToRepeat::kEditorButtons, 15, 6},
                                           TimingCase{"menu_press", HoldToRepeat::kEveryFrame, 0, 0},
                                           TimingCase{"menu_first_frame", HoldToRepeat::kEveryFrame, 1, 1},
                                           TimingCase{"menu_sixty", HoldToRepeat::kEveryFrame, 60, 60},
                                           TimingCase{"three_idle_no_press_step", HoldToRepeat::Timing{false, 3}, 5, 2},
                                           TimingCase{"negative_idle_is_none", HoldToRepeat::Timing{true, -4}, 2, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// A control with two children on a stage, so leaving the control and moving
// between its own children can be told apart.
class HoldToRepeatPointer : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        button->graphics().beginFill(0xFF0000);
        button->graphics().drawRect(0, 0, 100, 100);
        // The children cover x from 0 to 50 and from 50 to 100, so together they hide the button's
        // own area and the pointer is on one of them wherever it is over the button.
        for (int i = 0; i < 2; ++i) {
            auto half = platform::DisplayContainer::create();
            half->graphics().beginFill(0x00FF00);
            half->graphics().drawRect(i * 50, 0, 50, 100);
            button->addChild(half);
        }
        stage->addChild(button);
        other->graphics().beginFill(0x0000FF);
        other->graphics().drawRect(200, 0, 100, 100);
        stage->addChild(other);
    }

    // The pointer goes down on the left child first and the hold starts after that, so the press's
    // own events are over before the hold exists. The stage is passed as the release area, which
    // lets a pointer-up anywhere on it end the hold.
    void pressButton()
    {
        input.press(QPointF(20, 50));
        hold.press(
            button.get(), [this] { ++steps; }, stage.get());
    }

    // The stage must be declared before the injector, which is built from a reference to it:
    // members are initialised in the order of their declaration.
    platform::StagePtr stage = platform::Stage::create(400, 400);
    platform::DisplayContainerPtr button = platform::DisplayContainer::create();
    platform::DisplayContainerPtr other = platform::DisplayContainer::create();
    platform::InputInjector input{*stage, platform::InputInjector::Source::Mouse};
    HoldToRepeat hold;
    int steps = 0;
};

TEST_F(HoldToRepeatPointer, PointerUpAnywhereOnTheReleaseAreaEndsTheHold)
{
    pressButton();
    rt().advanceFrames(12);
    // The default timing is the editor's: 1 on the press and frames 11 and 12 make 3.
    EXPECT_EQ(steps, 3);
    input.release(QPointF(20, 50));
    EXPECT_FALSE(hold.isHeld());
    rt().advanceFrames(5);
    EXPECT_EQ(steps, 3);
}

TEST_F(HoldToRepeatPointer, SlidingOffTheControlEndsItAtOnceButMovingInsideItDoesNot)
{
    pressButton();
    // Crossing between children leaves one node and enters another. The hold has to see that both
    // belong to the button, and heldControl() stays the button, not the child under the pointer.
    input.move(QPointF(70, 50));  // from one child of the button to the other
    EXPECT_TRUE(hold.isHeld());
    EXPECT_EQ(hold.heldControl(), button.get());
    input.move(QPointF(250, 50));  // onto another node
    EXPECT_FALSE(hold.isHeld());
    rt().advanceFrames(20);
    EXPECT_EQ(steps, 1);
}

// releaseIf() acts only when the given control is the held one, so the first call changes nothing.
// The new press drops the old step and starts counting afresh: after 11 frames the old total is
// still 1 and the new one is 1 + 1 = 2.
TEST_F(HoldToRepeatPointer, ANewPressOrReleaseIfOfTheHeldControlEndsTheOldHold)
{
    pressButton();
    int otherSteps = 0;
    hold.releaseIf(other.get());
    EXPECT_TRUE(hold.isHeld());
    hold.press(other.get(), [&otherSteps] { ++otherSteps; });
    rt().advanceFrames(11);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(otherSteps, 2);
    hold.releaseIf(other.get());
    EXPECT_FALSE(hold.isHeld());
}

TEST_F(HoldToRepeatPointer, SurvivesTheControlGoingAwayAndAStepThatEndsTheHold)
{
    pressButton();
    stage->removeChild(button.get());
    // The fixture gives up its pointer too, so the hold has to carry on without relying on the
    // control being there.
    button.reset();
    rt().advanceFrames(11);
    EXPECT_EQ(steps, 2) << "the step is the owner's: it goes on until released";
    hold.release();

    // A step that reaches its limit releases the hold from inside itself.
    int limited = 0;
    // Steps fall on the press and on frames 11 and 12, and the third one releases the hold while
    // it is itself running. The remaining 18 frames must add nothing.
    hold.press(nullptr, [&] {
        if (++limited == 3) hold.release();
    });
    rt().advanceFrames(30);
    EXPECT_EQ(limited, 3);
    EXPECT_FALSE(hold.isHeld());
}

// Destroying the object ends its hold, so 20 more frames leave the count at the press's single
// step. A press with an empty function doesn't start a hold at all.
TEST_F(FreshEnvTest, HoldToRepeatEndsWithItsOwnerAndWithoutAStepDoesNothing)
{
    int steps = 0;
    {
        HoldToRepeat hold;
        hold.press(nullptr, [&steps] { ++steps; });
    }
    rt().advanceFrames(20);
    EXPECT_EQ(steps, 1);

    HoldToRepeat empty;
    empty.press(nullptr, {});
    EXPECT_FALSE(empty.isHeld());
}

}  // namespace
