#pragma once
// Registers the photo-source, share and background-position menus as the
// bottom-menu singletons (MenuWindow's factories). The app calls it once at
// start, before the editor screen can ask for a menu; MenuWindow's
// releaseMenus() forgets the registration with the menus.
namespace Components {

void registerBottomMenus();

}  // namespace Components
