/*
 * Turns a path into a PixelBuffer through checks ordered from cheap to costly: the file's kind and
 * byte size, then the format and dimensions, and only then the decoding. The first check that
 * fails ends the read with an error text and a null picture.
 */
#include "platform/device/PictureFileReader.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace platform::device {

PictureFileRead PictureFileReader::read(const QString& path)
{
    PictureFileRead result;
    const auto fail = [&](const QString& why) {
        result.error = QStringLiteral("Cannot read the picture %1: %2").arg(QDir::toNativeSeparators(path), why);
        return result;
    };
    const QFileInfo info(path);
    if (!info.exists()) return fail(QStringLiteral("no such file"));
    if (!info.isFile()) return fail(QStringLiteral("not a regular file"));
    if (info.size() > kMaxFileBytes)
        return fail(QStringLiteral("the file has %1 bytes, more than the %2 a picture may have")
                        .arg(info.size())
                        .arg(kMaxFileBytes));

    QImageReader reader(info.canonicalFilePath());
    reader.setDecideFormatFromContent(true);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(kAllocationLimitMb);
    const QByteArray format = reader.format();
    if (format != "jpeg" && format != "png") return fail(QStringLiteral("not a JPEG or PNG picture"));
    // size() gives the stored dimensions, before the EXIF turn. A quarter turn only swaps the
    // sides, so the limits below hold either way.
    const QSize size = reader.size();
    if (!size.isValid()) return fail(QStringLiteral("its size cannot be read"));
    // The sides are tested first. 8192 x 8192 passes that test, so its product, 67,108,864, is
    // then compared with kMaxPixels.
    if (size.width() > kMaxSide || size.height() > kMaxSide ||
        static_cast<qint64>(size.width()) * size.height() > PixelBuffer::kMaxPixels)
        return fail(QStringLiteral("%1 x %2 pixels is larger than the %3 pixels a side and %4 pixels in all "
                                   "a picture may have")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(kMaxSide)
                        .arg(PixelBuffer::kMaxPixels));
    const QImage image = reader.read();
    // A decoder stopped by the allocation limit ends here too, with a null image.
    if (image.isNull()) return fail(QStringLiteral("it cannot be decoded (%1)").arg(reader.errorString()));

    // Converted here, off the app thread, to the form the display layer keeps.
    const bool transparent = image.hasAlphaChannel();
    // RGB32 has no alpha, so it is used only for an image without an alpha channel, and the flag
    // passed on agrees with the format.
    result.picture = std::make_shared<PixelBuffer>(
        image.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32), transparent);
    return result;
}

}  // namespace platform::device
