#pragma once
// The JPEG encoding facility for stored pictures (scene thumbnails, own
// backgrounds): 32-bit ARGB pixels in, the bytes of a complete JPEG file out.
// JPEG has no alpha, so every pixel is laid over white first: transparent
// areas come out white, not black.
#include <QByteArray>
#include <QImage>
#include <cstdint>
#include <span>

namespace Code {

class JpegEncoder {
public:
    static constexpr int kComponentsRGB = 3;
    static constexpr int kColorSpaceRGB = 2;
    static constexpr int kStoredQuality = 90;

    // `argb`: width x height pixels, row by row, alpha in the top byte, not
    // premultiplied. Only 3 components in colour space RGB (2) are known;
    // anything else, or too few pixels, is logged and gives empty bytes.
    QByteArray encode(std::span<const std::uint32_t> argb, int width, int height, int components = kComponentsRGB,
                      int colorSpace = kColorSpaceRGB, int quality = kStoredQuality) const;
    // The same for a picture in any format.
    QByteArray encode(const QImage& image, int quality = kStoredQuality) const;

    // The picture laid over opaque white, as RGB32.
    static QImage flattenOverWhite(const QImage& image);
};

}  // namespace Code
