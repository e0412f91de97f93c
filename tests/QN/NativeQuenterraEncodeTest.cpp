// Picture encoding: the device's in-place contract and the app's own encoders.
#include "NativeQuenterraFixture.h"

#include <QBuffer>
#include <QImageReader>

using QN::NativeQuenterra;

namespace {
// 2 x 2: rows top to bottom, one pixel half transparent (not premultiplied).
QImage fixture()
{
    // Format_ARGB32 keeps colours unmultiplied, so even the fully transparent pixel retains its
    // blue 255. A premultiplied format would turn that into 0 and break the expected bytes of the
    // device test.
    QImage image(2, 2, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 128));
    image.setPixel(1, 0, qRgba(255, 0, 0, 255));
    image.setPixel(0, 1, qRgba(0, 255, 0, 255));
    image.setPixel(1, 1, qRgba(0, 0, 255, 0));
    return image;
}

QImage decodePng(const QByteArray& bytes)
{
    QBuffer buffer;
    // The data must be set before the buffer is opened, since QBuffer ignores setData while it is
    // open.
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer, "png").read();
}
}  // namespace

TEST_F(NativeQuenterraTest, DeviceEncodingSendsArgbRowsAndCutsTheArrayToTheAnswer)
{
    runOn(Device::Android);
    // The extension works in place: it gets the arguments by reference, writes its output over the
    // start of the pixel array and returns how many bytes are valid. Here 3 of the 16 bytes are
    // overwritten and the answer 3 cuts the array to "PNG".
    ext->respond("encodeImage", [](QVariantList& args) {
        // The cast holds only because the first argument is a QByteArray inside the variant;
        // data() gives an untyped pointer to it.
        auto* buffer = static_cast<QByteArray*>(args[0].data());
        buffer->replace(0, 3, "PNG");
        return QVariant(3);
    });
    NativeQuenterra bridge;
    const auto result = bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatPng, 80);
    EXPECT_EQ(result, QByteArray("PNG"));

    // The recorded arguments still show the pixels as they were sent, although the responder has
    // overwritten its buffer.
    const QVariantList args = ext->lastArgs("encodeImage");
    ASSERT_EQ(args.size(), 5);
    // Each pixel is alpha, red, green, blue, so (10, 20, 30, 128) becomes 80 0A 14 1E. The
    // explicit length 16 is needed because the data contains zero bytes; without it the array
    // would end after 6 bytes.
    const QByteArray expectedPixels(
        "\x80\x0A\x14\x1E"
        "\xFF\xFF\x00\x00"
        "\xFF\x00\xFF\x00"
        "\x00\x00\x00\xFF",
        16);
    EXPECT_EQ(args[0].toByteArray(), expectedPixels);
    EXPECT_EQ(args.mid(1), (QVariantList{2, 2, 2, 80}));
}

TEST_F(NativeQuenterraTest, DeviceEncodingLengthAnswerRules)
{
    runOn(Device::IPhone);
    NativeQuenterra bridge;
    // An empty array and a null result mean different things: an answer that counts as 0 gives an
    // empty array, while an impossible length gives null. The limit is 2 x 2 pixels of 4 bytes, so
    // 16 is accepted and 17 is not.
    const struct {
        QVariant answer;
        std::optional<QByteArray> expected;
    } cases[] = {
        {qint64(16), QByteArray(16, '\0')},  // whole numbers of any kind are used unchanged
        {4.0, QByteArray(4, '\0')},
        {0, QByteArray()},
        {4.5, QByteArray()},  // not whole: counts as 0
        {QStringLiteral("4"), QByteArray()},
        {QVariant(), QByteArray()},
        {-1, std::nullopt},  // no array of that length: an error, logged
        {17, std::nullopt},  // longer than the array the encoder wrote into
    };
    for (const auto& c : cases) {
        ext->respond("encodeImage", [&](QVariantList& args) {
            // Zeroing the whole array makes every expected result a run of zeros, so only its
            // length can differ between rows.
            static_cast<QByteArray*>(args[0].data())->fill('\0');
            return c.answer;
        });
        EXPECT_EQ(bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatJpeg), c.expected)
            << c.answer.toString().toStdString();
    }
    // Just the rows -1 and 17 log an error; answers that count as 0 pass without a line.
    EXPECT_EQ(logLinesContaining("encodeImage failed"), 2);
}

TEST_F(NativeQuenterraTest, DeviceEncodingErrorsGiveNullAndALogLine)
{
    runOn(Device::Android);
    // The extension's failure must not leave encodeImage as an exception: the caller sees null,
    // and the error text goes to the log.
    ext->fail("encodeImage", "out of memory", 12);
    NativeQuenterra bridge;
    EXPECT_EQ(bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatPng), std::nullopt);
    EXPECT_EQ(logLinesContaining("out of memory"), 1);
}

TEST_F(NativeQuenterraTest, OffDeviceEncodingUsesTheAppsOwnEncoders)
{
    // The simulator belongs here although it counts as iOS, since native encoding is used only on
    // a real device.
    for (Device device : {Device::Linux, Device::Windows, Device::IOSSimulator}) {
        runOn(device);
        SCOPED_TRACE(deviceName(device));
        NativeQuenterra bridge;
        // 3 and 0 are not formats the app's encoders know, and the result is null, not an empty
        // array.
        EXPECT_EQ(bridge.encodeImage(fixture(), 3), std::nullopt);
        EXPECT_EQ(bridge.encodeImage(fixture(), 0), std::nullopt);

        // JPEG without a quality: quality 95 (the quantisation tables differ by quality).
        const auto jpeg = bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatJpeg);
        ASSERT_TRUE(jpeg);
        // FF D8 is the marker that opens every JPEG stream.
        EXPECT_TRUE(jpeg->startsWith("\xFF\xD8"));
        EXPECT_EQ(jpeg, bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatJpeg, 95));
        EXPECT_NE(jpeg, bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatJpeg, 94));

        // PNG keeps transparency exactly.
        const auto png = bridge.encodeImage(fixture(), NativeQuenterra::EncodeImageFormatPng);
        ASSERT_TRUE(png);
        // The reader may choose another pixel format, so the picture is converted before exact
        // pixel values are compared.
        const QImage back = decodePng(*png).convertToFormat(QImage::Format_ARGB32);
        EXPECT_EQ(back.pixel(0, 0), qRgba(10, 20, 30, 128));
        EXPECT_EQ(qAlpha(back.pixel(1, 1)), 0);
    }
    EXPECT_TRUE(ext->calls().empty());
}

// The null picture is stopped on both routes, first on Linux, which SetUp selects, then on
// Android. Each attempt logs one line, and the Android one fails before the extension is called.
TEST_F(NativeQuenterraTest, EncodingANullPictureGivesNull)
{
    NativeQuenterra bridge;
    EXPECT_EQ(bridge.encodeImage(QImage(), NativeQuenterra::EncodeImageFormatPng), std::nullopt);
    runOn(Device::Android);
    EXPECT_EQ(bridge.encodeImage(QImage(), NativeQuenterra::EncodeImageFormatPng), std::nullopt);
    EXPECT_EQ(logLinesContaining("encodeImage failed"), 2);
    EXPECT_TRUE(ext->calls().empty());
}
