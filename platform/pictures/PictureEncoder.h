#pragma once
// Picture files from pixel buffers: JPEG with a quality (alpha does not reach
// the file: transparent parts come out on white) and PNG with alpha.
#include "platform/display/PixelBuffer.h"

#include <QByteArray>
#include <QString>

namespace platform {

class PictureEncoder {
public:
    // quality 0..100 (clamped). Empty bytes and a report on failure.
    static QByteArray jpeg(const PixelBuffer& buffer, int quality = 90);
    static QByteArray png(const PixelBuffer& buffer);
    // Writes the bytes atomically; false with a report on failure.
    static bool writeFile(const QString& path, const QByteArray& bytes);
    // The image as seen on white (for JPEG).
    static QImage onWhite(const PixelBuffer& buffer);
};

}  // namespace platform
