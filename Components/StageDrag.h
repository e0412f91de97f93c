#pragma once
// Follows the pointer on a stage from a press to the next release: every
// pointer move there, wherever on the stage it happens, then the release.
// Drags of handles and grips use it, so a finger that slides off the small
// thing it pressed still drags it.
//
// The listeners are weak: once this object is gone they are never called,
// and the destructor does not touch the stage (which may already be gone).
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"

#include <QPointF>
#include <functional>

namespace Components {

class StageDrag {
public:
    using Move = std::function<void(QPointF stagePos)>;
    using Release = std::function<void()>;

    // Starts listening on `stage`, ending a drag under way first (without
    // its release call). False, and nothing started, without a stage.
    bool begin(platform::EventDispatcher* stage, Move onMove, Release onRelease = {});
    // Stops listening; the release call is not made.
    void end();
    bool active() const { return stage_ != nullptr; }

private:
    platform::EventDispatcher* stage_ = nullptr;
    platform::ListenerId moveId_ = 0, upId_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace Components
