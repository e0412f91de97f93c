#pragma once
// Pictures as the native extensions pass them: 4 bytes per pixel in the order
// alpha, red, green, blue, not premultiplied, rows from top to bottom, pixels
// from left to right; and encoding a picture into a JPEG or PNG file.
#include <QByteArray>
#include <QImage>

namespace platform::native {

enum class PictureFormat { Jpeg, Png };

// The picture's pixels in that layout (empty for a null picture).
QByteArray argbBytes(const QImage& image);
// The picture held by `bytes`; throws platform::Error when the sizes disagree.
QImage imageFromArgbBytes(const QByteArray& bytes, int width, int height);

// The bytes of a complete file. JPEG drops alpha (quality 0 to 100); PNG keeps
// it. Throws platform::Error when the picture is null or the encoder fails.
QByteArray encodePicture(const QImage& image, PictureFormat format, int quality);

}  // namespace platform::native
