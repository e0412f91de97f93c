/*
 * Checks the encoder that turns 32-bit pixels or a QImage into JPEG bytes. Because JPEG has no
 * alpha channel, pictures are first laid over white. The tests decode the result again and compare
 * colours within a tolerance, as the format is lossy. Unusable input must give an empty array and
 * one log line.
 */
#include "Code/Core.h"
#include "Code/JpegEncoder.h"
#include "QN/Util/QNLog.h"

#include <gtest/gtest.h>
#include <QImage>
#include <vector>

using Code::JpegEncoder;

namespace {
QImage decode(const QByteArray& bytes)
{
    // Bytes that cannot be decoded leave the image null, and the size check in the calling test
    // then catches it.
    QImage img;
    img.loadFromData(bytes, "JPEG");
    return img;
}

void expectNear(QRgb got, QRgb want, int tolerance = 12)
{
    EXPECT_NEAR(qRed(got), qRed(want), tolerance);
    EXPECT_NEAR(qGreen(got), qGreen(want), tolerance);
    EXPECT_NEAR(qBlue(got), qBlue(want), tolerance);
}
}  // namespace

TEST(JpegEncoder, TransparentPixelsComeOutWhiteAndOpaqueOnesKeepTheirColour)
{
    // 16 x 16 blocks so the encoder's colour subsampling keeps them apart.
    const int w = 32, h = 16;
    std::vector<std::uint32_t> argb(w * h);
    // Pixels are row by row, each 0xAARRGGBB. The left half is black with zero alpha, so an
    // encoder that merely dropped the alpha would show black there instead of white.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) argb[y * w + x] = x < 16 ? 0x00000000u : 0xFF2040C0u;
    const QByteArray bytes = Code::Core::JpegEncoder().encode(argb, w, h);
    ASSERT_GE(bytes.size(), 4);
    // A JPEG stream begins with the bytes FF D8. The casts matter where char is signed, since 0xFF
    // would otherwise compare as -1.
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    const QImage img = decode(bytes);
    ASSERT_EQ(img.size(), QSize(w, h));
    // Both samples lie in the middle of their block, away from the colour edge at x = 16, where
    // compression blurs most.
    expectNear(img.pixel(8, 8), qRgb(255, 255, 255));
    expectNear(img.pixel(24, 8), qRgb(0x20, 0x40, 0xC0));
}

// Black at alpha 128 leaves 255 - 128 = 127 of the white in each channel. The straight format must
// hit this exactly, while the premultiplied one may differ by 1 through rounding.
TEST(JpegEncoder, HalfTransparentIsLaidOverWhite)
{
    QImage img(16, 16, QImage::Format_ARGB32);
    img.fill(qRgba(0, 0, 0, 128));
    const QImage flat = JpegEncoder::flattenOverWhite(img);
    EXPECT_EQ(flat.format(), QImage::Format_RGB32);
    EXPECT_EQ(flat.pixel(3, 3), qRgb(127, 127, 127));
    // A premultiplied picture gives the same result.
    expectNear(JpegEncoder::flattenOverWhite(img.convertToFormat(QImage::Format_ARGB32_Premultiplied)).pixel(3, 3),
               qRgb(127, 127, 127), 1);
}

TEST(JpegEncoder, BadInputIsLoggedAndGivesNoBytes)
{
    QStringList log;
    QN::QNLog::setOutputSink([&](const QString& l) { log << l; });
    // Three pixels are one short of 2 x 2 but exactly fill 3 x 1. The last call succeeds with the
    // same data, so the refusals come from the arguments and not from the pixels.
    const std::vector<std::uint32_t> three(3, 0xFFFFFFFFu);
    const JpegEncoder& enc = Code::Core::JpegEncoder();
    EXPECT_TRUE(enc.encode(three, 2, 2).isEmpty());  // too few pixels
    EXPECT_TRUE(enc.encode(three, 0, 3).isEmpty());
    EXPECT_TRUE(enc.encode(three, 3, 1, 4).isEmpty());     // four components
    EXPECT_TRUE(enc.encode(three, 3, 1, 3, 1).isEmpty());  // not RGB
    EXPECT_TRUE(enc.encode(QImage()).isEmpty());
    QN::QNLog::setOutputSink({});
    EXPECT_EQ(log.size(), 5);
    EXPECT_FALSE(enc.encode(three, 3, 1).isEmpty());
}

TEST(JpegEncoder, TheFacilityIsKeptForTheRun) { EXPECT_EQ(&Code::Core::JpegEncoder(), &Code::Core::JpegEncoder()); }

TEST(JpegEncoder, LowerQualityGivesFewerBytes)
{
    // The blue channel, x * y cut to 8 bits, varies sharply from pixel to pixel. Such detail is
    // what a lower quality discards, so the sizes differ clearly.
    QImage img(64, 64, QImage::Format_RGB32);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) img.setPixel(x, y, qRgb(x * 4, y * 4, (x * y) & 0xFF));
    const JpegEncoder& enc = Code::Core::JpegEncoder();
    EXPECT_LT(enc.encode(img, 20).size(), enc.encode(img).size());
}
