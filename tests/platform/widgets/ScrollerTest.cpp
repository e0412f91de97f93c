// The scroller: position read and set within the content, drags with the
// mouse and the finger, the glide after a quick release on the frame clock,
// the wheel, and presses that turn into drags giving no click.
#include "TestEnv.h"
#include "harness/InputInjector.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"
#include "platform/widgets/ScrollInertia.h"
#include "platform/widgets/Scroller.h"

namespace {

using Source = platform::InputInjector::Source;

class ScrollerTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        scroller->setLayoutSize(400, 300);
        content->setLayoutSize(400, 1000);  // 700 to scroll
        cell->graphics().beginFill(0x3366CC);
        cell->graphics().drawRect(0, 0, 400, 1000);
        cell->graphics().endFill();
        cell->addEventListener(platform::PointerEvent::CLICK, [this](platform::Event&) { ++clicks; });
        content->addChild(cell);
        scroller->setContent(content);
        stage->addChild(scroller);
    }

    platform::StagePtr stage = platform::Stage::create(400, 600);
    platform::ScrollerPtr scroller = platform::Scroller::create();
    platform::GroupPtr content = platform::Group::create();
    platform::GroupPtr cell = platform::Group::create();
    int clicks = 0;
};

// The same with the mouse and with a finger.
class ScrollerDragTest : public ScrollerTest, public ::testing::WithParamInterface<Source> {};

}  // namespace

TEST_F(ScrollerTest, ThePositionStaysWithinTheContentAndMovesIt)
{
    EXPECT_EQ(scroller->maxScrollPosition(), 700);
    int scrolls = 0;
    scroller->addEventListener(platform::Scroller::SCROLL, [&](platform::Event&) { ++scrolls; });
    scroller->setScrollPosition(250);
    EXPECT_EQ(scroller->scrollPosition(), 250);
    EXPECT_EQ(content->y(), -250);
    scroller->setScrollPosition(5000);
    EXPECT_EQ(scroller->scrollPosition(), 700);
    scroller->setScrollPosition(-3);
    EXPECT_EQ(scroller->scrollPosition(), 0);
    scroller->setScrollPosition(std::nan(""));
    EXPECT_EQ(scroller->scrollPosition(), 0);
    EXPECT_EQ(scrolls, 3);

    // Content that fits does not scroll.
    content->setLayoutSize(400, 200);
    scroller->setScrollPosition(100);
    EXPECT_EQ(scroller->scrollPosition(), 0);
    EXPECT_FALSE(scroller->canScroll());
}

TEST_P(ScrollerDragTest, ADragMovesTheContentWithThePointerAndTheCellGetsNoClick)
{
    platform::InputInjector input(*stage, GetParam());
    // A slow drag: the pointer rests before it lifts, so nothing glides.
    input.press({200, 250});
    for (int i = 1; i <= 10; ++i) {
        rt().advanceTime(16);
        input.move({200, 250 - 15.0 * i});
    }
    EXPECT_TRUE(scroller->isDragging());
    rt().advanceTime(300);
    input.release({200, 100});
    EXPECT_EQ(scroller->scrollPosition(), 150);
    EXPECT_FALSE(scroller->isGliding());
    EXPECT_EQ(clicks, 0);

    // A tap is still a click on the cell.
    input.tap({200, 200});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(scroller->scrollPosition(), 150);
}

TEST_P(ScrollerDragTest, AQuickReleaseGlidesOnAndSlowsToRestOnTheFrameClock)
{
    platform::InputInjector input(*stage, GetParam());
    input.drag({200, 280}, {200, 80}, 10, 16);  // 200 units in 160 ms
    const double released = scroller->scrollPosition();
    EXPECT_EQ(released, 200);
    ASSERT_TRUE(scroller->isGliding());

    // The same glide the physics gives for that release.
    const platform::Glide expected(released, 20.0 / 16.0);
    std::vector<double> steps;
    double last = released;
    while (scroller->isGliding() && steps.size() < 500) {
        rt().advanceFrames(1);
        steps.push_back(scroller->scrollPosition() - last);
        last = scroller->scrollPosition();
    }
    EXPECT_FALSE(scroller->isGliding());
    EXPECT_NEAR(scroller->scrollPosition(), released + expected.distance(), 0.01);
    EXPECT_NEAR(expected.durationMs(), 500, 1);
    ASSERT_GT(steps.size(), 10u);
    // It slows down (the first step is a part of a frame: the release fell between frames).
    EXPECT_GT(steps[1], steps[steps.size() / 2]);
    EXPECT_GT(steps[steps.size() / 2], steps[steps.size() - 2]);
    for (double s : steps) EXPECT_GE(s, 0);
}

TEST_P(ScrollerDragTest, AGlideStopsAtTheEndAndAPressStopsIt)
{
    platform::InputInjector input(*stage, GetParam());
    scroller->setScrollPosition(600);
    input.drag({200, 280}, {200, 180}, 5, 10);  // fast towards the end
    ASSERT_TRUE(scroller->isGliding());
    rt().advanceTime(2000);
    EXPECT_EQ(scroller->scrollPosition(), 700);
    EXPECT_FALSE(scroller->isGliding());

    scroller->setScrollPosition(0);
    input.drag({200, 280}, {200, 80}, 10, 16);
    rt().advanceFrames(3);
    const double during = scroller->scrollPosition();
    input.press({200, 200});
    EXPECT_FALSE(scroller->isGliding());
    rt().advanceFrames(10);
    EXPECT_EQ(scroller->scrollPosition(), during);
    input.release({200, 200});
}

INSTANTIATE_TEST_SUITE_P(MouseAndFinger, ScrollerDragTest, ::testing::Values(Source::Mouse, Source::Touch),
                         [](const auto& info) { return info.param == Source::Mouse ? "Mouse" : "Finger"; });

TEST_F(ScrollerTest, TheWheelScrollsThirtyUnitsALineWithinTheContent)
{
    platform::InputInjector input(*stage, Source::Mouse);
    input.wheel({200, 100}, -3);  // one notch towards the user
    EXPECT_EQ(scroller->scrollPosition(), 90);
    input.wheel({200, 100}, 6);
    EXPECT_EQ(scroller->scrollPosition(), 0);
    // Outside the viewport the wheel does nothing to it, even over content
    // that the viewport cuts off.
    input.wheel({200, 500}, -3);
    EXPECT_EQ(scroller->scrollPosition(), 0);
}

TEST_F(ScrollerTest, TheReleaseVelocityForgetsAFingerThatRested)
{
    platform::VelocityTracker t;
    t.add(0, 0);
    t.add(50, 100);
    t.add(100, 200);
    EXPECT_DOUBLE_EQ(t.velocity(100), 2);
    EXPECT_DOUBLE_EQ(t.velocity(250), 0);
    // A release below the least velocity does not glide.
    EXPECT_EQ(platform::Glide(0, 0.01).durationMs(), 0);
    EXPECT_EQ(platform::Glide(0, -1).positionAt(1e9), platform::Glide(0, -1).distance());
    EXPECT_LT(platform::Glide(0, -1).distance(), 0);
    EXPECT_EQ(platform::Glide(0, 100).durationMs(), platform::Glide::kMaxMs);
}

TEST_F(ScrollerTest, AScrollerThatDoesNotClipLeavesItsContentToBeSeenAndPressed)
{
    scroller->setClipContent(false);
    platform::InputInjector input(*stage, Source::Mouse);
    input.tap({200, 150});
    EXPECT_EQ(clicks, 1) << "the unused clip shape lies over nothing";
    auto frame = platform::PixelBuffer::create(400, 600, false, 0xFFFFFFFF);
    frame->draw(*stage);
    EXPECT_EQ(frame->pixel(200, 150) & 0xFFFFFF, 0x3366CCu) << "nor is it drawn";
}

TEST_F(ScrollerTest, UnclippedContentShowsAndTakesPressesBeyondTheViewport)
{
    scroller->setClipContent(false);
    auto frame = platform::PixelBuffer::create(400, 600, false, 0xFFFFFFFF);
    frame->draw(*stage);
    // Inside the viewport and below it: the content, not a white viewport shape.
    EXPECT_EQ(frame->pixel(200, 150) & 0xFFFFFF, 0x3366CCu);
    EXPECT_EQ(frame->pixel(200, 450) & 0xFFFFFF, 0x3366CCu);
    platform::InputInjector input(*stage, Source::Mouse);
    input.tap({200, 150});
    input.tap({200, 450});
    EXPECT_EQ(clicks, 2);
}
