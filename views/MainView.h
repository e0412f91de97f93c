#pragma once
// The editor screen, the hub of the app. Only what the scene engine relies
// on lives here so far: the class-wide `instance` (the live editor screen,
// null until its set-up has attached the scene, null again once removed)
// and the screen's role as a message-box owner (it fills the screen, its own
// coordinates are application units from the top-left corner, and it
// receives the back key; it has no back-key listener of its own).
#include "Components/EditorScreen.h"

#include <memory>

namespace views {

class MainView : public Components::EditorScreen {
public:
    MainView() = default;
    ~MainView() override;

    static std::shared_ptr<MainView> create() { return std::make_shared<MainView>(); }

    static std::shared_ptr<MainView> instance();
    // Set by the screen's set-up, cleared (null) by its removal; the engine
    // sees the same screen through Components::EditorScreen::instance().
    static void setInstance(const std::shared_ptr<MainView>& view);

    // Made, as this screen's child, on first use; message boxes shown later
    // still lie above it.
    const platform::DisplayContainerPtr& menuOggettoContainer() override;

private:
    platform::DisplayContainerPtr menuOggettoContainer_;
};

}  // namespace views
