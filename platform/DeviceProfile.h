#pragma once
// What the app knows of the device it runs on: operating-system name,
// manufacturer, device language, density class and screen size in pixels.
// On a computer the profile is chosen with command-line options; the default
// is a tablet of 768 x 1024 pixels at density class 160 on this computer's
// own operating system.
#include <QSize>
#include <QString>
#include <QStringList>
#include <optional>

namespace platform {

struct DeviceProfile {
    QString osName;        // e.g. "Linux 6.1", "Windows 10", "iPhone OS 16.1 iPad8,1"
    QString manufacturer;  // e.g. "Linux", "Android Linux", "Apple"
    QString language;      // device language code, e.g. "en", "it"
    int densityClass = 160;
    QSize screenPixels{768, 1024};

    // Options: --os "NAME", --manufacturer "NAME", --lang CODE, --density N,
    // --screen WxH (also --opt=value; the last of a repeated option counts).
    // Anything not given, or not of its form, keeps the default; the app's
    // command line refuses those (Code::AppCommandLine).
    static DeviceProfile fromArguments(const QStringList& arguments);
    // The forms of the two numeric options: "WxH" with whole positive sides,
    // and a whole positive number.
    static std::optional<QSize> parseScreen(const QString& text);
    static std::optional<int> parseDensity(const QString& text);
    // This computer: its OS name from Qt, the system locale's language.
    static DeviceProfile computerDefault();

    static const DeviceProfile& current();
    static void setCurrent(const DeviceProfile& profile);
};

}  // namespace platform
