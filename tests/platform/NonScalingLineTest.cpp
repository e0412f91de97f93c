// Lines drawn with `nonScaling` keep their width in pixels at any scale of
// the node or its parents (the face outline's lines and its handles' rims
// rely on it); ordinary lines scale with the drawing.
#include "TestEnv.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"
#include "platform/display/Shape.h"

namespace {

// Rows of column x whose pixel is mostly covered.
int inkedRows(const platform::PixelBuffer& b, int x)
{
    int n = 0;
    for (int y = 0; y < b.height(); ++y) n += (b.pixel(x, y) >> 24) >= 128 ? 1 : 0;
    return n;
}

struct LineCase {
    double parentScale, ownScale;
    bool nonScaling;
    int expectedRows;
};

class LineWidth : public FreshEnvTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineWidth, InPixelsOnlyWhenNonScaling)
{
    const LineCase& c = GetParam();
    // Drawn as a draw source, `root` leaves its own transform out: the scales under test sit below it.
    auto root = platform::DisplayContainer::create();
    auto parent = platform::DisplayContainer::create();
    root->addChild(parent);
    auto line = platform::Shape::create();
    line->graphics().lineStyle(2, 0x000000, 1, c.nonScaling);
    // A horizontal line through the middle of a pixel row pair at every scale.
    line->graphics().moveTo(0, 0);
    line->graphics().lineTo(400, 0);
    line->setScale(c.ownScale);
    line->setY(100 / c.parentScale);
    parent->setScale(c.parentScale);
    parent->addChild(line);
    auto target = platform::PixelBuffer::create(100, 200, true, 0x00FFFFFF);
    target->draw(*root);
    EXPECT_EQ(inkedRows(*target, 50), c.expectedRows);
}

INSTANTIATE_TEST_SUITE_P(Scales, LineWidth,
                         ::testing::Values(LineCase{1, 1, true, 2}, LineCase{4, 1, true, 2}, LineCase{1, 0.25, true, 2},
                                           LineCase{2, 3, true, 2}, LineCase{1, 1, false, 2}, LineCase{4, 1, false, 8},
                                           LineCase{2, 3, false, 12}),
                         [](const auto& info) {
                             const LineCase& c = info.param;
                             return std::string(c.nonScaling ? "nonScaling" : "scaling") + "_x" +
                                    std::to_string(int(c.parentScale * c.ownScale * 100));
                         });

TEST_F(FreshEnvTest, NonScalingLineBoundsWidenByHalfTheLineInPixels)
{
    auto parent = platform::DisplayContainer::create();
    auto line = platform::Shape::create();
    line->graphics().lineStyle(2, 0x000000, 1, true);
    line->graphics().moveTo(0, 0);
    line->graphics().lineTo(10, 0);
    parent->addChild(line);
    parent->setScale(5);
    const QRectF r = line->getBounds(nullptr);
    EXPECT_DOUBLE_EQ(r.height(), 2);
    EXPECT_DOUBLE_EQ(r.width(), 52);
}

}  // namespace
