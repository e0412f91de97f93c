// The custom puppet's icon: the two passes and their whole-pixel sizes, the
// transparent ground, hidden parts left out.
#include "Components/PuppetCtrlFilesIcon.h"
#include "TestEnv.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

using Components::PuppetCtrlFiles::renderIcon;

namespace {

class PuppetCtrlFilesIconTest : public FreshEnvTest {};

// A clip whose drawing fills `w` x `h` from (left, top) in red.
std::shared_ptr<platform::DisplayContainer> clipOf(double left, double top, double w, double h)
{
    auto clip = platform::DisplayContainer::create();
    auto body = platform::Shape::create();
    body->graphics().beginFill(0xFF0000);
    body->graphics().drawRect(left, top, w, h);
    body->graphics().endFill();
    clip->addChild(body);
    return clip;
}

TEST_F(PuppetCtrlFilesIconTest, TheIconFitsTwoHundredPixelsAfterAFirstPassOfFourHundred)
{
    struct Case {
        double w, h;
        QSize first, icon;
    } cases[] = {
        {200, 800, {100, 400}, {50, 200}},
        {1000, 500, {400, 200}, {200, 100}},
        {150, 120, {150, 120}, {150, 120}},    // one pass, never enlarged
        {300, 250.7, {300, 250}, {200, 166}},  // fractions cut in both passes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(Components::PuppetCtrlFiles::fitInto(c.w, c.h, 400), c.first);
        auto clip = clipOf(-c.w / 2, -c.h, c.w, c.h);
        const auto icon = renderIcon(*clip, clip->getBounds(clip.get()));
        ASSERT_NE(icon, nullptr);
        EXPECT_EQ(icon->size(), c.icon);
    }
}

TEST_F(PuppetCtrlFilesIconTest, TheClipIsDrawnFromItsBoundsCornerOnATransparentGround)
{
    auto clip = clipOf(-100, -800, 200, 800);
    // A hidden part widens the bounds to 400 x 800 but is not drawn.
    auto hidden = platform::Shape::create();
    hidden->graphics().beginFill(0x0000FF);
    hidden->graphics().drawRect(100, -800, 200, 800);
    hidden->graphics().endFill();
    hidden->setVisible(false);
    clip->addChild(hidden);

    const QRectF bounds = clip->getBounds(clip.get());
    ASSERT_EQ(bounds.size(), QSizeF(400, 800));
    const auto icon = renderIcon(*clip, bounds);
    ASSERT_EQ(icon->size(), QSize(100, 200));
    EXPECT_EQ(icon->pixel(25, 100), 0xFFFF0000u) << "the drawing, from the bounds' left edge";
    EXPECT_EQ(icon->pixel(75, 100), 0x00FFFFFFu) << "the hidden part's place stays transparent";
}

TEST_F(PuppetCtrlFilesIconTest, AClipThatDrawsNothingHasNoIcon)
{
    auto empty = platform::DisplayContainer::create();
    EXPECT_THROW(renderIcon(*empty, empty->getBounds(empty.get())), platform::Error);
}

}  // namespace
