#pragma once
// The screens the app has, registered by name for the navigator. Each later
// screen adds itself here; a push of a name not registered yet is logged.
#include <memory>

namespace views {

class ScreenRegistry;
class ViewNavigator;

void registerAppScreens(ScreenRegistry& registry);

// The app's navigator as the app and the help-picture tool run it: Core's
// jump and return transitions as its defaults, every screen registered, and
// the bottom menus' makers; the caller puts it on the stage and names its
// first screen.
std::shared_ptr<ViewNavigator> createAppNavigator();

}  // namespace views
