#pragma once
// The two kinds of content the item menu hosts but does not make itself:
// the balloon text window, shown beside the buttons while a balloon is in
// item edit mode, and the variant buttons of a puppet in edit mode, one per
// variant group, in the right-hand column. Their classes plug in here.
#include "platform/display/DisplayObject.h"

#include <functional>
#include <memory>

namespace Code {
class VariantePuppet;
}

namespace Components {

// What the menu needs of the balloon text window. The menu makes one window
// on first need and keeps it for the run.
class IMenuTextWindow {
public:
    virtual ~IMenuTextWindow() = default;
    // The window as a display node, a child of the menu while shown.
    virtual platform::DisplayObjectPtr view() = 0;
    // Binds the window to a balloon (placing it and loading its text); null detaches it.
    virtual void setBaloon(const platform::DisplayObjectPtr& balloon) = 0;
    // Applies the text, type and size to the balloon.
    virtual void ApplicaVariazioni() = 0;
    // Selects the whole text and focuses the text area; may throw on some platforms.
    virtual void selectAllAndFocus() = 0;
};

struct MenuOggettoSeams {
    std::function<std::shared_ptr<IMenuTextWindow>()> makeTextWindow;
    // One variant button per group; made anew at each rebuild.
    std::function<platform::DisplayObjectPtr(const std::shared_ptr<Code::VariantePuppet>&)> makeVariantButton;
    // Releases a variant button made above, when the menu takes it down.
    std::function<void(platform::DisplayObject&)> disposeVariantButton;
};

}  // namespace Components
