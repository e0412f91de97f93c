/*
 * Gives each screen one shared QString, declared inline so that every source file including this
 * header uses the same object; a mistyped constant then fails to compile, where a mistyped literal
 * would not.
 */
#pragma once
// The names the screens are registered and pushed by.
#include <QString>

namespace views::ScreenNames {

inline const QString MainView = QStringLiteral("MainView");
inline const QString PuppetSelectorView = QStringLiteral("PuppetSelectorView");
inline const QString BackgroundSelectorView = QStringLiteral("BackgroundSelectorView");
inline const QString ObjectSelectorView = QStringLiteral("ObjectSelectorView");
inline const QString HelpView = QStringLiteral("HelpView");
inline const QString SceneManagerView = QStringLiteral("SceneManagerView");
inline const QString LoadPhotoView = QStringLiteral("LoadPhotoView");

}  // namespace views::ScreenNames
