/*
 * Runs a caller's step from the runtime's frame event for as long as a control is held. A press
 * first ends any earlier hold, then stores the step and sets up listeners for the frame and, where
 * given, for the control and the release area. Each frame either uses up one idle frame or runs
 * the step. Every way of ending goes through release(), and a hold exists exactly while step_ is
 * set.
 */
#include "Components/HoldToRepeat.h"

#include "platform/Runtime.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

#include <algorithm>

namespace Components {

HoldToRepeat::HoldToRepeat(Timing timing) : timing_(timing) { timing_.idleFrames = std::max(0, timing_.idleFrames); }

HoldToRepeat::~HoldToRepeat() { release(); }

void HoldToRepeat::press(platform::DisplayObject* control, Step step, platform::EventDispatcher* releaseArea)
{
    release();
    // An empty step still ends the previous hold but starts none.
    if (!step) return;
    step_ = std::move(step);
    releaseArea_ = releaseArea;
    ignore_ = timing_.idleFrames;
    frameId_ = platform::Runtime::instance().onEnterFrame([this] { frame(); }, lifetime_.weak());
    if (control) {
        control_ = control->weak_from_this();
        outId_ = control->addEventListener(
            platform::PointerEvent::MOUSE_OUT, [this](platform::Event&) { pointerLeft(); }, 0, lifetime_.weak());
    }
    if (releaseArea_)
        upId_ = releaseArea_->addEventListener(
            platform::PointerEvent::MOUSE_UP, [this](platform::Event&) { release(); }, 0, lifetime_.weak());
    if (timing_.stepOnPress) {
        const Step first = step_;  // kept alive should the step end the hold
        first();
    }
}

void HoldToRepeat::frame()
{
    if (!step_) return;
    // With ten idle frames, frames 1 to 10 after the press only count down and frame 11 runs the
    // step.
    if (ignore_ > 0) {
        --ignore_;
        return;
    }
    // The copy keeps the callable alive if the step itself calls release() or press(), which
    // replace step_.
    const Step step = step_;
    step();
}

// "mouseOut" bubbles: leaving one child of the control for another is no
// leaving of the control. The stage has already moved its pointer.
void HoldToRepeat::pointerLeft()
{
    const auto control = control_.lock();
    if (!control) return release();
    platform::Stage* stage = control->stage();
    if (!stage) return release();
    const platform::DisplayObjectPtr now = stage->targetAt(stage->pointerPosition());
    const auto* container = dynamic_cast<const platform::DisplayContainer*>(control.get());
    const bool stillInside = now.get() == control.get() || (container && container->contains(now.get()));
    if (!stillInside) release();
}

void HoldToRepeat::releaseIf(const platform::DisplayObject* control)
{
    if (isHeld() && control_.lock().get() == control) release();
}

void HoldToRepeat::release()
{
    // This must come first: removing the listeners needs control_ and releaseArea_, which are
    // cleared below.
    stopListening();
    step_ = nullptr;
    control_.reset();
    releaseArea_ = nullptr;
    ignore_ = 0;
}

void HoldToRepeat::stopListening()
{
    if (frameId_) platform::Runtime::instance().removeEventListener(platform::Runtime::ENTER_FRAME, frameId_);
    if (const auto control = control_.lock(); control && outId_)
        control->removeEventListener(platform::PointerEvent::MOUSE_OUT, outId_);
    if (releaseArea_ && upId_) releaseArea_->removeEventListener(platform::PointerEvent::MOUSE_UP, upId_);
    frameId_ = outId_ = upId_ = 0;
}

}  // namespace Components
