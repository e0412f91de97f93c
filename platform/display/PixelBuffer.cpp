/*
 * Keeps a picture in one of two 32-bit formats, premultiplied ARGB or opaque RGB32, chosen by
 * transparent_, and converts between that storage and the plain ARGB values callers pass and read.
 * Writes store premultiplied colour, or force the top byte to 0xFF in an opaque buffer, and then
 * call touch so that the revision grows. Single-pixel reads go through pixel(), on which
 * pixelsArgb and toImage are built. A disposed buffer holds a null image, which the drawing and
 * filling methods test for before they touch pixels.
 */
#include "platform/display/PixelBuffer.h"

#include "platform/Diagnostics.h"
#include "platform/Parallel.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/ImageOps.h"
#include "platform/display/Renderer.h"

#include <QPainter>
#include <cmath>

namespace platform {

namespace {
int channelOf(QRgb c, PixelBuffer::Channel ch)
{
    switch (ch) {
    case PixelBuffer::Channel::Red: return qRed(c);
    case PixelBuffer::Channel::Green: return qGreen(c);
    case PixelBuffer::Channel::Blue: return qBlue(c);
    case PixelBuffer::Channel::Alpha: return qAlpha(c);
    }
    return 0;
}

// Expects un-premultiplied colour: replacing the alpha of a premultiplied value would leave colour
// channels that no longer fit it.
QRgb withChannel(QRgb c, PixelBuffer::Channel ch, int v)
{
    switch (ch) {
    case PixelBuffer::Channel::Red: return qRgba(v, qGreen(c), qBlue(c), qAlpha(c));
    case PixelBuffer::Channel::Green: return qRgba(qRed(c), v, qBlue(c), qAlpha(c));
    case PixelBuffer::Channel::Blue: return qRgba(qRed(c), qGreen(c), v, qAlpha(c));
    case PixelBuffer::Channel::Alpha: return qRgba(qRed(c), qGreen(c), qBlue(c), v);
    }
    return c;
}

bool sizeAllowed(double w, double h, const char* what)
{
    // Negated comparisons, so NaN is refused too.
    if (!(w >= 1) || !(h >= 1)) {
        reportError(QStringLiteral("%1: size %2 x %3 is below one pixel").arg(what).arg(w).arg(h));
        return false;
    }
    // Multiplied as doubles, so huge sides cannot overflow before the test. 4096.9 x 4096 is cut
    // to exactly the limit and passes; 4097 x 4096 does not. Passing also means that both sides
    // fit an int, which the casts in create rely on.
    if (std::floor(w) * std::floor(h) > static_cast<double>(PixelBuffer::kMaxPixels)) {
        reportError(QStringLiteral("%1: %2 x %3 pixels exceed the limit of %4 pixels")
                        .arg(what)
                        .arg(std::floor(w))
                        .arg(std::floor(h))
                        .arg(PixelBuffer::kMaxPixels));
        return false;
    }
    return true;
}
}  // namespace

// Takes the image as it is, without conversion: the format must be premultiplied ARGB when
// transparent is true and RGB32 otherwise, as create, fromImage and clone arrange.
PixelBuffer::PixelBuffer(QImage image, bool transparent) : image_(std::move(image)), transparent_(transparent) {}

std::shared_ptr<PixelBuffer> PixelBuffer::create(double width, double height, bool transparent, std::uint32_t fillArgb)
{
    if (!sizeAllowed(width, height, "Pixel buffer")) return nullptr;
    QImage img(static_cast<int>(width), static_cast<int>(height),
               transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (img.isNull()) {
        reportError(QStringLiteral("Pixel buffer: out of memory for %1 x %2").arg(width).arg(height));
        return nullptr;
    }
    auto buffer = std::make_shared<PixelBuffer>(std::move(img), transparent);
    // QImage leaves new pixels uninitialised, so they must be filled before the buffer is handed
    // out.
    buffer->fill(fillArgb);
    return buffer;
}

std::shared_ptr<PixelBuffer> PixelBuffer::fromImage(const QImage& image)
{
    // A null picture is turned away silently; one with a forbidden size is reported by
    // sizeAllowed.
    if (image.isNull() || !sizeAllowed(image.width(), image.height(), "Picture")) return nullptr;
    const bool transparent = image.hasAlphaChannel();
    return std::make_shared<PixelBuffer>(
        image.convertToFormat(transparent ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32), transparent);
}

void PixelBuffer::fill(std::uint32_t argb)
{
    if (isDisposed()) return;
    // Converts to the stored form: 0x80FF0000 becomes 0x80800000 in a transparent buffer, while
    // 0x00FFFFFF becomes opaque white in an opaque one.
    const QRgb v = transparent_ ? qPremultiply(argb) : (argb | 0xFF000000u);
    if (std::int64_t(width()) * height() < kParallelFillPixels) {
        image_.fill(v);
    } else {
        // A screen-sized layer is cleared in bands on the worker threads.
        uchar* const bits = image_.bits();  // detached here, on the calling thread
        const qsizetype stride = image_.bytesPerLine();
        const int w = width(), h = height(), rows = 64;
        // Rounded up to take in a partial band: 600 rows make 10 bands, the last with rows 576 to
        // 599.
        runInParallel((h + rows - 1) / rows, [&](int band) {
            for (int y = band * rows; y < std::min(h, (band + 1) * rows); ++y) {
                auto* row = reinterpret_cast<QRgb*>(bits + y * stride);
                std::fill(row, row + w, v);
            }
        });
    }
    touch();
}

void PixelBuffer::fillRect(const QRect& rect, std::uint32_t argb)
{
    if (isDisposed()) return;
    // Clipping keeps the writes inside the image. Without overlap the result is an empty rectangle
    // whose bottom lies above its top, so the loop does not run.
    const QRect r = rect & image_.rect();
    const QRgb v = transparent_ ? qPremultiply(argb) : (argb | 0xFF000000u);
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        // QRect::right() is the last column inside, while std::fill wants one past it: left 2 and
        // width 3 give right 4 and end 5.
        std::fill(row + r.left(), row + r.right() + 1, v);
    }
    touch();
}

void PixelBuffer::draw(const DisplayObject& source, const QTransform& matrix, const ColorTransform& ct, bool smoothing)
{
    drawSource(source, matrix, ct, smoothing, true);
}

void PixelBuffer::drawLeavingCaches(const DisplayObject& source, const QTransform& matrix, const ColorTransform& ct,
                                    bool smoothing)
{
    drawSource(source, matrix, ct, smoothing, false);
}

void PixelBuffer::drawSource(const DisplayObject& source, const QTransform& matrix, const ColorTransform& ct,
                             bool smoothing, bool keepPictures)
{
    if (isDisposed()) {
        reportError(QStringLiteral("Pixel buffer: draw into a disposed buffer"));
        return;
    }
    QPainter p(&image_);
    Renderer::drawContent(p, source, matrix, ct, smoothing, keepPictures);
    p.end();
    touch();
}

void PixelBuffer::draw(const PixelBuffer& source, const QTransform& matrix, const ColorTransform& ct, bool smoothing)
{
    if (isDisposed() || source.isDisposed()) {
        reportError(QStringLiteral("Pixel buffer: draw with a disposed buffer"));
        return;
    }
    QPainter p(&image_);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    p.setTransform(matrix);
    // A transform that only scales alpha can be left to the painter's opacity, which saves making
    // a tinted copy of the whole source.
    if (ct.isAlphaOnly()) {
        p.setOpacity(ct.alphaMultiplier);
        p.drawImage(QPointF(0, 0), source.image_);
    } else {
        p.drawImage(QPointF(0, 0), tintedImage(source.image_, ct));
    }
    p.end();
    touch();
}

void PixelBuffer::copyChannel(const PixelBuffer& source, const QRect& sourceRect, const QPoint& dest, Channel from,
                              Channel to)
{
    if (isDisposed() || source.isDisposed()) {
        reportError(QStringLiteral("Pixel buffer: channel copy with a disposed buffer"));
        return;
    }
    if (to == Channel::Alpha && !transparent_) return;  // an opaque buffer has no alpha to set
    const QRect src = sourceRect & source.image_.rect();
    for (int sy = src.top(); sy <= src.bottom(); ++sy) {
        // Measured from the unclipped sourceRect, so clipping does not shift the copy: with left
        // at -5 and dest.x() at 10, source column 0 lands in column 15.
        const int dy = dest.y() + (sy - sourceRect.top());
        if (dy < 0 || dy >= height()) continue;
        const auto* srow = reinterpret_cast<const QRgb*>(source.image_.constScanLine(sy));
        auto* drow = reinterpret_cast<QRgb*>(image_.scanLine(dy));
        for (int sx = src.left(); sx <= src.right(); ++sx) {
            const int dx = dest.x() + (sx - sourceRect.left());
            if (dx < 0 || dx >= width()) continue;
            // Both pixels are read un-premultiplied, and a fully transparent one counts as white,
            // so its red, green and blue give 255.
            const int v = channelOf(straightPixel(srow[sx]), from);
            const QRgb d = withChannel(straightPixel(drow[dx]), to, v);
            // Premultiplying with alpha 0 stores 0, so colour put into a fully transparent pixel
            // is not kept; the alpha has to be there first.
            drow[dx] = transparent_ ? qPremultiply(d) : (d | 0xFF000000u);
        }
    }
    touch();
}

std::shared_ptr<PixelBuffer> PixelBuffer::clone() const
{
    if (isDisposed()) return nullptr;
    // A deep copy, so the clone shares no pixels with this buffer; its revision starts afresh.
    QImage copy = image_.copy();
    return std::make_shared<PixelBuffer>(std::move(copy), transparent_);
}

void PixelBuffer::dispose()
{
    image_ = QImage();
    touch();
    // Disposal is also reported to DisplayObject, where the other changes here only raise the
    // revision.
    DisplayObject::noteChange();
}

std::uint32_t PixelBuffer::pixel(int x, int y) const
{
    // Also catches a disposed buffer, whose 0 x 0 image has no valid position. The 0 returned
    // differs from a transparent pixel inside, which reads as 0x00FFFFFF.
    if (!image_.valid(x, y)) return 0;
    const QRgb v = reinterpret_cast<const QRgb*>(image_.constScanLine(y))[x];
    return transparent_ ? straightPixel(v) : (v | 0xFF000000u);
}

std::vector<std::uint32_t> PixelBuffer::pixelsArgb() const
{
    std::vector<std::uint32_t> out;
    // Widened before multiplying, so the product is not computed as int. Pixel (x, y) ends up at
    // index y * width + x.
    out.reserve(static_cast<std::size_t>(width()) * height());
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x) out.push_back(pixel(x, y));
    return out;
}

QImage PixelBuffer::toImage() const
{
    if (isDisposed()) return {};
    // Filled pixel by pixel through pixel(), because that is what turns transparent pixels white.
    QImage out(size(), QImage::Format_ARGB32);
    for (int y = 0; y < height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width(); ++x) row[x] = pixel(x, y);
    }
    return out;
}

}  // namespace platform
