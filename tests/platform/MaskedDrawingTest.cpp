// A masked node draws only inside its mask, wherever the mask lies: under
// other transforms than the node's, smaller than it, partly off it, or
// nowhere on it. The off-screen layer covers only where both draw.
#include "PixelCheck.h"
#include "TestEnv.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

using namespace platform;

namespace {

struct MaskedScene {
    DisplayContainerPtr root = DisplayContainer::create();
    DisplayContainerPtr placed = DisplayContainer::create();
    std::shared_ptr<Shape> photo = Shape::create();
    DisplayContainerPtr maskHolder = DisplayContainer::create();
    std::shared_ptr<Shape> mask = Shape::create();

    MaskedScene()
    {
        photo->graphics().beginFill(0x2266CC);
        photo->graphics().drawRect(0, 0, 100, 100);
        placed->setPosition(10, 20);
        placed->setScale(2);  // the photo covers (10, 20)..(210, 220)
        placed->addChild(photo);
        root->addChild(placed);
        mask->graphics().beginFill(0xFFFFFF);
        mask->graphics().drawCircle(0, 0, 20);
        maskHolder->addChild(mask);
        root->addChild(maskHolder);
        photo->setMask(mask);
    }
    PixelBufferPtr draw(const QTransform& m = {}) const
    {
        auto b = PixelBuffer::create(260, 260, true, 0x00FFFFFF);
        b->draw(*root, m);
        return b;
    }
};

TEST_F(FreshEnvTest, MaskedNodeShowsOnlyInsideAMaskThatIsSmallerAndElsewhereTransformed)
{
    MaskedScene s;
    s.maskHolder->setPosition(100, 110);
    s.maskHolder->setScale(1.5);  // a disc of radius 30 round (100, 110)
    const auto b = s.draw();
    EXPECT_TRUE(pixelNear(*b, 100, 110, 0xFF2266CC, 0, "masked-small"));
    EXPECT_TRUE(pixelNear(*b, 100, 82, 0xFF2266CC, 0, "masked-small"));
    EXPECT_TRUE(pixelNear(*b, 100, 143, 0x00FFFFFF, 0, "masked-small"));
    EXPECT_TRUE(pixelNear(*b, 20, 30, 0x00FFFFFF, 0, "masked-small"));
    EXPECT_TRUE(pixelNear(*b, 200, 210, 0x00FFFFFF, 0, "masked-small"));
    // Drawn through a matrix, mask and node move together.
    const auto half = s.draw(QTransform::fromScale(0.5, 0.5) * QTransform::fromTranslate(30, 0));
    EXPECT_TRUE(pixelNear(*half, 80, 55, 0xFF2266CC, 0, "masked-matrix"));
    EXPECT_TRUE(pixelNear(*half, 80, 42, 0xFF2266CC, 0, "masked-matrix"));
    EXPECT_TRUE(pixelNear(*half, 80, 73, 0x00FFFFFF, 0, "masked-matrix"));
    EXPECT_TRUE(pixelNear(*half, 50, 55, 0x00FFFFFF, 0, "masked-matrix"));
}

TEST_F(FreshEnvTest, MaskPartlyOffTheNodeCutsBothAndMaskOffItDrawsNothing)
{
    MaskedScene s;
    s.maskHolder->setPosition(210, 120);  // half of the disc beyond the photo's right edge
    auto b = s.draw();
    EXPECT_TRUE(pixelNear(*b, 200, 120, 0xFF2266CC, 0, "masked-edge"));
    EXPECT_TRUE(pixelNear(*b, 220, 120, 0x00FFFFFF, 0, "masked-edge"));

    s.maskHolder->setPosition(245, 245);  // wholly beside the photo
    b = s.draw();
    for (std::uint32_t p : b->pixelsArgb()) ASSERT_EQ(p, 0x00FFFFFFu);
}

}  // namespace
