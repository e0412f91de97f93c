/*
 * Draws a shared pixel buffer at the local origin and keeps one tinted copy of it for colour
 * transforms that do more than fade. The buffer may be null or disposed, so the methods that read
 * its pixels or size test for that first and then act as if the bitmap were empty.
 */
#include "platform/display/Bitmap.h"

#include "platform/display/Graphics.h"
#include "platform/display/ImageOps.h"
#include "platform/display/RenderContext.h"

#include <QPainter>

namespace platform {

Bitmap::Bitmap(PixelBufferPtr buffer, bool smoothing) : buffer_(std::move(buffer)), smoothing_(smoothing) {}

void Bitmap::setBuffer(PixelBufferPtr buffer)
{
    if (buffer == buffer_) return;
    buffer_ = std::move(buffer);
    // The tint cache is checked by revision, not by buffer, so a new buffer with the same revision
    // number would otherwise show the old one's pixels.
    tinted_ = QImage();
    changed();
}

void Bitmap::setSmoothing(bool v)
{
    if (v == smoothing_) return;
    smoothing_ = v;
    changed();
}

void Bitmap::addContentBounds(const QTransform& m, bool, QRectF& acc) const
{
    if (!buffer_ || buffer_->isDisposed()) return;
    const QRectF r = m.mapRect(QRectF(0, 0, buffer_->width(), buffer_->height()));
    acc = acc.isNull() ? r : acc.united(r);
}

void Bitmap::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const
{
    if (!buffer_ || buffer_->isDisposed()) return;
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_ && ctx.smoothing);
    if (ct.isAlphaOnly()) {
        painter.setOpacity(ct.alphaMultiplier);
        painter.drawImage(QPointF(0, 0), buffer_->image());
        // Opacity goes back to 1, not to an earlier value, so the painter is expected to arrive
        // with 1.
        painter.setOpacity(1);
        return;
    }
    // Here the tinted image is made for this one draw and the cached copy is left alone.
    if (!ctx.cachedPictures) {
        painter.drawImage(QPointF(0, 0), tintedImage(buffer_->image(), ct));
        return;
    }
    if (tinted_.isNull() || !(tintedWith_ == ct) || tintedRevision_ != buffer_->revision()) {
        tinted_ = tintedImage(buffer_->image(), ct);
        tintedWith_ = ct;
        tintedRevision_ = buffer_->revision();
    }
    painter.drawImage(QPointF(0, 0), tinted_);
}

bool Bitmap::coversOpaquely(const QTransform& device, const QRect& deviceRect, int) const
{
    // For a rotated or sheared bitmap mapRect() gives only the bounding box: a 100 pixel square
    // turned by 45 degrees has a box about 141 wide whose corners it does not cover. Such
    // transforms therefore answer false.
    if (!buffer_ || buffer_->isDisposed() || buffer_->transparent() || device.type() > QTransform::TxScale)
        return false;
    return coversRect(device.mapRect(QRectF(0, 0, buffer_->width(), buffer_->height())), deviceRect);
}

bool Bitmap::hitContent(const QPointF& local, double) const
{
    return buffer_ && !buffer_->isDisposed() && QRectF(0, 0, buffer_->width(), buffer_->height()).contains(local);
}

}  // namespace platform
