#pragma once
// Pixel helpers shared by buffers, bitmaps and encoders.
#include "platform/display/ColorTransform.h"

#include <QImage>
#include <QRgb>

namespace platform {

// Un-premultiplied colour of a stored pixel; fully transparent reads as 0x00FFFFFF.
inline QRgb straightPixel(QRgb premultiplied)
{
    return qAlpha(premultiplied) == 0 ? 0x00FFFFFFu : qUnpremultiply(premultiplied);
}

// `source` with `ct` applied to each un-premultiplied pixel; premultiplied result.
QImage tintedImage(const QImage& source, const ColorTransform& ct);

}  // namespace platform
