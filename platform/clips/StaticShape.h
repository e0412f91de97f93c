#pragma once
// Drawing read from a clip file: geometry shared by every instance.
#include "platform/display/DisplayObject.h"
#include "platform/display/VectorPath.h"

#include <memory>
#include <vector>

namespace platform {

class StaticShape : public DisplayObject {
public:
    explicit StaticShape(std::shared_ptr<const std::vector<VectorPath>> paths) : paths_(std::move(paths)) {}
    const std::vector<VectorPath>& paths() const { return *paths_; }

    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;

private:
    std::shared_ptr<const std::vector<VectorPath>> paths_;
};

}  // namespace platform
