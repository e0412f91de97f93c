/*
 * Runs one drag at a time with a pair of stage listeners, one for moves and one for the release;
 * begin adds both, and end removes both by their stored ids.
 */
#include "Components/StageDrag.h"

#include "platform/input/InputEvents.h"

namespace Components {

bool StageDrag::begin(platform::EventDispatcher* stage, Move onMove, Release onRelease)
{
    end();
    if (!stage) return false;
    stage_ = stage;
    moveId_ = stage->addEventListener(
        platform::PointerEvent::MOUSE_MOVE,
        [onMove = std::move(onMove)](platform::Event& e) {
            if (const auto* p = dynamic_cast<const platform::PointerEvent*>(&e); p && onMove) onMove(p->stagePos());
        },
        0, lifetime_.weak());
    upId_ = stage->addEventListener(
        platform::PointerEvent::MOUSE_UP,
        [this, onRelease = std::move(onRelease)](platform::Event&) {
            const Release release = onRelease;  // end() drops the listener holding it
            // Ended before the callback runs, so the callback finds active() false and can begin
            // the next drag without it being stopped here afterwards.
            end();
            if (release) release();
        },
        0, lifetime_.weak());
    return true;
}

void StageDrag::end()
{
    if (!stage_) return;
    stage_->removeEventListener(platform::PointerEvent::MOUSE_MOVE, moveId_);
    stage_->removeEventListener(platform::PointerEvent::MOUSE_UP, upId_);
    stage_ = nullptr;
    moveId_ = upId_ = 0;
}

}  // namespace Components
