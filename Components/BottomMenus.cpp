/*
 * Passes MenuWindow the create function of each of three menus without calling it, so this code
 * builds no menu itself.
 */
#include "Components/BottomMenus.h"

#include "Components/MenuEditBackground.h"
#include "Components/MenuNewPhoto.h"
#include "Components/MenuShareScena.h"

namespace Components {

void registerBottomMenus()
{
    MenuWindow::setMenuFactory(MenuWindow::Singleton::NewPhoto, &MenuNewPhoto::create);
    MenuWindow::setMenuFactory(MenuWindow::Singleton::ShareScena, &MenuShareScena::create);
    MenuWindow::setMenuFactory(MenuWindow::Singleton::EditBackground, &MenuEditBackground::create);
}

}  // namespace Components
