#include "platform/display/RasterCache.h"

#include "platform/display/DisplayObject.h"
#include "platform/display/ImageOps.h"
#include "platform/display/RasterCacheBudget.h"
#include "platform/display/RasterPrefetch.h"
#include "platform/display/RenderContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Positions closer than this draw the same pixels (the rasterizer works in
// fractions of 1/256 pixel).
constexpr double kSamePlace = 1.0 / 512;

bool nearWhole(double v) { return std::abs(v - std::round(v)) < kSamePlace; }

// The farthest a point of `bounds` moves when the linear part of a transform
// changes from `a` to `b`. A solver that sets the same angle again may land
// a rounding error away; that must not count as a turn.
double linearShift(const QTransform& a, const QTransform& b, const QRectF& bounds)
{
    const double reach = std::max(
        {std::abs(bounds.left()), std::abs(bounds.right()), std::abs(bounds.top()), std::abs(bounds.bottom())});
    const double dx = std::abs(a.m11() - b.m11()) + std::abs(a.m21() - b.m21());
    const double dy = std::abs(a.m12() - b.m12()) + std::abs(a.m22() - b.m22());
    return std::max(dx, dy) * reach;
}

void drawPicture(QPainter& painter, const QTransform& device, QPoint at, const QImage& picture)
{
    painter.setTransform(QTransform());
    painter.drawImage(at, picture);
    painter.setTransform(device);
}
}  // namespace

bool RasterCache::plainDevice(const QPainter& painter)
{
    return painter.device()->devicePixelRatio() == 1 &&
           (!painter.viewTransformEnabled() || painter.window() == painter.viewport());
}

RasterCache::~RasterCache() { RasterCacheBudget::instance().forget(*this); }

bool RasterCache::matches(const QTransform& device, const ColorTransform& ct, std::uint64_t revision,
                          const QRectF& localBounds) const
{
    return !image_.isNull() && revision == revision_ && ct == ct_ &&
           linearShift(device, drawnAt_, localBounds) < kSamePlace;
}

RasterCache::Plan RasterCache::plan(const QTransform& device, const QRect& deviceRect, bool plain,
                                    const ColorTransform& ct, const RenderContext& ctx, const QRectF& localBounds,
                                    double devicePadding, std::uint64_t revision) const
{
    if (localBounds.isNull()) return {};
    if (device.type() == QTransform::TxProject || !plain) return {Plan::Direct, {}, {}};
    const double pad = devicePadding + 2;  // antialiased edges reach past the outline
    const QRectF drawn = device.mapRect(localBounds).adjusted(-pad, -pad, pad, pad);
    const QRect full = drawn.toAlignedRect();
    if (!full.intersects(deviceRect)) return {};
    if (static_cast<std::int64_t>(full.width()) * full.height() > kMaxPixels) return {Plan::DirectReleasing, {}, {}};
    const QRect visible = full & deviceRect;

    if (matches(device, ct, revision, localBounds)) {
        const QPointF shift = QPointF(device.dx(), device.dy()) - QPointF(drawnAt_.dx(), drawnAt_.dy());
        const QPoint step(static_cast<int>(std::round(shift.x())), static_cast<int>(std::round(shift.y())));
        const bool whole = nearWhole(shift.x()) && nearWhole(shift.y());
        const bool resting = std::abs(device.dx() - lastTranslation_.x()) < kSamePlace &&
                             std::abs(device.dy() - lastTranslation_.y()) < kSamePlace;
        if (whole || (ctx.snapCachedPictures && !resting)) {
            // What the picture must hold where it goes: the content as drawn
            // at the whole-pixel place it is shown at.
            const QRect needed = drawn.translated(QPointF(step) - shift).toAlignedRect() & deviceRect;
            const QPoint at = origin_ + step;
            if (QRect(at, image_.size()).contains(needed)) return {Plan::Reuse, {}, at, !whole};
        }
    }
    return {Plan::Render, visible, {}};
}

std::optional<RasterCache::Request> RasterCache::pendingRequest(const QTransform& device, const QRect& deviceRect,
                                                                const ColorTransform& ct, const RenderContext& ctx,
                                                                const QRectF& localBounds, double devicePadding,
                                                                std::uint64_t revision,
                                                                QPainter::RenderHints hints) const
{
    const Plan p = plan(device, deviceRect, true, ct, ctx, localBounds, devicePadding, revision);
    if (p.kind != Plan::Render) return std::nullopt;
    return Request{device, p.area, ct, revision, pictureHints(hints)};
}

void RasterCache::render(QImage& target, const Request& r, const DrawFn& draw)
{
    if (target.size() == r.area.size() && target.format() == QImage::Format_ARGB32_Premultiplied) {
        target.fill(Qt::transparent);
    } else {
        target = clearImage(r.area.size());
    }
    QPainter p(&target);
    p.setRenderHints(r.hints);
    // The same device coordinates as a direct paint, moved by whole pixels,
    // so the outlines cover the same pixels.
    p.setTransform(r.device * QTransform::fromTranslate(-r.area.x(), -r.area.y()));
    draw(p, r.ct);
}

void RasterCache::keep(const Request& r)
{
    drawnAt_ = r.device;
    ct_ = r.ct;
    revision_ = r.revision;
    origin_ = r.area.topLeft();
    ++renders_;
    RasterCacheBudget::instance().keep(*this, image_.sizeInBytes());
}

void RasterCache::paint(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx,
                        const QRectF& localBounds, double devicePadding, std::uint64_t revision, const DrawFn& draw)
{
    if (!ctx.cachedPictures) {
        draw(painter, ct);
        return;
    }
    const QTransform device = painter.transform();
    const QRect deviceRect(0, 0, painter.device()->width(), painter.device()->height());
    const Plan p = plan(device, deviceRect, plainDevice(painter), ct, ctx, localBounds, devicePadding, revision);
    RasterCacheBudget& budget = RasterCacheBudget::instance();
    switch (p.kind) {
    case Plan::Skip: return;
    case Plan::DirectReleasing:
        if (ctx.keepPictures) release();
        [[fallthrough]];
    case Plan::Direct: draw(painter, ct); return;
    case Plan::Reuse:
        drawPicture(painter, device, p.at, image_);
        // Not quite where a fresh drawing puts it: the next frame paints
        // again, and a picture at rest is drawn exactly then.
        if (p.snapped) DisplayObject::noteChange();
        if (!ctx.keepPictures) return;
        lastTranslation_ = QPointF(device.dx(), device.dy());
        budget.use(*this);
        return;
    case Plan::Render: break;
    }

    if (!ctx.keepPictures) {
        // Drawn once, at its own size: straight onto the target, where the
        // rasterizer clips it.
        draw(painter, ct);
        return;
    }
    const Request request{device, p.area, ct, revision, pictureHints(painter.renderHints())};
    QImage ahead = ctx.prefetch ? ctx.prefetch->take(*this, request) : QImage();
    if (!ahead.isNull()) image_ = std::move(ahead);
    else render(image_, request, draw);
    keep(request);
    lastTranslation_ = QPointF(device.dx(), device.dy());
    drawPicture(painter, device, origin_, image_);
    budget.trim();  // after the paint: a picture over the budget has still been shown
}

void RasterCache::release()
{
    image_ = QImage();
    revision_ = 0;
    RasterCacheBudget::instance().forget(*this);
}

}  // namespace platform
