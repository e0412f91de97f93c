/*
 * Shrinks or enlarges a picture in two stages: repeated 2 x 2 averaging, then one bilinear draw
 * for what is left. Rows are split into bands that go to runInParallel, each writing only its own
 * rows of a buffer whose pointer was fetched beforehand. The result may be the input itself, a
 * kept half or the kept result, so it must be used before the next call.
 */
#include "platform/host/ScreenScaler.h"

#include "platform/Parallel.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {

constexpr int kBandRows = 64;

// Rounds up, so 130 rows give 3 bands of 64, 64 and 2; no rows still give one band.
int bandsFor(int rows) { return std::max(1, (rows + kBandRows - 1) / kBandRows); }

// The mean of four premultiplied pixels, channel by channel, rounded.
inline QRgb mean4(QRgb a, QRgb b, QRgb c, QRgb d)
{
    // Two channels are summed at once, each in a 16-bit lane. Four times 255 plus the rounding 2
    // is 1022, so no sum carries into its neighbour. Values 10, 11, 11, 12 give 46 >> 2 = 11.
    const quint32 lo = (a & 0x00FF00FF) + (b & 0x00FF00FF) + (c & 0x00FF00FF) + (d & 0x00FF00FF) + 0x00020002;
    const quint32 hi = ((a >> 8) & 0x00FF00FF) + ((b >> 8) & 0x00FF00FF) + ((c >> 8) & 0x00FF00FF) +
                       ((d >> 8) & 0x00FF00FF) + 0x00020002;
    return ((lo >> 2) & 0x00FF00FF) | (((hi >> 2) & 0x00FF00FF) << 8);
}

void ensure(QImage& image, QSize size)
{
    if (image.size() != size || image.format() != QImage::Format_ARGB32_Premultiplied)
        image = QImage(size, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

void halvePicture(const QImage& from, QImage& to)
{
    const int w = std::min(to.width(), from.width() / 2), h = std::min(to.height(), from.height() / 2);
    uchar* bits = to.bits();  // detached here, on the calling thread
    const qsizetype stride = to.bytesPerLine();
    runInParallel(bandsFor(h), [&](int band) {
        for (int y = band * kBandRows; y < std::min(h, (band + 1) * kBandRows); ++y) {
            const auto* top = reinterpret_cast<const QRgb*>(from.constScanLine(2 * y));
            const auto* bottom = reinterpret_cast<const QRgb*>(from.constScanLine(2 * y + 1));
            auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
            for (int x = 0; x < w; ++x) out[x] = mean4(top[2 * x], top[2 * x + 1], bottom[2 * x], bottom[2 * x + 1]);
        }
    });
}

const QImage& ScreenScaler::scale(const QImage& screen, QSize size)
{
    if (screen.size() == size) return screen;
    ensure(result_, size);
    if (size.isEmpty() || screen.isNull()) return result_;
    // Halve while the next step still leaves at least the target's size.
    std::size_t steps = 0;
    // From 2000 x 1000 to 600 x 300 this halves once, to 1000 x 500; 500 x 250 would be too small,
    // so bilinear does the rest.
    for (QSize half = screen.size() / 2;
         half.width() >= size.width() && half.height() >= size.height() && half.width() > 0 && half.height() > 0;
         half /= 2, ++steps) {
        if (halves_.size() <= steps) halves_.emplace_back();
        ensure(halves_[steps], half);
        halvePicture(steps == 0 ? screen : halves_[steps - 1], halves_[steps]);
    }
    const QImage* from = steps == 0 ? &screen : &halves_[steps - 1];
    if (from->size() == size) return *from;  // an exact half, quarter, ...
    // Bilinear, each band through its own painter over the result's rows:
    // every target pixel samples the same place whatever band it is in.
    const QImage& source = *from;
    uchar* bits = result_.bits();
    const qsizetype stride = result_.bytesPerLine();
    const QRectF whole(0, 0, size.width(), size.height());
    runInParallel(bandsFor(size.height()), [&](int band) {
        const int top = band * kBandRows, rows = std::min(kBandRows, size.height() - top);
        // Wraps the result's own memory without copying, so painting here fills `result_`
        // directly.
        QImage rowsOf(bits + top * stride, size.width(), rows, stride, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&rowsOf);
        // Source mode replaces the previous frame's pixels; blending would let them show through
        // translucent ones.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.translate(0, -top);
        p.drawImage(whole, source);
    });
    return result_;
}

}  // namespace platform
