/*
 * Sends simulated mouse, touch, wheel and back-key input into a stage and checks which nodes hear
 * which events, and in what order. The fixture builds a panel on the stage with a button inside
 * it, and record() turns what the nodes hear into strings that are compared as whole lists, so an
 * extra or misplaced event fails a test as well as a missing one. Time moves only where a test
 * advances the runtime, which matters for double clicks and for a requested turn of the stage.
 */
#include "TestEnv.h"

#include "harness/InputInjector.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"
#include "platform/text/TextField.h"

using namespace platform;

namespace {
// Makes a named, filled rectangle at a position in its parent's coordinates. The fill gives the
// container an area that can be hit, and the name must not be empty, since nameOf() reports a
// nameless node as "stage".
DisplayContainerPtr box(const QString& name, double x, double y, double w, double h)
{
    auto c = DisplayContainer::create();
    c->setName(name);
    c->setPosition(x, y);
    c->graphics().beginFill(0x808080);
    c->graphics().drawRect(0, 0, w, h);
    c->graphics().endFill();
    return c;
}

// Gives "?" for a null pointer or a dispatcher that is not a display object. The stage is never
// named in these tests, so an empty name stands for it; any other nameless node would read as
// "stage" too.
QString nameOf(EventDispatcher* d)
{
    auto* n = dynamic_cast<DisplayObject*>(d);
    if (!n) return "?";
    return n->name().isEmpty() ? QStringLiteral("stage") : n->name();
}
}  // namespace

class InputTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        stage = Stage::create(400, 400);
        panel = box("panel", 0, 0, 200, 200);
        button = box("button", 20, 20, 50, 50);
        stage->addChild(panel);
        // The button lies at (20, 20)..(70, 70) inside the panel's (0, 0)..(200, 200). So (30, 30)
        // hits the button, (150, 150) only the panel, and (300, 300) the bare stage.
        panel->addChild(button);
    }
    // Records "type@currentTarget" for the listened types on the nodes.
    void record(const std::vector<DisplayObjectPtr>& nodes, const QStringList& types)
    {
        // The type is captured by value because the listeners run long after these loops end.
        // After the ">" comes the event's target, which stays the same while currentTarget changes
        // from node to node as the event bubbles.
        for (const auto& n : nodes)
            for (const auto& t : types)
                n->addEventListener(
                    t, [this, t](Event& e) { log << t + "@" + nameOf(e.currentTarget()) + ">" + nameOf(e.target()); });
    }
    StagePtr stage;
    DisplayContainerPtr panel, button;
    QStringList log;
};

TEST_F(InputTest, TargetingPicksTopmostVisibleTaker)
{
    EXPECT_EQ(stage->targetAt({30, 30}), button);
    EXPECT_EQ(stage->targetAt({150, 150}), panel);
    EXPECT_EQ(stage->targetAt({300, 300}), stage);

    // A plain shape or bitmap is not a target: its container is.
    auto deco = Shape::create();
    deco->graphics().beginFill(0, 0.0);
    // In stage coordinates this is (120, 120)..(140, 140), outside the button's own square. The
    // hit at (130, 130) can therefore only come through the child, and its fully transparent fill
    // still counts.
    deco->graphics().drawRect(100, 100, 20, 20);
    button->addChild(deco);
    EXPECT_EQ(stage->targetAt({130, 130}), button);

    // Hidden nodes receive nothing but can still be tested.
    button->setVisible(false);
    EXPECT_EQ(stage->targetAt({30, 30}), panel);
    EXPECT_TRUE(button->hitTestPoint({30, 30}));
    button->setVisible(true);

    // Children that take no input leave every hit to their parent.
    panel->setMouseChildren(false);
    EXPECT_EQ(stage->targetAt({30, 30}), panel);
    panel->setMouseChildren(true);

    // A node that takes no input passes the hit to its container.
    button->setMouseEnabled(false);
    EXPECT_EQ(stage->targetAt({30, 30}), panel);

    auto field = TextField::create();
    field->setName("field");
    // Right of the panel, so nothing but the field itself can take the hit at (310, 10), although
    // it holds no text.
    field->setPosition(300, 0);
    stage->addChild(field);
    EXPECT_EQ(stage->targetAt({310, 10}), field);
}

TEST_F(InputTest, TapBubblesToStageLast)
{
    record({button, panel, stage}, {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_UP, PointerEvent::CLICK});
    InputInjector in(*stage, InputInjector::Source::Mouse);
    in.tap({30, 30});
    EXPECT_EQ(log, (QStringList{"mouseDown@button>button", "mouseDown@panel>button", "mouseDown@stage>button",
                                "mouseUp@button>button", "mouseUp@panel>button", "mouseUp@stage>button",
                                "click@button>button", "click@panel>button", "click@stage>button"}));
}

TEST_F(InputTest, SlidingOffSendsOutAndNoClick)
{
    record({button}, {PointerEvent::MOUSE_DOWN, PointerEvent::MOUSE_OUT, PointerEvent::MOUSE_UP, PointerEvent::CLICK});
    InputInjector in(*stage, InputInjector::Source::Touch);
    in.drag({30, 30}, {150, 150}, 4);
    // The release lands on the panel, outside the button, so the button hears neither mouseUp nor
    // click. Its mouseOut is sent once, however many of the four steps lie outside.
    EXPECT_EQ(log, (QStringList{"mouseDown@button>button", "mouseOut@button>button"}));
}

TEST_F(InputTest, TouchPointsWithPrimaryAndPointerFirst)
{
    QStringList seen;
    stage->addEventListener(TouchEvent::TOUCH_BEGIN, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        // The stage's pointer is already where the finger is.
        seen << QStringLiteral("begin %1 %2 %3 ptr %4")
                    .arg(t.touchPointId())
                    .arg(t.isPrimaryTouchPoint())
                    .arg(nameOf(t.target()))
                    .arg(stage->mouseX());
    });
    stage->addEventListener(TouchEvent::TOUCH_END, [&](Event& e) {
        seen << QStringLiteral("end %1").arg(static_cast<TouchEvent&>(e).touchPointId());
    });
    int downs = 0;
    stage->addEventListener(PointerEvent::MOUSE_DOWN, [&](Event&) { ++downs; });
    InputInjector in(*stage, InputInjector::Source::Touch);
    // The fingers start 100 apart round x = 100, at 50 and 150. Both begins report the pointer at
    // 50, so the second finger does not move it. At y = 100 both are below the button, which makes
    // the panel the target. The fingers lift in reverse order.
    in.pinch({100, 100}, 100, 200, 3);
    EXPECT_EQ(seen, (QStringList{"begin 1 1 panel ptr 50", "begin 2 0 panel ptr 50", "end 2", "end 1"}));
    EXPECT_EQ(downs, 1);  // only the primary finger presses
}

TEST_F(InputTest, PinchMovesReachStageInOrder)
{
    QStringList moves;
    stage->addEventListener(TouchEvent::TOUCH_MOVE, [&](Event& e) {
        auto& t = static_cast<TouchEvent&>(e);
        moves << QStringLiteral("%1:%2").arg(t.touchPointId()).arg(t.stageX());
    });
    InputInjector in(*stage, InputInjector::Source::Touch);
    in.pinch({200, 100}, 100, 200, 2);
    // Two steps take the distance from 100 over 150 to 200 round x = 200: 200 ∓ 75 gives 125 and
    // 275, then 200 ∓ 100 gives 100 and 300. Within a step finger 1 moves first.
    EXPECT_EQ(moves, (QStringList{"1:125", "2:275", "1:100", "2:300"}));
}

TEST_F(InputTest, DoubleClickWhereEnabled)
{
    record({button}, {PointerEvent::CLICK, PointerEvent::DOUBLE_CLICK});
    InputInjector in(*stage, InputInjector::Source::Mouse);
    in.tap({30, 30});
    rt().advanceTime(100);
    in.tap({30, 30});
    EXPECT_EQ(log, (QStringList{"click@button>button", "click@button>button"}));
    log.clear();
    button->setDoubleClickEnabled(true);
    // Long enough that the next tap starts a new pair instead of counting as the second tap of an
    // earlier one.
    rt().advanceTime(1000);
    in.tap({30, 30});
    rt().advanceTime(100);
    in.tap({30, 30});
    // The second tap gives a doubleClick in place of its click, not in addition to it.
    EXPECT_EQ(log, (QStringList{"click@button>button", "doubleClick@button>button"}));
}

TEST_F(InputTest, WheelAndBackKey)
{
    int delta = 0;
    bool ctrl = false;
    stage->addEventListener(PointerEvent::MOUSE_WHEEL, [&](Event& e) {
        delta = static_cast<PointerEvent&>(e).delta();
        ctrl = static_cast<PointerEvent&>(e).ctrlKey();
    });
    InputInjector in(*stage, InputInjector::Source::Mouse);
    Modifiers mods;
    mods.control = true;
    in.wheel({10, 10}, 3, mods);
    EXPECT_EQ(delta, 3);
    EXPECT_TRUE(ctrl);

    QStringList order;
    stage->addEventListener(
        BackKeyEvent::BACK_KEY, [&](Event&) { order << "screen"; }, 0);
    // Added later but with priority 1, this listener runs before the one with priority 0, and
    // stopping the event at once keeps "screen" out of the list. The prevented default is what
    // backKey() is expected to report as true.
    stage->addEventListener(
        BackKeyEvent::BACK_KEY,
        [&](Event& e) {
            order << "box";
            e.preventDefault();
            e.stopImmediatePropagation();
        },
        1);
    EXPECT_TRUE(in.backKey());
    EXPECT_EQ(order, QStringList{"box"});
}

TEST_F(InputTest, ResizeAndOrientationRequest)
{
    int resizes = 0;
    stage->addEventListener(StageResizeEvent::RESIZE, [&](Event&) { ++resizes; });
    stage->setSize(300, 500);
    // Setting the size the stage already has must not send a second RESIZE.
    stage->setSize(300, 500);
    EXPECT_EQ(resizes, 1);
    stage->requestOrientation(Stage::Orientation::Landscape);
    EXPECT_EQ(stage->stageWidth(), 300);  // on the next frame
    rt().advanceFrames(1);
    // The turn swaps 300 x 500 into 500 x 300 and sends one more RESIZE.
    EXPECT_EQ(stage->stageWidth(), 500);
    EXPECT_EQ(stage->orientation(), Stage::Orientation::Landscape);
    EXPECT_EQ(resizes, 2);
}

TEST_F(InputTest, NodeRemovedDuringPressGetsNoClick)
{
    record({button}, {PointerEvent::CLICK});
    InputInjector in(*stage, InputInjector::Source::Mouse);
    in.press({30, 30});
    // The fixture's own pointer keeps the button and its listener alive after the removal, so an
    // empty log means that no click was sent, not that nobody was left to hear it.
    panel->removeChild(button.get());
    in.release({30, 30});
    EXPECT_TRUE(log.isEmpty());
}
