/*
 * Registers the two photo view classes under their string names.
 */
#include "views/photo/PhotoScreens.h"

#include "views/navigation/ScreenRegistry.h"
#include "views/photo/LoadPhotoView.h"
#include "views/photo/NewPuppetView.h"

namespace views::PhotoScreens {

void registerScreens(ScreenRegistry& registry)
{
    // Unqualified, the name means this namespace's QString, which hides the class; views:: reaches
    // the class.
    registry.add<views::LoadPhotoView>(LoadPhotoView);
    registry.add<views::NewPuppetView>(NewPuppetView);
}

}  // namespace views::PhotoScreens
