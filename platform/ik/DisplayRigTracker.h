#pragma once
// Drag-to-pose through the display list. A press on a part of the rig clip
// starts a drag of that part (Rig::beginDrag) and the stage's pointer moves
// continue it until release; each stage point is taken into the clip's own
// coordinates first, so the pressed point follows the finger through every
// transform above the clip (item position, scale, rotation, mirroring, scene
// zoom). Acts only while the rig's tracking is on; the rig itself refuses
// the root (the torso), which its owner drags as a whole.
//
// Pointer events suffice for touch: in raw touch-point mode the primary
// finger also sends them, and a second finger never steers a limb.
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"
#include "platform/ik/DisplayPartBinding.h"
#include "platform/ik/IKService.h"

namespace platform::ik {

class DisplayRigTracker {
public:
    // Listens on `clip`, whose rig `service` keeps under rigKey(clip). The
    // rig is looked up at each press, so it may be replaced or released.
    DisplayRigTracker(DisplayContainer& clip, IKService& service);
    ~DisplayRigTracker();
    DisplayRigTracker(const DisplayRigTracker&) = delete;
    DisplayRigTracker& operator=(const DisplayRigTracker&) = delete;

    bool dragging() const { return !stage_.expired(); }

private:
    void onPress(Event& event);
    void onMove(Event& event);
    void onRelease(Event& event);
    void stopListeningToStage();
    Rig* rig() const { return service_.rigFor(rigKey(clip_)); }
    // The clip's direct child that holds `node`, or null.
    const DisplayObject* partHolding(const DisplayObject* node) const;

    DisplayContainer& clip_;
    IKService& service_;
    Lifetime lifetime_;
    ListenerId pressListener_ = 0;
    std::weak_ptr<DisplayObject> stage_;  // set while a drag runs
    ListenerId moveListener_ = 0;
    ListenerId releaseListener_ = 0;
};

}  // namespace platform::ik
