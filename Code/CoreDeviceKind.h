#pragma once
// What kind of device the app runs on (a desktop run, iOS, Android, which
// iPad, the iOS version) and the language chosen for it, as pure rules on a
// device profile. All comparisons ignore letter case.
#include "platform/DeviceProfile.h"

#include <QString>

namespace Code::DeviceKind {

// A desktop run (development mode): an operating-system name with "mac os",
// "windows" or "linux" in it, unless the name or the manufacturer marks an
// Android device (whose system is a Linux too).
bool isDesktopRun(const platform::DeviceProfile& p);
bool isIOS(const platform::DeviceProfile& p);           // "iphone os" in the OS name
bool isAndroid(const platform::DeviceProfile& p);       // "android" in the manufacturer
bool isIpad(const platform::DeviceProfile& p);          // "ipad" in the OS name
bool isIpad2OrLater(const platform::DeviceProfile& p);  // "ipad2" .. "ipad5" in the OS name
// The iOS major version: the third blank-separated word of the OS name up to
// its first dot, read as a whole number ("iPhone OS 9.3.2 iPad3,4" gives 9);
// 0 when not iOS or not a number.
int iosMajorVersion(const platform::DeviceProfile& p);

// "it" for an Italian device that is not a desktop run, else "en_uk".
QString chooseLanguage(const QString& deviceLanguage, bool desktopRun);

}  // namespace Code::DeviceKind
