#pragma once
// A picture in real pixels that code draws into: the layer caches, snapshots,
// thumbnails, icons and cut faces.
//
// Storage is premultiplied ARGB (fast to draw into and from). Reading back
// gives un-premultiplied colour, and a fully transparent pixel reads as
// transparent white, so "0x00FFFFFF" fills stay white wherever their colour
// shows again (channel copies, encoders).
//
// `dispose()` frees the pixels at once, whoever else still holds the buffer:
// afterwards it is 0 x 0, draws nothing and ignores drawing.
#include "platform/display/ColorTransform.h"

#include <QImage>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class DisplayObject;

class PixelBuffer {
public:
    // Largest buffer the layer makes or loads: 4096 x 4096 pixels.
    static constexpr std::int64_t kMaxPixels = 4096LL * 4096LL;
    // From this size on, fill() works in parallel bands.
    static constexpr std::int64_t kParallelFillPixels = 512LL * 1024;

    enum class Channel { Red, Green, Blue, Alpha };

    // Sides are whole pixels (fractions cut). Null, with an error report,
    // when a side is below 1 or the buffer would exceed kMaxPixels.
    static std::shared_ptr<PixelBuffer> create(double width, double height, bool transparent = true,
                                               std::uint32_t fillArgb = 0xFFFFFFFF);
    // Takes a decoded picture (converted to the buffer's format).
    static std::shared_ptr<PixelBuffer> fromImage(const QImage& image);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    QSize size() const { return image_.size(); }
    bool transparent() const { return transparent_; }
    bool isDisposed() const { return image_.isNull(); }

    // Grows whenever the pixels change (bitmaps showing it redraw).
    std::uint64_t revision() const { return revision_; }

    void fill(std::uint32_t argb);
    void fillRect(const QRect& rect, std::uint32_t argb);

    // Draws `source`'s content (children with their own transforms, not the
    // source's own transform, alpha, colour transform or visibility) through
    // `matrix` and `ct`. `smoothing` smooths scaled bitmaps.
    void draw(const DisplayObject& source, const QTransform& matrix = {}, const ColorTransform& ct = {},
              bool smoothing = false);
    // The same, leaving every cached picture of the source's parts as it was:
    // for drawings at another size than the screen's (previews, thumbnails),
    // which would otherwise make the parts draw their pictures again twice.
    void drawLeavingCaches(const DisplayObject& source, const QTransform& matrix = {}, const ColorTransform& ct = {},
                           bool smoothing = false);
    void draw(const PixelBuffer& source, const QTransform& matrix = {}, const ColorTransform& ct = {},
              bool smoothing = false);

    // Copies one channel of `source` (rect) into a channel of this buffer at
    // `dest`; the other channels keep their un-premultiplied values.
    void copyChannel(const PixelBuffer& source, const QRect& sourceRect, const QPoint& dest, Channel from, Channel to);

    std::shared_ptr<PixelBuffer> clone() const;
    void dispose();

    // Un-premultiplied ARGB of one pixel (0 outside).
    std::uint32_t pixel(int x, int y) const;
    // All pixels as un-premultiplied 0xAARRGGBB, rows top to bottom.
    std::vector<std::uint32_t> pixelsArgb() const;
    // Un-premultiplied copy (transparent pixels white) for encoders and files.
    QImage toImage() const;
    // The pixels as stored (premultiplied; RGB32 when opaque). Drawing code
    // may paint into it directly and then call touch().
    const QImage& image() const { return image_; }
    QImage& mutableImage() { return image_; }
    void touch() { ++revision_; }

    PixelBuffer(QImage image, bool transparent);

private:
    void drawSource(const DisplayObject& source, const QTransform& matrix, const ColorTransform& ct, bool smoothing,
                    bool keepPictures);

    QImage image_;
    bool transparent_;
    std::uint64_t revision_ = 1;
};

using PixelBufferPtr = std::shared_ptr<PixelBuffer>;

}  // namespace platform
