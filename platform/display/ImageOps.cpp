/*
 * Creates, tints and blends 32-bit premultiplied pictures pixel by pixel. Colour transforms work
 * on un-premultiplied colour, so a tinted pixel is taken out of premultiplied form, transformed
 * and put back; composeTintedLayers does this through lookup tables, tintedImage by calling the
 * transform directly. The two blending functions split the target into bands of 32 rows, and since
 * a band writes only its own rows, the bands need no locking among themselves.
 */
#include "platform/display/ImageOps.h"

#include "platform/Parallel.h"

#include <array>
#include <cstdlib>

namespace platform {

namespace {

// x * a / 255 rounded, as the raster engine blends.
inline uint byteMul(uint x, uint a)
{
    // Avoids a division: for x = 200 and a = 128, t is 25728, t >> 8 is 100, and (25728 + 100) >>
    // 8 gives 100, which is 100.39 rounded.
    const uint t = x * a + 0x80;
    return (t + (t >> 8)) >> 8;
}

// Source over destination, both premultiplied.
inline QRgb over(QRgb src, QRgb dst)
{
    const uint inv = 255 - qAlpha(src);
    if (inv == 0) return src;
    if (inv == 255) return dst;
    // The sums cannot pass 255, as a premultiplied channel is at most its alpha and the other term
    // at most inv: alpha 128 with red 128 over red 255 gives 128 + 127 = 255.
    return qRgba(qRed(src) + byteMul(qRed(dst), inv), qGreen(src) + byteMul(qGreen(dst), inv),
                 qBlue(src) + byteMul(qBlue(dst), inv), qAlpha(src) + byteMul(qAlpha(dst), inv));
}

// A colour transform as four tables over un-premultiplied channels.
struct ChannelTables {
    std::array<uchar, 256> r, g, b, a;
    bool opaqueStaysOpaque;
    explicit ChannelTables(const ColorTransform& ct)
    {
        // One call fills four entries by using v for all channels at once, which relies on the
        // transform treating each channel independently of the others.
        for (int v = 0; v < 256; ++v) {
            const QRgb t = ct.apply(qRgba(v, v, v, v));
            r[v] = qRed(t), g[v] = qGreen(t), b[v] = qBlue(t), a[v] = qAlpha(t);
        }
        opaqueStaysOpaque = a[255] == 255;
    }
    QRgb apply(QRgb premultiplied) const
    {
        // At alpha 255 premultiplied and plain colours are equal, so the tables can be indexed
        // directly.
        if (qAlpha(premultiplied) == 255 && opaqueStaysOpaque)  // most pixels: no division either way
            return qRgba(r[qRed(premultiplied)], g[qGreen(premultiplied)], b[qBlue(premultiplied)], 255);
        const QRgb s = qUnpremultiply(premultiplied);
        return qPremultiply(qRgba(r[qRed(s)], g[qGreen(s)], b[qBlue(s)], a[qAlpha(s)]));
    }
};

}  // namespace

QImage clearImage(QSize size)
{
    if (size.isEmpty()) return {};
    const qsizetype bytesPerLine = qsizetype(size.width()) * 4;
    void* pixels = std::calloc(std::size_t(size.height()), std::size_t(bytesPerLine));
    if (!pixels) return {};
    // The image only wraps the memory; the cleanup function frees it when the last QImage sharing
    // it goes away.
    return QImage(
        static_cast<uchar*>(pixels), size.width(), size.height(), bytesPerLine, QImage::Format_ARGB32_Premultiplied,
        [](void* p) { std::free(p); }, pixels);
}

void composeTintedLayers(QImage& target, QRgb ground, const std::vector<const QImage*>& layers,
                         const ColorTransform& ct)
{
    std::vector<const QImage*> used;
    // Filtering up front keeps the order of the layers and lets the pixel loop read rows without
    // checking sizes or formats.
    for (const QImage* layer : layers)
        if (layer && layer->size() == target.size() && layer->format() == QImage::Format_ARGB32_Premultiplied)
            used.push_back(layer);
    const ChannelTables tables(ct);
    // Transparent stays transparent when the transform adds no alpha.
    const bool clearStaysClear = qAlpha(tables.apply(0)) == 0;
    const int height = target.height(), width = target.width();
    constexpr int kRows = 32;
    // Rounded up so the last rows get a band: 100 rows make 4 bands, the last holding rows 96 to
    // 99.
    const int bands = (height + kRows - 1) / kRows;
    uchar* bits = target.bits();  // detached here, on the calling thread
    const qsizetype stride = target.bytesPerLine();
    runInParallel(bands, [&](int band) {
        std::vector<const QRgb*> rows(used.size());
        for (int y = band * kRows; y < std::min(height, (band + 1) * kRows); ++y) {
            auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
            for (std::size_t l = 0; l < used.size(); ++l)
                rows[l] = reinterpret_cast<const QRgb*>(used[l]->constScanLine(y));
            for (int x = 0; x < width; ++x) {
                // Starts from the ground colour, so what the target held before is overwritten,
                // not blended.
                QRgb acc = ground;
                for (const QRgb* row : rows) {
                    const QRgb p = row[x];
                    if (p == 0 && clearStaysClear) continue;
                    const QRgb t = tables.apply(p);
                    acc = qAlpha(t) == 255 ? t : over(t, acc);
                }
                out[x] = acc;
            }
        }
    });
}

void layOver(QImage& target, const QImage& layer)
{
    if (layer.size() != target.size() || layer.format() != QImage::Format_ARGB32_Premultiplied ||
        target.format() != QImage::Format_ARGB32_Premultiplied)
        return;
    const int height = target.height(), width = target.width();
    constexpr int kRows = 32;
    uchar* bits = target.bits();  // detached here, on the calling thread
    const qsizetype stride = target.bytesPerLine();
    runInParallel((height + kRows - 1) / kRows, [&](int band) {
        for (int y = band * kRows; y < std::min(height, (band + 1) * kRows); ++y) {
            auto* out = reinterpret_cast<QRgb*>(bits + y * stride);
            const auto* in = reinterpret_cast<const QRgb*>(layer.constScanLine(y));
            for (int x = 0; x < width; ++x)
                if (in[x] != 0) out[x] = over(in[x], out[x]);
        }
    });
}

QImage tintedImage(const QImage& source, const ColorTransform& ct)
{
    // If the format already matches, this shares the source's pixels; the non-const scanLine below
    // then detaches, so the source stays unchanged.
    QImage out = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < out.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            // Transparent pixels stay as they are unless the offset adds alpha.
            if (qAlpha(row[x]) == 0 && ct.alphaOffset <= 0) continue;
            row[x] = qPremultiply(ct.apply(straightPixel(row[x])));
        }
    }
    return out;
}

}  // namespace platform
