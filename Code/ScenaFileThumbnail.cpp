#include "Code/ScenaFileThumbnail.h"

#include "Code/Core.h"
#include "Code/JpegEncoder.h"
#include "Code/Scena.h"
#include "platform/Diagnostics.h"
#include "platform/display/PixelBuffer.h"

#include <algorithm>
#include <cmath>

namespace Code::ScenaFileThumbnail {

namespace {
double scaleFor(double screenW, double screenH) { return std::min(kLongerSide / screenW, kLongerSide / screenH); }
// Cut to a whole number, without letting a rounding error take 300 down to 299.
int whole(double v) { return static_cast<int>(std::floor(v + 1e-9)); }
}  // namespace

QSize sizeFor(double screenW, double screenH)
{
    const double k = scaleFor(screenW, screenH);
    return {whole(screenW * k), whole(screenH * k)};
}

QByteArray encode(const Scena& scena)
{
    const double sw = Core::ScreenWidth();
    const double sh = Core::ScreenHeight();
    if (sw <= 0 || sh <= 0)
        throw platform::Error(QStringLiteral("No thumbnail: screen metrics not known"), QStringLiteral("ScenaFile"));
    const double k = scaleFor(sw, sh);
    const QSize size = sizeFor(sw, sh);
    auto buffer = platform::PixelBuffer::create(size.width(), size.height(), false, 0xFFFFFFFF);
    if (!buffer) throw platform::Error(QStringLiteral("No thumbnail: no pixel buffer"), QStringLiteral("ScenaFile"));
    // Drawing the scene as a source leaves out its own transform: the zoom.
    // At this size the parts' screen pictures stay as they are.
    buffer->drawLeavingCaches(scena, QTransform::fromScale(k, k), {}, true);
    const QByteArray jpeg = Core::JpegEncoder().encode(buffer->toImage(), JpegEncoder::kStoredQuality);
    buffer->dispose();
    if (jpeg.isEmpty())
        throw platform::Error(QStringLiteral("No thumbnail: JPEG encoding failed"), QStringLiteral("ScenaFile"));
    return jpeg;
}

}  // namespace Code::ScenaFileThumbnail
