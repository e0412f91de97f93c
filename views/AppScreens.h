#pragma once
// The screens the app has, registered by name for the navigator. Each later
// screen adds itself here; a push of a name not registered yet is logged.
namespace views {

class ScreenRegistry;

void registerAppScreens(ScreenRegistry& registry);

}  // namespace views
