/*
 * Lets named children of a clip be read and placed as parts through weakly held nodes. Once a node
 * is gone, reading gives a default frame and placing does nothing.
 */
#include "platform/ik/DisplayPartBinding.h"

namespace platform::ik {

PartFrame DisplayPartBinding::drawnFrame() const
{
    const DisplayObjectPtr node = node_.lock();
    if (!node) return {};
    return {node->rotation(), node->scaleX(), node->scaleY()};
}

void DisplayPartBinding::place(const PartPlacement& placement)
{
    const DisplayObjectPtr node = node_.lock();
    if (!node) return;
    // Only position and rotation are written; the scale stays as drawn.
    node->setPosition(placement.x, placement.y);
    node->setRotation(placement.rotationDegrees);
}

PartBinding* DisplayPartSource::partNamed(const QString& instanceName)
{
    if (auto it = bindings_.find(instanceName); it != bindings_.end()) return it->second.get();
    // Only direct children are parts; a deeper node of the same name is not.
    for (const DisplayObjectPtr& child : clip_.children()) {
        if (child->name() != instanceName) continue;
        auto binding = std::make_unique<DisplayPartBinding>(child);
        PartBinding* raw = binding.get();
        // The map owns the binding, so the raw pointer lasts as long as its entry. Misses are not
        // stored, so a child added later can still be found.
        bindings_.emplace(instanceName, std::move(binding));
        return raw;
    }
    return nullptr;
}

}  // namespace platform::ik
