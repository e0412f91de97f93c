#pragma once
// What a screen offers a message box: a container the box lies in (its last,
// topmost child) and the hardware back-key notice, which reaches the screen
// as a cancelable `platform::BackKeyEvent` dispatched on the screen itself.
// While the screen is on a stage it forwards the stage's back-key notices to
// itself, so listeners on the screen (the box at priority 1, the screen's
// own at 0) answer them; preventing the forwarded notice's default prevents
// the stage's.
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"

#include <QSizeF>

namespace Components {

class MessageBoxOwner : public platform::DisplayContainer {
public:
    MessageBoxOwner();
    ~MessageBoxOwner() override;

    // The area a box covers, in this node's coordinates. Screens fill the
    // whole screen: the screen size in application units.
    virtual QSizeF boxArea() const;

private:
    void forwardBackKeysFrom(platform::DisplayObject* stage);
    void stopForwarding();

    std::weak_ptr<platform::DisplayObject> forwardingStage_;
    platform::ListenerId backKeyListener_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace Components
