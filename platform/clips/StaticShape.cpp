#include "platform/clips/StaticShape.h"

#include "platform/display/RasterPrefetch.h"
#include "platform/display/Shape.h"

#include <algorithm>

namespace platform {

StaticShape::StaticShape(std::shared_ptr<const std::vector<VectorPath>> paths) : paths_(std::move(paths))
{
    for (const auto& p : *paths_) {
        // Both bounds are worked out once here, on the app thread: the
        // outlines are shared by every instance, and pictures of them may be
        // drawn on worker threads (from private copies) later.
        p.path.controlPointRect();
        p.strokeOutline.controlPointRect();
        p.strokeOutline.boundingRect();
        QRectF r = p.path.boundingRect();
        if (p.hasStroke()) {
            if (!p.strokeOutline.isEmpty()) {
                r = r.united(p.strokeOutline.boundingRect());
            } else {
                // A line's joins may reach out to the miter limit times its half width.
                const double reach = std::max(p.stroke.widthF(), 1.0) / 2 * std::max(p.stroke.miterLimit(), 1.0);
                if (p.nonScalingStroke || p.stroke.isCosmetic()) devicePadding_ = std::max(devicePadding_, reach);
                else r.adjust(-reach, -reach, reach, reach);
            }
        }
        if (!p.path.isEmpty()) paintBounds_ = paintBounds_.isNull() ? r : paintBounds_.united(r);
    }
}

void StaticShape::addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const
{
    addPathsBounds(*paths_, m, withStrokes, acc);
}

void StaticShape::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const
{
    // The geometry never changes: revision 1 for the life of the node.
    cache_.paint(painter, ct, ctx, paintBounds_, devicePadding_, 1,
                 [this](QPainter& p, const ColorTransform& c) { paintPaths(p, *paths_, c); });
}

void StaticShape::collectPictures(const QTransform& device, const QRect& deviceRect, const ColorTransform& ct,
                                  const RenderContext& ctx, RasterPrefetch& out) const
{
    const auto request = cache_.pendingRequest(device, deviceRect, ct, ctx, paintBounds_, devicePadding_, 1,
                                               QPainter::Antialiasing | QPainter::TextAntialiasing);
    if (!request) return;
    out.add(cache_, *request,
            [paths = paths_](QPainter& p, const ColorTransform& c) { paintPathsUnshared(p, *paths, c); });
}

bool StaticShape::hitContent(const QPointF& local, double pixelsPerUnit) const
{
    return pathsContain(*paths_, local, pixelsPerUnit);
}

}  // namespace platform
