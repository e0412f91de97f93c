#pragma once
// Pixel helpers shared by buffers, bitmaps and encoders.
#include "platform/display/ColorTransform.h"

#include <QImage>
#include <QRgb>
#include <vector>

namespace platform {

// Un-premultiplied colour of a stored pixel; fully transparent reads as 0x00FFFFFF.
inline QRgb straightPixel(QRgb premultiplied)
{
    return qAlpha(premultiplied) == 0 ? 0x00FFFFFFu : qUnpremultiply(premultiplied);
}

// A fully transparent premultiplied picture of `size` (null when it cannot be
// had). Its memory comes zeroed from the allocator, which for large pictures
// costs no pass of its own: fresh pages arrive zeroed.
QImage clearImage(QSize size);

// Fills `target` with `ground` (premultiplied) and lays each of `layers`
// over it in order (source over), each layer's un-premultiplied colours
// through `ct` first: one pass over the pixels, in parallel bands. Layers
// must have the target's size and format (premultiplied ARGB); a null layer
// is skipped. For a look that belongs to whole layers (edit mode's washed-out
// items over a veil) without drawing their content again.
void composeTintedLayers(QImage& target, QRgb ground, const std::vector<const QImage*>& layers,
                         const ColorTransform& ct);

// Lays `layer` over `target` (source over, both premultiplied ARGB of one
// size), in parallel bands; as the raster engine blends one picture onto
// another. A layer of another size or format changes nothing.
void layOver(QImage& target, const QImage& layer);

// `source` with `ct` applied to each un-premultiplied pixel; premultiplied result.
QImage tintedImage(const QImage& source, const ColorTransform& ct);

}  // namespace platform
