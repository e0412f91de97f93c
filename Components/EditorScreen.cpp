#include "Components/EditorScreen.h"

#include "Components/InterfaceStateSource.h"

namespace Components {

namespace {
// Weak: the navigator owns the screen, and a removed screen is gone for the
// engine even before its last owner lets go.
std::weak_ptr<EditorScreen> liveScreen;
}  // namespace

EditorScreen::~EditorScreen() = default;

std::shared_ptr<EditorScreen> EditorScreen::instance() { return liveScreen.lock(); }

void EditorScreen::setInstance(const std::shared_ptr<EditorScreen>& screen)
{
    InterfaceStateSource::ensureInstalled();
    liveScreen = screen;
}

}  // namespace Components
