/*
 * Encodes an image to JPEG in memory and hands a failure back as text through the optional error
 * pointer, which stays untouched on success.
 */
#include "platform/pictures/JpegBytes.h"

#include <QBuffer>
#include <QImageWriter>
#include <algorithm>

namespace platform {

QByteArray jpegBytes(const QImage& image, int quality, QString* error)
{
    if (image.isNull()) {
        if (error) *error = QStringLiteral("empty picture");
        return {};
    }
    QByteArray bytes;
    QBuffer device(&bytes);
    device.open(QIODevice::WriteOnly);
    QImageWriter writer(&device, "jpeg");
    writer.setQuality(std::clamp(quality, 0, 100));
    if (!writer.write(image)) {
        if (error) *error = writer.errorString();
        // Not `bytes`, which may already hold part of a file.
        return {};
    }
    return bytes;
}

}  // namespace platform
