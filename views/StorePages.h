#pragma once
// The app's page in each platform's store, which the review prompt opens:
// one address for iOS and one for Android, settings of the release given at
// build time (CMake VORLANI_STORE_PAGE_IOS and VORLANI_STORE_PAGE_ANDROID).
// Other systems, a computer among them, have no store page.
#include <QString>
#include <QUrl>
#include <optional>

namespace views::StorePages {

QString iosPage();
QString androidPage();

// The page of the system the app runs on; none elsewhere, and none (logged)
// for a setting that is not an https address.
std::optional<QUrl> forThisDevice();

}  // namespace views::StorePages
