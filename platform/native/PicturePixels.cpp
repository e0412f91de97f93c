/*
 * Converts between QImage and plain ARGB byte buffers, and encodes images to JPEG or PNG in
 * memory. Both conversions go through Format_ARGB32 and name each channel, so the byte order does
 * not depend on the processor. Wrong sizes and encoder failures throw Error; a null picture throws
 * when encoded but gives empty bytes in argbBytes.
 */
#include "platform/native/PicturePixels.h"

#include "platform/Diagnostics.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

namespace platform::native {

QByteArray argbBytes(const QImage& image)
{
    if (image.isNull()) return {};
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    const int w = argb.width(), h = argb.height();
    // Widened before multiplying, so a large picture does not overflow int. The loops write each
    // byte, so the buffer needs no initial fill.
    QByteArray bytes(qsizetype(w) * h * 4, Qt::Uninitialized);
    auto* out = reinterpret_cast<uchar*>(bytes.data());
    for (int y = 0; y < h; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            const QRgb p = line[x];
            *out++ = uchar(qAlpha(p));
            *out++ = uchar(qRed(p));
            *out++ = uchar(qGreen(p));
            *out++ = uchar(qBlue(p));
        }
    }
    return bytes;
}

QImage imageFromArgbBytes(const QByteArray& bytes, int width, int height)
{
    // Only too few bytes fail; extra ones are ignored. A 2 x 3 picture needs 24 bytes, so 23 throw
    // and 30 pass.
    if (width <= 0 || height <= 0 || bytes.size() < qsizetype(width) * height * 4)
        throw Error(QStringLiteral("A picture of %1 x %2 pixels needs %3 bytes, %4 given")
                        .arg(width)
                        .arg(height)
                        .arg(qsizetype(std::max(width, 0)) * std::max(height, 0) * 4)
                        .arg(bytes.size()),
                    QStringLiteral("imageFromArgbBytes"));
    QImage image(width, height, QImage::Format_ARGB32);
    const auto* in = reinterpret_cast<const uchar*>(bytes.constData());
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        // Alpha comes first in the bytes but last in qRgba: 80 FF 00 00 becomes red at about half
        // opacity.
        for (int x = 0; x < width; ++x, in += 4) line[x] = qRgba(in[1], in[2], in[3], in[0]);
    }
    return image;
}

QByteArray encodePicture(const QImage& image, PictureFormat format, int quality)
{
    const char* kind = format == PictureFormat::Png ? "png" : "jpeg";
    if (image.isNull())
        throw Error(QStringLiteral("No picture to encode as %1").arg(QLatin1String(kind)),
                    QStringLiteral("encodePicture"));
    QByteArray file;
    QBuffer buffer(&file);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, kind);
    if (format == PictureFormat::Jpeg) {
        // Qt takes -1 as its default quality; the clamp makes it 0 instead.
        writer.setQuality(std::clamp(quality, 0, 100));
        // Alpha does not reach a JPEG file.
        if (!writer.write(image.convertToFormat(QImage::Format_RGB32)))
            throw Error(QStringLiteral("JPEG encoding failed: %1").arg(writer.errorString()),
                        QStringLiteral("encodePicture"));
    } else if (!writer.write(image.convertToFormat(QImage::Format_ARGB32))) {
        throw Error(QStringLiteral("PNG encoding failed: %1").arg(writer.errorString()),
                    QStringLiteral("encodePicture"));
    }
    return file;
}

}  // namespace platform::native
