/*
 * Builds the app's navigator: its default transitions are set, its registry is filled with the
 * screen types under their names, and the bottom menus' makers are registered before the caller
 * gets it. The editor screen checks this registry before a push, and a name missing from it is
 * logged and not opened.
 */
#include "views/AppScreens.h"

#include "Code/Core.h"
#include "Components/BottomMenus.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/grids/BackgroundSelectorView.h"
#include "views/grids/ObjectSelectorView.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"
#include "views/help/HelpView.h"
#include "views/navigation/ScreenRegistry.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/PhotoScreens.h"

namespace views {

void registerAppScreens(ScreenRegistry& registry)
{
    registry.add<MainView>(ScreenNames::MainView);
    registry.add<PuppetSelectorView>(ScreenNames::PuppetSelectorView);
    registry.add<BackgroundSelectorView>(ScreenNames::BackgroundSelectorView);
    registry.add<ObjectSelectorView>(ScreenNames::ObjectSelectorView);
    registry.add<SceneManagerView>(ScreenNames::SceneManagerView);
    registry.add<HelpView>(ScreenNames::HelpView);
    // The photo screens enter themselves into the same registry, so their names are not listed
    // here.
    PhotoScreens::registerScreens(registry);
}

std::shared_ptr<ViewNavigator> createAppNavigator()
{
    auto navigator = ViewNavigator::create();
    navigator->setDefaultPushTransition(Code::Core::getJumpTransiction());
    navigator->setDefaultPopTransition(Code::Core::getReturnTransiction());
    registerAppScreens(navigator->registry());
    Components::registerBottomMenus();
    return navigator;
}

}  // namespace views
