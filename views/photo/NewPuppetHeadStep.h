#pragma once
// Step 4 of the custom-puppet editor: the head bar (`btFaceEditBar`, the
// drawn bar `flButtonBarEditFace`), whose six buttons shift and scale the
// face on the test puppet's head while held, one step at once, then after
// ten frames one a frame (`PuppetCtrl::EditTesta`).
#include "Components/HoldToRepeat.h"
#include "platform/Lifetime.h"

#include <memory>

namespace platform {
class Clip;
class Event;
}  // namespace platform

namespace views {

class NewPuppetView;

class NewPuppetHeadStep {
public:
    explicit NewPuppetHeadStep(NewPuppetView& view);

    // At set-up: the bar, scaled to the box's width less 20 units, never
    // above the icon scale.
    void makeBar(double boxWidth, double scalaIcone);
    // Where the layout puts the bar.
    void place();
    void show(bool shown);
    void endRepeat() { repeat_.release(); }

    const std::shared_ptr<platform::Clip>& bar() const { return btFaceEditBar_; }
    const Components::HoldToRepeat& repeat() const { return repeat_; }

private:
    void onBarPress(platform::Event& e);

    NewPuppetView& view_;
    std::shared_ptr<platform::Clip> btFaceEditBar_;
    Components::HoldToRepeat repeat_{Components::HoldToRepeat::kEditorButtons};
    platform::Lifetime lifetime_;
};

}  // namespace views
