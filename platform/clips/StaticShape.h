#pragma once
// Drawing read from a clip file: geometry shared by every instance. Each
// instance paints through its own cached picture, since the geometry never
// changes and only the placement does.
#include "platform/display/DisplayObject.h"
#include "platform/display/RasterCache.h"
#include "platform/display/VectorPath.h"

#include <memory>
#include <vector>

namespace platform {

class StaticShape : public DisplayObject {
public:
    explicit StaticShape(std::shared_ptr<const std::vector<VectorPath>> paths);
    const std::vector<VectorPath>& paths() const { return *paths_; }

    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    void collectPictures(const QTransform& device, const QRect& deviceRect, const ColorTransform& ct,
                         const RenderContext& ctx, RasterPrefetch& out) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;

    const RasterCache& rasterCache() const { return cache_; }

private:
    std::shared_ptr<const std::vector<VectorPath>> paths_;
    // What the paths paint, lines included, in local units; plus device
    // pixels for lines of fixed width.
    QRectF paintBounds_;
    double devicePadding_ = 0;
    mutable RasterCache cache_;
};

}  // namespace platform
