#pragma once
// The editor screen as the engine sees it. The screen itself lives with the
// other screens, above the engine; the items, the item menu, the balloon text
// window and the bottom menus reach it only through this class: the live
// screen (null while another screen is on top), the owner of their message
// boxes, the parent they place themselves in and the space they convert touch
// points with. The screen fills the stage; its own coordinates are
// application units from the top-left corner.
#include "Components/MessageBoxOwner.h"

#include <memory>

namespace Components {

class EditorScreen : public MessageBoxOwner {
public:
    ~EditorScreen() override;

    // The live editor screen: set when its set-up has attached the scene,
    // null again once it is removed.
    static std::shared_ptr<EditorScreen> instance();
    static void setInstance(const std::shared_ptr<EditorScreen>& screen);

    // The layer of the item menu: a plain child above the scene at the
    // screen's origin and scale 1, so the menu's coordinates are the
    // screen's application units.
    virtual const platform::DisplayContainerPtr& menuOggettoContainer() = 0;
};

}  // namespace Components
