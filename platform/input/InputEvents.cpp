/*
 * Gives pointer and touch events their node-relative position and their target as a display node.
 */
#include "platform/input/InputEvents.h"

#include "platform/display/DisplayObject.h"

namespace platform {

namespace {
// Without a display node to convert for, a null dispatcher included, the stage position comes back
// unchanged.
QPointF toLocal(EventDispatcher* current, QPointF stagePos)
{
    if (auto* node = dynamic_cast<DisplayObject*>(current)) return node->globalToLocal(stagePos);
    return stagePos;
}
}  // namespace

QPointF PointerEvent::localPos() const { return toLocal(currentTarget(), stagePos_); }
DisplayObject* PointerEvent::targetNode() const { return dynamic_cast<DisplayObject*>(target()); }
QPointF TouchEvent::localPos() const { return toLocal(currentTarget(), stagePos_); }
DisplayObject* TouchEvent::targetNode() const { return dynamic_cast<DisplayObject*>(target()); }

}  // namespace platform
