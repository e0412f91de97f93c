#include "platform/display/ImageOps.h"

namespace platform {

QImage tintedImage(const QImage& source, const ColorTransform& ct)
{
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
