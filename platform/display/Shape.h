#pragma once
// A leaf with vector drawing only. Not an input target: a hit on a shape
// targets its container.
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

namespace platform {

class Shape : public DisplayObject {
public:
    Shape() : graphics_([this] { changed(); }) {}
    static std::shared_ptr<Shape> create() { return std::make_shared<Shape>(); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;
    bool coversOpaquely(const QTransform& device, const QRect& deviceRect, int) const override
    {
        return graphics_.coversOpaquely(device, deviceRect);
    }

private:
    Graphics graphics_;
};

// Shared by shapes and containers.
void addPathsBounds(const std::vector<VectorPath>& paths, const QTransform& m, bool withStrokes, QRectF& acc);
void paintPaths(QPainter& painter, const std::vector<VectorPath>& paths, const ColorTransform& ct);
// The same through private copies of the outlines: safe on a worker thread
// while other threads paint the same shared outlines.
void paintPathsUnshared(QPainter& painter, const std::vector<VectorPath>& paths, const ColorTransform& ct);
bool pathsContain(const std::vector<VectorPath>& paths, const QPointF& local, double pixelsPerUnit);

}  // namespace platform
