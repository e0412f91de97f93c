#pragma once
// Base of the bottom menus. Only the class-wide count of open menus lives
// here so far: the scene ignores move and zoom gestures while it is above 0.
// The count goes up when a menu's Show starts and down when its hiding
// completes; every change calls Core::InvalidaInterfaccia().
#include "platform/display/DisplayContainer.h"

namespace Components {

class MenuWindow : public platform::DisplayContainer {
public:
    static int menuVisibili();

protected:
    // A menu's Show starts / its hiding completes.
    static void noteMenuShown();
    static void noteMenuHidden();
};

}  // namespace Components
