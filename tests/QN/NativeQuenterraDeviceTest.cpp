// Which calls each device makes (iOS device, iOS simulator, Android,
// computers), the device id and its "uid" store, the iOS version.
#include "NativeQuenterraFixture.h"
#include "harness/GlobalStateReset.h"

#include "platform/LocalStore.h"

#include <QRegularExpression>

using QN::NativeQuenterra;

// The loop changes the profile without any reset between rows, so the three static tests must read
// the current profile on each call and keep no earlier answer.
TEST_F(NativeQuenterraTest, PlatformTestsReadTheDeviceIgnoringCase)
{
    // The rows are chosen as contrasts. The same "Linux 5.10" is used with both Android makers, so
    // Android is told by the manufacturer, while "Apple" with "Mac OS 13.1" is not iOS, so there
    // the OS name decides. "x86_64" after "iPhone OS" means simulator, yet "Windows 10 x86" is
    // neither iOS nor simulator. A simulator still counts as iOS.
    const struct {
        QString os, manufacturer;
        bool ios, simulator, android;
    } cases[] = {
        {"iPhone OS 16.1 iPhone14,2", "Apple", true, false, false},
        {"IPHONE OS 9.3.2 iPad4,1", "Apple", true, false, false},
        {"iPhone OS 16.1 x86_64", "Apple", true, true, false},
        {"Linux 5.10", "Android Linux", false, false, true},
        {"Linux 5.10", "ANDROID", false, false, true},
        {"Windows 10 x86", "Windows", false, false, false},
        {"Mac OS 13.1", "Apple", false, false, false},
    };
    for (const auto& c : cases) {
        // Starting from a copy keeps the other profile fields as they are; the change takes effect
        // only with setCurrent, and TearDown puts the saved profile back.
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.osName = c.os;
        p.manufacturer = c.manufacturer;
        platform::DeviceProfile::setCurrent(p);
        EXPECT_EQ(NativeQuenterra::IsIOS(), c.ios) << c.os.toStdString();
        EXPECT_EQ(NativeQuenterra::IsIOSEmulator(), c.simulator) << c.os.toStdString();
        EXPECT_EQ(NativeQuenterra::IsAandroid(), c.android) << c.manufacturer.toStdString();
    }
}

TEST_F(NativeQuenterraTest, DeviceTestsDecideWhichCallsAreMade)
{
    // The picture has to exist, because shareImage refuses a missing file before it calls the
    // extension, and the Android row would then fail for the wrong reason.
    putInDocuments("vorlani_creation.jpg");
    const QImage picture(2, 2, QImage::Format_ARGB32);
    // The answers are set once for all rows: clearCalls drops the recorded calls but not these.
    ext->answer("isShareImageOnSocialAvailable", true);
    ext->answer("shareImage", true);
    ext->answer("getOSVersion", 16);
    ext->answer("encodeImage", 0);
    const struct {
        Device device;
        bool social, share, osVersion, nativeEncode;
    } cases[] = {
        {Device::IPhone, true, false, true, true},   {Device::IOSSimulator, false, false, true, false},
        {Device::Android, false, true, false, true}, {Device::Windows, false, false, false, false},
        {Device::Linux, false, false, false, false},
    };
    for (const auto& c : cases) {
        // The reset comes before the bridge is built, so that no row is answered from class-wide
        // state of the row before. Clearing the calls makes the counts below belong to one row
        // instead of adding up.
        harness::resetNativeBridgeState();
        ext->clearCalls();
        runOn(c.device);
        NativeQuenterra bridge;
        SCOPED_TRACE(deviceName(c.device));
        EXPECT_EQ(bridge.isShareImageOnSocialAvailable(), c.social);
        // The returned false alone would not show whether the extension was asked, so the number
        // of calls is checked beside each result.
        EXPECT_EQ(ext->callCount("isShareImageOnSocialAvailable"), c.social ? 1 : 0);
        EXPECT_EQ(bridge.shareImage("Vorlani", "t", "vorlani_creation.jpg"), c.share);
        EXPECT_EQ(ext->callCount("shareImage"), c.share ? 1 : 0);
        // The simulator row differs here from the sharing checks: it makes no social call but does
        // ask for the version, and so gets 16 from one call.
        EXPECT_EQ(bridge.getOSVersion(), c.osVersion ? 16 : 0);
        EXPECT_EQ(ext->callCount("getOSVersion"), c.osVersion ? 1 : 0);
        // Only the call count matters here. Devices without the native encoder still encode the
        // picture, but inside the app.
        bridge.encodeImage(picture, NativeQuenterra::EncodeImageFormatPng);
        EXPECT_EQ(ext->callCount("encodeImage"), c.nativeEncode ? 1 : 0);
    }
}

// Zero stands for "not known yet", so it is never kept as the final answer, while the first
// version above zero is.
TEST_F(NativeQuenterraTest, OsVersionIsAskedAgainOnlyWhileItIsZero)
{
    runOn(Device::IPhone);
    NativeQuenterra bridge;
    ext->answer("getOSVersion", 0);
    EXPECT_EQ(bridge.getOSVersion(), 0);
    ext->answer("getOSVersion", QStringLiteral("9.3"));  // text is not a number
    EXPECT_EQ(bridge.getOSVersion(), 0);
    ext->answer("getOSVersion", 9.3);
    EXPECT_EQ(bridge.getOSVersion(), 9.3);
    ext->answer("getOSVersion", 10);
    EXPECT_EQ(bridge.getOSVersion(), 9.3);
    // The three calls got 0, the text and 9.3. The fourth request was met by the kept 9.3, which
    // is why the new answer 10 never showed.
    EXPECT_EQ(ext->callCount("getOSVersion"), 3);
    EXPECT_EQ(logLinesContaining("IOS Version:9.3"), 1);
}

TEST_F(NativeQuenterraTest, DeviceIdIsAStoredGuidOffAndroidAndLastsAcrossRuns)
{
    // Declared outside the block so that the id outlives the first bridge and can be compared with
    // the one a later bridge reads.
    QString firstRun;
    {
        NativeQuenterra bridge;
        firstRun = bridge.getDeviceId();
        EXPECT_EQ(bridge.getDeviceId(), firstRun);
    }
    static const QRegularExpression guid(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    EXPECT_TRUE(guid.match(firstRun).hasMatch()) << firstRun.toStdString();
    // The clock digits: low 32 bits of the wall clock.
    const auto clock = quint32(rt().wallClockMs() & 0xFFFFFFFF);
    // The last group starts at index 24, after 8+4+4+4 digits and four hyphens, and its first 8
    // digits are the clock. A short value is padded, so 0xABC would read 00000ABC. The comparison
    // needs the clock to give the same value now as when the id was made.
    EXPECT_EQ(firstRun.mid(24, 8), QStringLiteral("%1").arg(clock, 8, 16, QLatin1Char('0')).toUpper());
    // Opening the store anew by name shows that the id was really written under the key "uid" and
    // not just remembered by the bridge.
    EXPECT_EQ(platform::LocalStore("uid").value("uid").toString(), firstRun);

    // A later run: the class-wide state is gone, the store is not.
    harness::resetNativeBridgeState();
    NativeQuenterra laterRun;
    EXPECT_EQ(laterRun.getDeviceId(), firstRun);
    EXPECT_TRUE(ext->calls().empty());
}

TEST_F(NativeQuenterraTest, DeviceIdReplacesAnUnusableStoredValue)
{
    {
        // The inner block flushes and closes this store before the bridge opens its own, so the
        // bridge finds the number 12 where it expects a text id.
        platform::LocalStore store("uid");
        store.setValue("uid", 12);
        store.flush();
    }
    NativeQuenterra bridge;
    const QString id = bridge.getDeviceId();
    // 32 hex digits and 4 hyphens make 36 characters, so a new id was made and then stored over
    // the 12.
    EXPECT_EQ(id.size(), 36);
    EXPECT_EQ(platform::LocalStore("uid").value("uid").toString(), id);
    EXPECT_EQ(logLinesContaining("no usable id"), 1);
}

TEST_F(NativeQuenterraTest, AndroidDeviceIdComesFromTheNativeHalfOncePerRun)
{
    runOn(Device::Android);
    ext->answer("getDeviceId", QStringLiteral("9774d56d682e549c"));
    NativeQuenterra bridge;
    EXPECT_EQ(bridge.getDeviceId(), "ANDROID-9774d56d682e549c");
    EXPECT_EQ(bridge.getDeviceId(), "ANDROID-9774d56d682e549c");
    EXPECT_EQ(ext->callCount("getDeviceId"), 1);
    // On Android no "uid" store is written; the id is remembered only for the run and comes from
    // the extension again in the next.
    EXPECT_FALSE(QFile::exists(platform::LocalStore::filePath("uid")));
}
