/*
 * Relays the stage's back-key notices to the screen for as long as the screen is on a stage.
 * Arriving there subscribes, while leaving or being destroyed unsubscribes. The stage is held
 * weakly, so the screen does not keep it alive.
 */
#include "Components/MessageBoxOwner.h"

#include "Code/Core.h"
#include "platform/display/DisplayEvents.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

namespace Components {

MessageBoxOwner::MessageBoxOwner()
{
    const auto guard = lifetime_.weak();
    addEventListener(
        platform::DisplayEvents::ADDED_TO_STAGE, [this](platform::Event&) { forwardBackKeysFrom(stage()); }, 0, guard);
    addEventListener(
        platform::DisplayEvents::REMOVED_FROM_STAGE, [this](platform::Event&) { stopForwarding(); }, 0, guard);
}

MessageBoxOwner::~MessageBoxOwner() { stopForwarding(); }

QSizeF MessageBoxOwner::boxArea() const { return QSizeF(Code::Core::ScreenWidth(), Code::Core::ScreenHeight()); }

void MessageBoxOwner::forwardBackKeysFrom(platform::DisplayObject* stage)
{
    // Dropping the earlier subscription first keeps it to one, so a key press is not relayed
    // twice.
    stopForwarding();
    if (!stage) return;
    forwardingStage_ = stage->weak_from_this();
    backKeyListener_ = stage->addEventListener(
        platform::BackKeyEvent::BACK_KEY,
        [this](platform::Event& stageNotice) {
            platform::BackKeyEvent notice;
            dispatchEvent(notice);
            // Read straight after the dispatch, once the screen's own listeners have had their
            // say.
            if (notice.isDefaultPrevented()) stageNotice.preventDefault();
        },
        0, lifetime_.weak());
}

void MessageBoxOwner::stopForwarding()
{
    if (auto stage = forwardingStage_.lock()) stage->removeEventListener(backKeyListener_);
    forwardingStage_.reset();
    backKeyListener_ = 0;
}

}  // namespace Components
