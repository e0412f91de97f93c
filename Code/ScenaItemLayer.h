#pragma once
// A cached layer of the scene: a bitmap that shows a picture of items
// hidden in the scene's container. It takes a press only where one of the
// items it shows has its drawn shape (tested on the item itself), so
// everywhere else the press reaches what lies under it: the live selection
// and its handles, the lower layer, the background. A hit on it targets
// the scene, whose own pick then names the item.
#include "platform/display/Bitmap.h"

#include <QRectF>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Code {

class ScenaItemLayer : public platform::Bitmap {
public:
    static std::shared_ptr<ScenaItemLayer> create() { return std::make_shared<ScenaItemLayer>(); }

    // The items the picture shows, all children of one container.
    void setShownItems(const std::vector<platform::DisplayObjectPtr>& items);
    void clearShownItems() { shown_.clear(); }

    bool hitShape(const QPointF& rootPoint, const QTransform& rootToLocal) const override;

private:
    struct Shown {
        std::weak_ptr<platform::DisplayObject> item;
        // Its bounds in its parent's coordinates at `revision`, worked out at
        // the first press or move that reaches it: a point outside them needs
        // no test of the shape while the item is unchanged (every move of the
        // pointer is targeted).
        std::uint64_t revision = 0;
        std::optional<QRectF> bounds;
    };
    mutable std::vector<Shown> shown_;
};

}  // namespace Code
