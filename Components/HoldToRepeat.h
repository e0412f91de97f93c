#pragma once
// Hold-to-repeat for press-and-hold buttons: while a control is held, its
// step runs once per frame, after an optional pause.
//
// Editor timing (`kEditorButtons`): one step on the press itself, then ten
// idle frames, then one step per frame; a hold of 15 frames after the press
// gives 6 steps. Menu timing (`kEveryFrame`): nothing on the press, one step
// on every frame from the first one after it.
//
// The hold ends on `release()`, on a new press, when the pointer leaves the
// held control or is released on the release area given to `press`, and when
// this object is destroyed. Frames come from the runtime's enterFrame while a
// control is held and only then.
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"

#include <functional>
#include <memory>

namespace platform {
class DisplayObject;
}

namespace Components {

class HoldToRepeat {
public:
    struct Timing {
        bool stepOnPress = true;  // one step at once on the press
        int idleFrames = 10;      // frames after the press that apply nothing
    };
    static constexpr Timing kEditorButtons{true, 10};
    static constexpr Timing kEveryFrame{false, 0};

    using Step = std::function<void()>;

    explicit HoldToRepeat(Timing timing = kEditorButtons);
    ~HoldToRepeat();
    HoldToRepeat(const HoldToRepeat&) = delete;
    HoldToRepeat& operator=(const HoldToRepeat&) = delete;

    // Starts holding `control` (compared by identity; may be null when the
    // owner tracks the pointer itself). With a control, the pointer leaving it
    // (for a node outside it, not for one of its own children) ends the hold;
    // with a release area (the stage, or the bar that holds the buttons), a
    // pointer-up there ends it too. The release area must outlive the hold or
    // end it first; the control may go at any time.
    void press(platform::DisplayObject* control, Step step, platform::EventDispatcher* releaseArea = nullptr);
    void release();
    // Ends the hold only when `control` is the one held.
    void releaseIf(const platform::DisplayObject* control);

    bool isHeld() const { return static_cast<bool>(step_); }
    const platform::DisplayObject* heldControl() const { return control_.lock().get(); }
    // Idle frames still to pass before the next step.
    int ignoreCounter() const { return ignore_; }
    const Timing& timing() const { return timing_; }

private:
    void frame();
    void pointerLeft();
    void stopListening();

    Timing timing_;
    Step step_;
    std::weak_ptr<platform::DisplayObject> control_;
    platform::EventDispatcher* releaseArea_ = nullptr;
    platform::ListenerId frameId_ = 0, outId_ = 0, upId_ = 0;
    int ignore_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace Components
