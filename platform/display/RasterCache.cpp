#include "platform/display/RasterCache.h"

#include "platform/display/RenderContext.h"

#include <cmath>

namespace platform {

namespace {
// Positions closer than this draw the same pixels (the rasterizer works in
// fractions of 1/256 pixel).
constexpr double kSamePlace = 1.0 / 512;

bool sameLinear(const QTransform& a, const QTransform& b)
{
    return a.m11() == b.m11() && a.m12() == b.m12() && a.m21() == b.m21() && a.m22() == b.m22();
}

bool nearWhole(double v) { return std::abs(v - std::round(v)) < kSamePlace; }
}  // namespace

bool RasterCache::matches(const QTransform& device, const ColorTransform& ct, std::uint64_t revision) const
{
    return !image_.isNull() && revision == revision_ && sameLinear(device, drawnAt_) && ct == ct_;
}

void RasterCache::render(const QTransform& device, const QRect& area, const ColorTransform& ct,
                         std::uint64_t revision, QPainter::RenderHints hints, const DrawFn& draw)
{
    if (image_.size() != area.size()) image_ = QImage(area.size(), QImage::Format_ARGB32_Premultiplied);
    image_.fill(Qt::transparent);
    {
        QPainter p(&image_);
        p.setRenderHints(hints);
        // The same device coordinates as a direct paint, moved by whole
        // pixels, so the outlines cover the same pixels.
        p.setTransform(device * QTransform::fromTranslate(-area.x(), -area.y()));
        draw(p, ct);
    }
    drawnAt_ = device;
    ct_ = ct;
    revision_ = revision;
    origin_ = area.topLeft();
    ++renders_;
}

void RasterCache::paint(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx,
                        const QRectF& localBounds, double devicePadding, std::uint64_t revision, const DrawFn& draw)
{
    if (localBounds.isNull()) return;
    const QTransform device = painter.transform();
    // Only a painter whose world transform is the device transform can place
    // pictures pixel for pixel.
    const bool plainDevice = painter.device()->devicePixelRatio() == 1 &&
                             (!painter.viewTransformEnabled() || painter.window() == painter.viewport());
    if (device.type() == QTransform::TxProject || !plainDevice) {
        draw(painter, ct);
        return;
    }
    const QRect deviceRect(0, 0, painter.device()->width(), painter.device()->height());
    const double pad = devicePadding + 2;  // antialiased edges reach past the outline
    const QRect area = device.mapRect(localBounds).adjusted(-pad, -pad, pad, pad).toAlignedRect();
    if (!area.intersects(deviceRect)) return;
    if (static_cast<std::int64_t>(area.width()) * area.height() > kMaxPixels) {
        release();
        draw(painter, ct);
        return;
    }

    const QPointF translation(device.dx(), device.dy());
    QPoint at = area.topLeft();
    if (matches(device, ct, revision)) {
        const QPointF shift = translation - QPointF(drawnAt_.dx(), drawnAt_.dy());
        const bool whole = nearWhole(shift.x()) && nearWhole(shift.y());
        const bool resting = std::abs(translation.x() - lastTranslation_.x()) < kSamePlace &&
                             std::abs(translation.y() - lastTranslation_.y()) < kSamePlace;
        if (whole || (ctx.snapCachedPictures && !resting)) {
            at = origin_ + QPoint(static_cast<int>(std::round(shift.x())), static_cast<int>(std::round(shift.y())));
        } else {
            render(device, area, ct, revision, painter.renderHints(), draw);
        }
    } else {
        render(device, area, ct, revision, painter.renderHints(), draw);
    }
    lastTranslation_ = translation;

    painter.setTransform(QTransform());
    painter.drawImage(at, image_);
    painter.setTransform(device);
}

void RasterCache::release()
{
    image_ = QImage();
    revision_ = 0;
}

}  // namespace platform
