// The one-pass paling of whole layers over a ground (edit mode's lower layer)
// must give what painting each tinted layer over the ground gives.
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/ImageOps.h"
#include "platform/display/Shape.h"

#include <QPainter>

using namespace platform;

namespace {

// Soft-edged, half-transparent and opaque content of various colours.
QImage layerOf(QRgb a, QRgb b, double shift)
{
    // The shift moves the disc and the rounded box to the right and the line's end to the left.
    // Two layers with different shifts therefore overlap only in part, which gives pixels covered
    // by both, by one and by none.
    auto s = Shape::create();
    s->graphics().beginFill(a, 0.6);
    s->graphics().drawCircle(80 + shift, 90, 55);
    s->graphics().beginFill(b);
    s->graphics().drawRoundRect(30 + shift, 120, 150, 70, 24);
    s->graphics().lineStyle(3.5, 0x101010);
    s->graphics().moveTo(10, 10);
    s->graphics().lineTo(190 - shift, 230);
    auto holder = DisplayContainer::create();
    holder->addChild(s);
    auto buffer = PixelBuffer::create(200, 240, true, 0x00FFFFFF);
    buffer->draw(*holder, QTransform(), {}, true);
    return buffer->image();
}

// Gives the largest gap in any of the four 8-bit channels, alpha included. The loops run over the
// size of a, so b must be at least as large. The casts to int keep a difference signed; unsigned
// values would wrap round.
int worstDifference(const QImage& a, const QImage& b)
{
    int worst = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            for (int shift : {0, 8, 16, 24})
                worst = std::max(worst,
                                 std::abs(int((a.pixel(x, y) >> shift) & 0xFF) - int((b.pixel(x, y) >> shift) & 0xFF)));
    return worst;
}

class ComposeTintedLayersTest : public FreshEnvTest {};

}  // namespace

TEST_F(ComposeTintedLayersTest, OnePassEqualsPaintingEachTintedLayerOverTheGround)
{
    const QImage lower = layerOf(0xE03020, 0x20A050, 0), upper = layerOf(0x2040E0, 0xF0F0F0, 35);
    // The images hold premultiplied pixels and fill writes the number as it is, so the veil is
    // premultiplied first: white at alpha 0x80 becomes 0x80808080.
    const QRgb veil = qPremultiply(0x80FFFFFF);
    struct Case {
        const char* name;
        ColorTransform ct;
    } cases[] = {
        {"paled", ColorTransform::withOffsets(128, 128, 128)},
        {"as it is", ColorTransform{}},
        {"darkened and faded",
         [] {
             // Colour is halved and opacity cut to 0.7, so a red of 0xE0 goes to 0x70 before the
             // fading.
             ColorTransform t;
             t.redMultiplier = t.greenMultiplier = 0.5;
             t.alphaMultiplier = 0.7;
             return t;
         }()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage expected(lower.size(), QImage::Format_ARGB32_Premultiplied);
        expected.fill(veil);
        {
            // The inner block ends the painter before the picture is read.
            QPainter p(&expected);
            p.drawImage(0, 0, tintedImage(lower, c.ct));
            p.drawImage(0, 0, tintedImage(upper, c.ct));
        }
        // This image starts with undefined content, so the call below has to write each pixel
        // itself, ground included.
        QImage got(lower.size(), QImage::Format_ARGB32_Premultiplied);
        // The null between the two layers stands for an absent layer and must be skipped. The
        // order is from bottom to top, as in the painter's calls above.
        composeTintedLayers(got, veil, {&lower, nullptr, &upper}, c.ct);
        // One step of difference is allowed because the two ways round at different points.
        const int d = worstDifference(got, expected);
        if (d > 1) {
            savePictureForInspection(got, QStringLiteral("tinted-%1").arg(c.name));
            savePictureForInspection(expected, QStringLiteral("tinted-%1-expected").arg(c.name));
        }
        EXPECT_LE(d, 1);
        // No layer touches this pixel. Even the paling, which adds 128 to the colours, must not
        // tint a fully transparent pixel.
        EXPECT_EQ(got.pixel(199, 0), veil) << "the ground shows where no layer draws";
    }
}

// Laying one picture over another in bands gives what the raster engine's
// source-over draw of it gives, over transparent and over drawn pixels; a
// picture of another size leaves the target as it was.
TEST_F(ComposeTintedLayersTest, LayingAPictureOverAnotherEqualsDrawingItThere)
{
    const QImage upper = layerOf(0x2040E0, 0xF0F0F0, 35);
    for (const QImage& ground : {layerOf(0xE03020, 0x20A050, 0), clearImage(upper.size())}) {
        // A deep copy for each result keeps the painter and layOver from working on the same
        // pixels.
        QImage expected = ground.copy();
        {
            QPainter p(&expected);
            p.drawImage(0, 0, upper);
        }
        QImage got = ground.copy();
        layOver(got, upper);
        EXPECT_LE(worstDifference(got, expected), 1);
    }
    QImage untouched = layerOf(0xE03020, 0x20A050, 0);
    // The piece is 100 x 100 against a target of 200 x 240. A call that laid it down in part would
    // show against the freshly drawn layer below.
    layOver(untouched, upper.copy(0, 0, 100, 100));
    EXPECT_EQ(untouched, layerOf(0xE03020, 0x20A050, 0));
}
