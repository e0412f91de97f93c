/*
 * Checks how the device profile decides the kind of device and the starting language. The first
 * tests call the DeviceKind functions on made-up profiles and need no running core. The fixture
 * tests set a device, start the core and read the result through Core, which shows that the same
 * rules reach the app. Order counts there: the device has to be set before the start, and the
 * desktop answer, once read, holds until the run state is reset.
 */
#include "Code/CoreDeviceKind.h"
#include "CoreTestEnv.h"
#include "harness/GlobalStateReset.h"

using namespace Code;

namespace {
// One row of the table: the two profile strings, then the answers expected from DeviceKind.
struct DeviceCase {
    const char* os;
    const char* manufacturer;
    bool desktop, ios, android, ipad, ipad2OrLater;
    int iosMajor;
};

// Fills just the two fields that vary in the table; the others keep the defaults of DeviceProfile.
platform::DeviceProfile profile(const char* os, const char* manufacturer)
{
    platform::DeviceProfile p;
    p.osName = QString::fromUtf8(os);
    p.manufacturer = QString::fromUtf8(manufacturer);
    return p;
}
}  // namespace

TEST(CoreDeviceKind, NamesAreComparedIgnoringCase)
{
    // The manufacturer separates Android from desktop Linux: "Linux 4.9" counts as Android with
    // "ANDROID" and as desktop with "Linux". "Android 13 Linux" from Google matches no kind, so
    // the word in the system name is not enough. The major version stops at the dot: "9.3.2" gives
    // 9, the hexadecimal "0x1F.2" gives 31, and "beta" or nothing gives 0.
    const DeviceCase cases[] = {
        // os, manufacturer, desktop, ios, android, ipad, ipad2+, iOS major
        {"Windows 10", "Windows", true, false, false, false, false, 0},
        {"wInDoWs 7", "Microsoft", true, false, false, false, false, 0},
        {"Mac OS 14.1", "Apple", true, false, false, false, false, 0},
        {"MAC OS X 10.6", "Apple", true, false, false, false, false, 0},
        {"Linux 6.1.0-18-amd64", "Linux", true, false, false, false, false, 0},
        {"Linux 3.4.0-perf", "Android Linux", false, false, true, false, false, 0},
        {"Linux 4.9", "ANDROID", false, false, true, false, false, 0},
        {"Android 13 Linux", "Google", false, false, false, false, false, 0},
        {"iPhone OS 9.3.2 iPad3,4", "Apple", false, true, false, true, true, 9},
        {"IPHONE OS 16.1 iPhone14,2", "Apple", false, true, false, false, false, 16},
        {"iphone os 12.0 ipad2,1", "Apple", false, true, false, true, true, 12},
        {"iPhone OS 12.0 iPad8,1", "Apple", false, true, false, true, false, 12},
        {"iPhone OS 0x1F.2 iPad5,1", "Apple", false, true, false, true, true, 31},
        {"iPhone OS beta iPad5,1", "Apple", false, true, false, true, true, 0},
        {"iPhone OS", "Apple", false, true, false, false, false, 0},
    };
    for (const auto& c : cases) {
        const platform::DeviceProfile p = profile(c.os, c.manufacturer);
        // The rows share the same six expectations, so the trace adds the system name to a
        // failure.
        SCOPED_TRACE(c.os);
        EXPECT_EQ(DeviceKind::isDesktopRun(p), c.desktop);
        EXPECT_EQ(DeviceKind::isIOS(p), c.ios);
        EXPECT_EQ(DeviceKind::isAndroid(p), c.android);
        EXPECT_EQ(DeviceKind::isIpad(p), c.ipad);
        EXPECT_EQ(DeviceKind::isIpad2OrLater(p), c.ipad2OrLater);
        EXPECT_EQ(DeviceKind::iosMajorVersion(p), c.iosMajor);
    }
}

TEST(CoreDeviceKind, ItalianOnlyForAnItalianDeviceThatIsNotADesktopRun)
{
    // Unlike the system names above, the language is compared exactly: "IT" and "it_IT" fall back
    // to "en_uk", as do other languages and an empty one.
    const struct {
        const char* language;
        bool desktop;
        const char* chosen;
    } cases[] = {
        {"it", false, "it"},       {"it", true, "en_uk"},  {"IT", false, "en_uk"},
        {"it_IT", false, "en_uk"}, {"en", false, "en_uk"}, {"de", false, "en_uk"},
        {"es", false, "en_uk"},    {"fr", false, "en_uk"}, {"", false, "en_uk"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DeviceKind::chooseLanguage(QString::fromUtf8(c.language), c.desktop), QLatin1String(c.chosen))
            << c.language << " desktop " << c.desktop;
}

class CoreDeviceRun : public CoreTestEnv {};

// Follows the chosen language through startup: the catalogue hook must receive the app name and
// "en_uk", and Core must report the same language.
TEST_F(CoreDeviceRun, ItalianOnADesktopRunStartsInEnglish)
{
    setDevice(QStringLiteral("Linux 6.1"), QStringLiteral("Linux"), QStringLiteral("it"));
    QStringList init;
    Code::StartupHooks hooks;
    // Appends both arguments, so a second call to the hook would lengthen the list and fail the
    // comparison below.
    hooks.initCatalogue = [&](const QString& app, const QString& lang) { init << app << lang; };
    startCore(hooks);
    EXPECT_EQ(init, (QStringList{QStringLiteral("vorlani"), QStringLiteral("en_uk")}));
    EXPECT_EQ(Core::language(), QStringLiteral("en_uk"));
}

// The manufacturer "Android Linux" makes this a device and not a desktop run, so "it" is kept.
TEST_F(CoreDeviceRun, ItalianOnAnAndroidDeviceStartsInItalian)
{
    setDevice(QStringLiteral("Linux 3.4.0"), QStringLiteral("Android Linux"), QStringLiteral("it"));
    startCore();
    EXPECT_FALSE(Core::RunOnComputer());
    EXPECT_TRUE(Core::IsAndroid());
    EXPECT_EQ(Core::language(), QStringLiteral("it"));
}

TEST_F(CoreDeviceRun, TheDesktopRunAnswerIsKeptForTheRun)
{
    // This first read fixes the answer. After the switch to an iPhone profile it stays true, while
    // the iOS reads follow the new profile at once.
    EXPECT_TRUE(Core::RunOnComputer());
    setDevice(QStringLiteral("iPhone OS 16.1"), QStringLiteral("Apple"), QStringLiteral("it"));
    EXPECT_TRUE(Core::RunOnComputer());  // kept
    EXPECT_TRUE(Core::IsIOS());          // evaluated at each read
    EXPECT_EQ(Core::versioneIOS(), 16);
    harness::resetCoreRunState();  // a new run
    EXPECT_FALSE(Core::RunOnComputer());
}
