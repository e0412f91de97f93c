/*
 * Passes the requests of `ScreenHost` on to the stage it shares ownership of, and takes the
 * density class from the device profile instead. The stage must not be null.
 */
#include "Code/StageScreenHost.h"

#include "platform/DeviceProfile.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

namespace Code {

StageScreenHost::StageScreenHost(std::shared_ptr<platform::Stage> stage) : stage_(std::move(stage)) {}

QSize StageScreenHost::stagePixels() const { return {stage_->stageWidth(), stage_->stageHeight()}; }

int StageScreenHost::densityClass() const { return platform::DeviceProfile::current().densityClass; }

void StageScreenHost::requestAspectRatio(AspectRatio ratio)
{
    stage_->requestOrientation(ratio == AspectRatio::Landscape ? platform::Stage::Orientation::Landscape
                                                               : platform::Stage::Orientation::Portrait);
}

platform::ListenerId StageScreenHost::addResizeListener(std::function<void()> fn, std::weak_ptr<const void> guard)
{
    // The listener drops the event and calls `fn` without checking it, so `fn` must not be empty.
    return stage_->addEventListener(
        platform::StageResizeEvent::RESIZE, [fn = std::move(fn)](platform::Event&) { fn(); }, 0, std::move(guard));
}

void StageScreenHost::removeResizeListener(platform::ListenerId id)
{
    // The event type must be the one used when adding, since the id is looked up together with it.
    stage_->removeEventListener(platform::StageResizeEvent::RESIZE, id);
}

// The pointer does not own the stage; callers must not keep it beyond the stage's life.
platform::EventDispatcher* StageScreenHost::inputStage() { return stage_.get(); }

}  // namespace Code
