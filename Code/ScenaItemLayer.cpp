/*
 * Decides whether a press on the layer falls on one of the items it pictures. setShownItems
 * records each item's tree revision, and hitShape uses it to tell whether cached bounds may stand
 * in for the shape test.
 */
#include "Code/ScenaItemLayer.h"

#include "platform/display/DisplayContainer.h"

namespace Code {

void ScenaItemLayer::setShownItems(const std::vector<platform::DisplayObjectPtr>& items)
{
    shown_.clear();
    shown_.reserve(items.size());
    for (const auto& item : items) shown_.push_back({item, item->treeRevision(), std::nullopt});
}

bool ScenaItemLayer::hitShape(const QPointF& rootPoint, const QTransform&) const
{
    if (!visible() || !buffer() || buffer()->isDisposed()) return false;
    const platform::DisplayObject* parentSeen = nullptr;
    QPointF inParent;
    for (Shown& s : shown_) {
        const auto item = s.item.lock();
        if (!item) continue;
        // A changed or parentless item skips the bounds shortcut and gets the full shape test, so
        // old bounds cannot hide it.
        if (item->treeRevision() == s.revision && item->parent()) {
            // Neighbours with the same parent share one point conversion.
            if (item->parent() != parentSeen) {
                parentSeen = item->parent();
                inParent = parentSeen->globalToLocal(rootPoint);
            }
            if (!s.bounds) s.bounds = item->getBounds(item->parent());
            if (!s.bounds->contains(inParent)) continue;
        }
        if (item->hitTestPoint(rootPoint, true)) return true;
    }
    return false;
}

}  // namespace Code
