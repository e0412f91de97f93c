/*
 * Checks pixel buffers by filling them, drawing display trees or other buffers into them and
 * reading single pixels back. Colours are ARGB with alpha in the top byte, and many tests start
 * from transparent white, 0x00FFFFFF, so that an untouched pixel can be told from a drawn one.
 * Sampled points lie inside the drawn areas, and a tolerance of 1 is allowed where blending may
 * round.
 */
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"

using namespace platform;

class PixelBufferTest : public FreshEnvTest {};

TEST_F(PixelBufferTest, TransparentWhiteStaysWhite)
{
    auto b = PixelBuffer::create(4, 4, true, 0x00FFFFFF);
    ASSERT_TRUE(b);
    // A premultiplied pixel loses its colour at alpha 0, so white has to come back here by some
    // rule of the buffer and not by plain conversion.
    EXPECT_EQ(b->pixel(1, 1), 0x00FFFFFFu);
    b->fill(0x80FFFFFF);
    EXPECT_TRUE(pixelNear(*b, 2, 2, 0x80FFFFFF, 0, "fill-half-white"));
    auto opaque = PixelBuffer::create(2, 2, false, 0x00123456);
    // A buffer made without transparency takes the colour but forces alpha to 0xFF.
    EXPECT_EQ(opaque->pixel(0, 0), 0xFF123456u);
}

TEST_F(PixelBufferTest, RefusesBadSizes)
{
    // Refusal is a null pointer, so callers have to check the result. A width of 0.5 holds no
    // whole pixel, and 4097 x 4096 is one column past 4096 x 4096. NaN compares false with
    // everything, so a simple "smaller than 1" test would let it through.
    EXPECT_EQ(PixelBuffer::create(0.5, 10), nullptr);
    EXPECT_EQ(PixelBuffer::create(4097, 4096), nullptr);
    EXPECT_EQ(PixelBuffer::create(std::nan(""), 3), nullptr);
    // Fractions are cut off, not rounded: 10.9 becomes 10.
    auto cut = PixelBuffer::create(10.9, 3.2);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->size(), QSize(10, 3));
}

// The edit-mode look of the layers: a container drawn with +128 on red,
// green and blue into a half-transparent white buffer.
TEST_F(PixelBufferTest, ColourOffsetsOverHalfWhite)
{
    auto buffer = PixelBuffer::create(40, 20, true, 0x80FFFFFF);
    auto scene = DisplayContainer::create();
    auto item = Shape::create();
    item->graphics().beginFill(0x204080);
    item->graphics().drawRect(0, 0, 10, 10);
    scene->addChild(item);
    item->setPosition(5, 5);
    scene->setPosition(1000, 1000);  // the source's own transform does not apply
    scene->setVisible(false);        // nor its visibility
    buffer->draw(*scene, QTransform(), ColorTransform::withOffsets(128, 128, 128));
    // Each channel gains 0x80: 0x20 becomes 0xA0, 0x40 becomes 0xC0, and 0x80 would reach 0x100
    // and is held at 0xFF. The second point lies outside the item, where the offsets must not
    // touch what the buffer already holds.
    EXPECT_TRUE(pixelNear(*buffer, 8, 8, 0xFFA0C0FF, 1, "colour-offset"));
    EXPECT_TRUE(pixelNear(*buffer, 30, 15, 0x80FFFFFF, 0, "colour-offset"));
}

TEST_F(PixelBufferTest, DrawAppliesMatrixChildrenAndHiddenChildren)
{
    auto buffer = PixelBuffer::create(20, 20, true, 0x00FFFFFF);
    auto root = DisplayContainer::create();
    auto shown = Shape::create();
    shown->graphics().beginFill(0x0000FF);
    shown->graphics().drawRect(0, 0, 2, 2);
    auto hidden = Shape::create();
    hidden->graphics().beginFill(0xFF0000);
    hidden->graphics().drawRect(0, 0, 2, 2);
    hidden->setX(4);
    hidden->setVisible(false);
    auto faded = Shape::create();
    faded->graphics().beginFill(0x000000);
    faded->graphics().drawRect(0, 0, 2, 2);
    faded->setY(4);
    faded->setAlpha(0.5);
    root->addChild(shown);
    root->addChild(hidden);
    root->addChild(faded);
    // At double scale the shown square covers (0, 0)..(4, 4), the hidden one would start at x = 8
    // and the faded one starts at y = 8. That is why the points are (3, 3), (9, 1) and (1, 9).
    buffer->draw(*root, QTransform::fromScale(2, 2));
    EXPECT_TRUE(pixelNear(*buffer, 3, 3, 0xFF0000FF, 0, "draw-children"));
    EXPECT_TRUE(pixelNear(*buffer, 9, 1, 0x00FFFFFF, 0, "draw-children"));
    EXPECT_TRUE(pixelNear(*buffer, 1, 9, 0x80000000, 1, "draw-children"));
}

TEST_F(PixelBufferTest, PressTintKeepsBlueAndAlpha)
{
    auto buffer = PixelBuffer::create(30, 10, true, 0x00FFFFFF);
    auto face = DisplayContainer::create();
    const QRgb colours[] = {0x000000, 0xFFFFFF, 0x0000FF};
    for (int i = 0; i < 3; ++i) {
        auto s = Shape::create();
        s->graphics().beginFill(colours[i]);
        s->graphics().drawRect(i * 10, 0, 10, 10);
        face->addChild(s);
    }
    // Makes face a child in the drawn tree instead of the draw source, whose own transform and
    // visibility draw() leaves out.
    auto holder = DisplayContainer::create();
    holder->addChild(face);
    face->setColorTransform(ColorTransform::withOffsets(255, 204, 0));
    buffer->draw(*holder);
    // The offsets are 0xFF, 0xCC and 0, held at 0xFF. Black becomes FFCC00, white has no room to
    // change, and blue keeps its full blue while gaining the other two, giving FFCCFF.
    EXPECT_TRUE(pixelNear(*buffer, 5, 5, 0xFFFFCC00, 0, "press-tint"));
    EXPECT_TRUE(pixelNear(*buffer, 15, 5, 0xFFFFFFFF, 0, "press-tint"));
    EXPECT_TRUE(pixelNear(*buffer, 25, 5, 0xFFFFCCFF, 0, "press-tint"));
}

TEST_F(PixelBufferTest, BlueBecomesAlpha)
{
    auto face = PixelBuffer::create(10, 10, true, 0x00FFFFFF);
    face->fillRect(QRect(0, 0, 10, 5), 0xFF336699);
    auto mask = PixelBuffer::create(10, 10, true, 0xFF000000);
    mask->fillRect(QRect(0, 0, 5, 10), 0xFF0000FF);
    // Blue is 0xFF in the mask's left half and 0 in its right half, so the left becomes opaque and
    // the right transparent, whatever alpha face had before. A pixel whose alpha drops to 0 then
    // reads as transparent white, its old 336699 gone.
    face->copyChannel(*mask, QRect(0, 0, 10, 10), QPoint(0, 0), PixelBuffer::Channel::Blue,
                      PixelBuffer::Channel::Alpha);
    EXPECT_TRUE(pixelNear(*face, 1, 1, 0xFF336699, 0, "channel-copy"));
    EXPECT_TRUE(pixelNear(*face, 8, 1, 0x00FFFFFF, 0, "channel-copy"));
    EXPECT_TRUE(pixelNear(*face, 1, 8, 0xFFFFFFFF, 0, "channel-copy"));  // transparent white stays white
}

TEST_F(PixelBufferTest, BufferIntoBufferCloneAndDispose)
{
    auto src = PixelBuffer::create(4, 4, true, 0xFF00FF00);
    auto dst = PixelBuffer::create(8, 8, true, 0x00FFFFFF);
    dst->draw(*src, QTransform::fromTranslate(4, 4));
    EXPECT_EQ(dst->pixel(5, 5), 0xFF00FF00u);
    EXPECT_EQ(dst->pixel(1, 1), 0x00FFFFFFu);

    auto copy = dst->clone();
    auto bitmap = Bitmap::create(dst);
    auto stillHeld = dst;
    // Disposing empties the one buffer that dst, stillHeld and the bitmap share, but the object
    // lives on for its holders, with width 0. The clone has pixels of its own and keeps them.
    dst->dispose();
    EXPECT_TRUE(stillHeld->isDisposed());
    EXPECT_EQ(stillHeld->width(), 0);
    EXPECT_TRUE(bitmap->getBounds(nullptr).isEmpty());
    EXPECT_EQ(copy->pixel(5, 5), 0xFF00FF00u);
    stillHeld->fill(0xFFFFFFFF);  // ignored, no crash
    auto target = PixelBuffer::create(2, 2);
    // A disposed source draws nothing, so the target keeps the opaque white it was created with.
    target->draw(*stillHeld);
    EXPECT_EQ(target->pixel(0, 0), 0xFFFFFFFFu);
}

TEST_F(PixelBufferTest, MaskLimitsDrawingAndIsNotDrawn)
{
    auto root = DisplayContainer::create();
    auto photo = Shape::create();
    photo->graphics().beginFill(0xFF0000);
    photo->graphics().drawRect(0, 0, 20, 20);
    auto outline = Shape::create();
    outline->graphics().beginFill(0xFFFFFF, 0.3);  // the shape counts, not its alpha
    outline->graphics().drawRect(0, 0, 10, 20);
    root->addChild(photo);
    root->addChild(outline);
    photo->setMask(outline);
    auto buffer = PixelBuffer::create(20, 20, true, 0x00FFFFFF);
    buffer->draw(*root);
    // Pure red shows two things: the mask's 0.3 alpha does not thin the photo, and the mask's own
    // white is not painted over it, although it is a later child of root.
    EXPECT_TRUE(pixelNear(*buffer, 5, 10, 0xFFFF0000, 0, "mask"));
    EXPECT_TRUE(pixelNear(*buffer, 15, 10, 0x00FFFFFF, 0, "mask"));
    photo->setMask(nullptr);
    buffer->fill(0x00FFFFFF);
    buffer->draw(*root);
    // This point lies outside the outline, so red here depends only on the photo being whole
    // again.
    EXPECT_TRUE(pixelNear(*buffer, 15, 10, 0xFFFF0000, 0, "unmasked"));
}
