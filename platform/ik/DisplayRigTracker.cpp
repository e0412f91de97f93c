/*
 * Turns pointer events on a clip into drag calls on the rig kept for it. A press finds the part
 * under the pointer and offers it to the rig; only when the rig takes it are move and release
 * listeners put on the stage, and stage_ then marks the drag as running. Each handler looks the
 * rig up again, so a rig released or replaced mid-drag ends the drag at the next event.
 */
#include "platform/ik/DisplayRigTracker.h"

#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

namespace platform::ik {

DisplayRigTracker::DisplayRigTracker(DisplayContainer& clip, IKService& service) : clip_(clip), service_(service)
{
    pressListener_ = clip_.addEventListener(
        PointerEvent::MOUSE_DOWN, [this](Event& e) { onPress(e); }, 0, lifetime_.weak());
}

DisplayRigTracker::~DisplayRigTracker()
{
    stopListeningToStage();
    clip_.removeEventListener(pressListener_);
}

const DisplayObject* DisplayRigTracker::partHolding(const DisplayObject* node) const
{
    // A node nested deeper climbs to the clip's direct child; the clip itself climbs past and
    // gives null.
    for (; node; node = node->parent())
        if (node->parent() == &clip_) return node;
    return nullptr;
}

void DisplayRigTracker::onPress(Event& event)
{
    auto& press = static_cast<PointerEvent&>(event);
    stopListeningToStage();
    Rig* r = rig();
    if (!r || !r->tracking()) return;
    const DisplayObject* part = partHolding(press.targetNode());
    Stage* stage = clip_.stage();
    if (!part || !stage) return;
    if (!r->beginDrag(part->name(), clip_.globalToLocal(press.stagePos()))) return;
    stage_ = stage->shared_from_this();
    moveListener_ = stage->addEventListener(
        PointerEvent::MOUSE_MOVE, [this](Event& e) { onMove(e); }, 0, lifetime_.weak());
    releaseListener_ = stage->addEventListener(
        PointerEvent::MOUSE_UP, [this](Event& e) { onRelease(e); }, 0, lifetime_.weak());
}

void DisplayRigTracker::onMove(Event& event)
{
    Rig* r = rig();
    // A clip taken off the stage mid-drag has no finger to follow any more.
    if (!r || !r->dragging() || !clip_.stage()) {
        if (r) r->endDrag();
        stopListeningToStage();
        return;
    }
    r->dragTo(clip_.globalToLocal(static_cast<PointerEvent&>(event).stagePos()));
}

void DisplayRigTracker::onRelease(Event& event)
{
    // The release point counts as one last move, and must be applied before endDrag clears the
    // dragged joint.
    onMove(event);
    if (Rig* r = rig()) r->endDrag();
    stopListeningToStage();
}

void DisplayRigTracker::stopListeningToStage()
{
    if (DisplayObjectPtr stage = stage_.lock()) {
        stage->removeEventListener(moveListener_);
        stage->removeEventListener(releaseListener_);
    }
    stage_.reset();
    moveListener_ = releaseListener_ = 0;
}

}  // namespace platform::ik
