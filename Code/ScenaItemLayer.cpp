#include "Code/ScenaItemLayer.h"

namespace Code {

void ScenaItemLayer::setShownItems(const std::vector<platform::DisplayObjectPtr>& items)
{
    shown_.assign(items.begin(), items.end());
}

bool ScenaItemLayer::hitShape(const QPointF& rootPoint, const QTransform&) const
{
    if (!visible() || !buffer() || buffer()->isDisposed()) return false;
    for (const auto& weak : shown_)
        if (const auto item = weak.lock(); item && item->hitTestPoint(rootPoint, true)) return true;
    return false;
}

}  // namespace Code
