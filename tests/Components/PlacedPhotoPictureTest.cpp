// The placed photo's screen picture shows what the photo layer shows, at the
// screen's resolution, transparent where the photo does not reach.
#include "Components/PlacedPhotoPicture.h"
#include "TestEnv.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace {

TEST_F(FreshEnvTest, PlacedPhotoPictureShowsThePhotoLayerAsItIsOnScreen)
{
    // A striped 300 x 200 photo, turned and scaled in its holder, half off the box.
    auto pixels = platform::PixelBuffer::create(300, 200, false, 0xFF204080);
    for (int x = 0; x < 300; x += 40) pixels->fillRect(QRect(x, 0, 20, 200), 0xFFE0C040);
    auto photo = platform::Bitmap::create(pixels, true);
    photo->setPosition(-150, -100);
    auto holder = platform::DisplayContainer::create();
    holder->addChild(photo);
    holder->setPosition(120, 90);
    holder->setRotation(17);
    holder->setScale(0.7);
    auto layer = platform::DisplayContainer::create();
    layer->addChild(holder);
    auto screen = platform::DisplayContainer::create();
    screen->addChild(layer);
    const double ppu = 4.0 / 3;  // a 320-dpi screen
    const QSizeF box(240, 260);

    const auto picture = Components::drawPlacedPhoto(*layer, box, ppu);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->size(), QSize(320, 346));

    // The layer drawn directly at screen scale, and the picture shown in its
    // place instead of the holder: the same pixels.
    auto direct = platform::PixelBuffer::create(320, 346, true, 0x00FFFFFF);
    direct->draw(*screen, QTransform::fromScale(ppu, ppu), {}, true);
    holder->setVisible(false);
    auto shown = platform::Bitmap::create(picture, true);
    shown->setScale(1 / ppu);
    layer->addChild(shown);
    auto viaPicture = platform::PixelBuffer::create(320, 346, true, 0x00FFFFFF);
    viaPicture->draw(*screen, QTransform::fromScale(ppu, ppu), {}, true);
    int worst = 0;
    for (int y = 0; y < 346; ++y)
        for (int x = 0; x < 320; ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst, std::abs(int((direct->pixel(x, y) >> shift) & 0xFF) -
                                                 int((viaPicture->pixel(x, y) >> shift) & 0xFF)));
    EXPECT_LE(worst, 1);
    // Where the turned photo does not reach, the picture is clear.
    EXPECT_EQ(picture->pixel(319, 345) >> 24, 0u);
    EXPECT_EQ(picture->pixel(int(120 * ppu), int(90 * ppu)) >> 24, 255u);
}

TEST_F(FreshEnvTest, PlacedPhotoPictureOfNoSizeIsNull)
{
    auto layer = platform::DisplayContainer::create();
    EXPECT_FALSE(Components::drawPlacedPhoto(*layer, QSizeF(0, 100), 1));
    EXPECT_FALSE(Components::drawPlacedPhoto(*layer, QSizeF(100, 100), std::nan("")));
}

}  // namespace
