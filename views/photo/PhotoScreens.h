#pragma once
// The custom-puppet road's screens: their names, and their registration
// with the navigator's registry (the app's screen list calls it).
#include <QString>

namespace views {

class ScreenRegistry;

namespace PhotoScreens {

inline const QString LoadPhotoView = QStringLiteral("LoadPhotoView");
inline const QString NewPuppetView = QStringLiteral("NewPuppetView");

void registerScreens(ScreenRegistry& registry);

}  // namespace PhotoScreens
}  // namespace views
