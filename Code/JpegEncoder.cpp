/*
 * Turns pixels into the bytes of a JPEG. The span overload checks its arguments and copies the
 * rows into a QImage, then hands over to the QImage overload, so flattening, encoding and the
 * logging of encoder errors happen in one place. Failures found here are logged and come back as
 * empty bytes, which is what a caller has to test for.
 */
#include "Code/JpegEncoder.h"

#include "QN/Util/QNLog.h"
#include "platform/pictures/JpegBytes.h"

#include <algorithm>

namespace Code {
namespace {

void logFailure(const QString& what)
{
    QN::QNLog::Log(QStringLiteral("JPEG encoding failed: ") + what, QN::QNLog::ERRORE, QStringLiteral("Core"));
}

// One channel of an un-premultiplied pixel over white, rounded.
inline std::uint32_t overWhite(std::uint32_t channel, std::uint32_t alpha)
{
    // Adding 127 rounds to the nearest value: channel 0 at alpha 128 gives (0 + 32385 + 127) / 255
    // = 127. Alpha 255 returns the channel unchanged and alpha 0 gives 255.
    return (channel * alpha + 255u * (255u - alpha) + 127u) / 255u;
}

}  // namespace

QImage JpegEncoder::flattenOverWhite(const QImage& image)
{
    // overWhite multiplies by alpha itself, so the channels must be un-premultiplied, as ARGB32
    // holds them; a premultiplied source would otherwise be darkened twice.
    const QImage src = image.convertToFormat(QImage::Format_ARGB32);
    QImage out(src.size(), QImage::Format_RGB32);
    for (int y = 0; y < src.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        auto* dst = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < src.width(); ++x) {
            const QRgb p = in[x];
            const std::uint32_t a = static_cast<std::uint32_t>(qAlpha(p));
            dst[x] = qRgb(static_cast<int>(overWhite(static_cast<std::uint32_t>(qRed(p)), a)),
                          static_cast<int>(overWhite(static_cast<std::uint32_t>(qGreen(p)), a)),
                          static_cast<int>(overWhite(static_cast<std::uint32_t>(qBlue(p)), a)));
        }
    }
    return out;
}

QByteArray JpegEncoder::encode(std::span<const std::uint32_t> argb, int width, int height, int components,
                               int colorSpace, int quality) const
{
    if (components != kComponentsRGB || colorSpace != kColorSpaceRGB) {
        logFailure(QStringLiteral("only 3 components in colour space RGB are supported (got %1, %2)")
                       .arg(components)
                       .arg(colorSpace));
        return {};
    }
    // The signs are tested first because a negative int cast to std::size_t becomes huge. Surplus
    // pixels are accepted and ignored.
    if (width <= 0 || height <= 0 || argb.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        logFailure(QStringLiteral("%1 pixels do not fill %2 x %3").arg(argb.size()).arg(width).arg(height));
        return {};
    }
    QImage image(width, height, QImage::Format_ARGB32);
    // Source rows are packed without padding: at width 4, row 2 starts at element 8.
    for (int y = 0; y < height; ++y)
        std::copy_n(argb.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width), width,
                    reinterpret_cast<QRgb*>(image.scanLine(y)));
    return encode(image, quality);
}

QByteArray JpegEncoder::encode(const QImage& image, int quality) const
{
    if (image.isNull()) {
        logFailure(QStringLiteral("empty picture"));
        return {};
    }
    QString error;
    QByteArray bytes = platform::jpegBytes(flattenOverWhite(image), quality, &error);
    if (bytes.isEmpty()) logFailure(error);
    return bytes;
}

}  // namespace Code
