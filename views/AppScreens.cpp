#include "views/AppScreens.h"

#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/ScreenRegistry.h"

namespace views {

void registerAppScreens(ScreenRegistry& registry)
{
    registry.add<MainView>(ScreenNames::MainView);
}

}  // namespace views
