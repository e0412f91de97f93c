// The bridge's calls: names and values as the native half receives them, how
// answers are read, and which errors reach the caller.
#include "NativeQuenterraFixture.h"
#include "harness/GlobalStateReset.h"

#include "QN/NativeQuenterraMailAttachment.h"
#include "platform/native/ExtensionError.h"

#include <QTimeZone>
#include <cmath>
#include <functional>
#include <limits>

using platform::native::ExtensionError;
using QN::NativeQuenterra;

namespace {
const QString kShared = QStringLiteral("vorlani_creation.jpg");
const QString kDescriptor = QStringLiteral("vorlani_creation.jpg|documents|image/jpg|vorlani_creation.jpg");
}  // namespace

TEST_F(NativeQuenterraTest, ContextIsMadeWithTheFirstBridgeAndSharedByTheNext)
{
    NativeQuenterra first;
    NativeQuenterra second;
    // One context for two bridges, and making them sends no call to the native half.
    EXPECT_EQ(ext->contextsMade(), 1);
    EXPECT_TRUE(ext->calls().empty());
}

TEST_F(NativeQuenterraTest, CoreGetsNullAndOneExceptionLinePerReadWithoutTheExtension)
{
    ext->uninstall();
    // The failure is not remembered: each read tries again and logs again, so the count equals the
    // number of reads. Once the extension is back the next read succeeds and the count stays at 2.
    for (int read = 1; read <= 2; ++read) {
        EXPECT_EQ(NativeQuenterra::createForCore(), nullptr);
        EXPECT_EQ(logLinesContaining(QStringLiteral("type: Exception")), read);
    }
    EXPECT_NE(log.last().indexOf(QStringLiteral("QN.NativeQuenterra")), -1) << log.last().toStdString();

    // The new recorder has to replace ext, which still points at the one taken out.
    ext = platform::native::RecordingExtension::install(NativeQuenterra::EXTENSION_ID);
    EXPECT_NE(NativeQuenterra::createForCore(), nullptr);
    EXPECT_EQ(logLinesContaining(QStringLiteral("type: Exception")), 2);
}

TEST_F(NativeQuenterraTest, SupportAnswerFollowsTheTruthRules)
{
    // Null, zero, NaN and empty text are false; everything else is true. Content does not matter,
    // so the text "false" and an empty list are both true.
    const struct {
        QVariant answer;
        bool expected;
    } cases[] = {
        {QVariant(), false},
        {QVariant::fromValue(nullptr), false},
        {false, false},
        {true, true},
        {0, false},
        {0.0, false},
        {std::numeric_limits<double>::quiet_NaN(), false},
        {QString(), false},
        {-2, true},
        {0.5, true},
        {QStringLiteral("false"), true},  // any non-empty text
        {QVariantList{}, true},
    };
    for (const auto& c : cases) {
        // The answer is kept after the first question, so without this reset every case would see
        // the answer of the first one.
        harness::resetNativeBridgeState();
        ext->clearCalls();
        ext->answer(QStringLiteral("isSupported"), c.answer);
        EXPECT_EQ(NativeQuenterra::isSupported(), c.expected) << c.answer.toString().toStdString();
        EXPECT_EQ(NativeQuenterra::isSupported(), c.expected);
        // Two questions but one native call: the second is answered from the kept value.
        EXPECT_EQ(ext->callNames(), QStringList{QStringLiteral("isSupported")});
        EXPECT_TRUE(ext->lastArgs(QStringLiteral("isSupported")).isEmpty());
    }
}

TEST_F(NativeQuenterraTest, FailedSupportQuestionIsFalseForTheRunAndNotRepeated)
{
    ext->fail(QStringLiteral("isSupported"), QStringLiteral("no such method"), 3500);
    EXPECT_FALSE(NativeQuenterra::isSupported());
    EXPECT_EQ(logLinesContaining(QStringLiteral("no such method")), 1);
    EXPECT_EQ(logLinesContaining(QStringLiteral("3500")), 1);

    // The extension would now say yes, but the failed question has already settled the answer as
    // false, and the native half is not asked again.
    ext->answer(QStringLiteral("isSupported"), true);
    EXPECT_FALSE(NativeQuenterra::isSupported());
    EXPECT_EQ(ext->callCount(QStringLiteral("isSupported")), 1);
}

TEST_F(NativeQuenterraTest, SupportQuestionWithoutAnExtensionIsFalseNotAnError)
{
    ext->uninstall();
    EXPECT_FALSE(NativeQuenterra::isSupported());
    EXPECT_FALSE(NativeQuenterra::isSupported());
    // Two questions leave one line, because the failure is kept. The core bridge differs here: it
    // logs on every read.
    EXPECT_EQ(logLinesContaining(QStringLiteral("isSupported failed")), 1);
}

TEST_F(NativeQuenterraTest, EachOperationSendsItsCallWithItsValuesInOrder)
{
    putInDocuments(kShared);
    // shareImageOnSocial is given this full path and shareImage just the file name; both must
    // arrive unchanged.
    const QString fullPath = platform::AppPaths::inDocuments(kShared);
    QDateTime start(QDate(2026, 3, 1), QTime(12, 0, 0, 900), QTimeZone::utc());
    QDateTime end(QDate(2026, 3, 1), QTime(13, 30, 0), QTimeZone::utc());
    // Start is 12:00:00.900 and is sent as 12:00:00. The end is an hour and a half later, hence
    // the start plus 5400 seconds in the expected values.
    const quint32 startSeconds = quint32(start.toSecsSinceEpoch());  // the fraction is cut

    // Optional values that the caller leaves out are still sent, so the number of arguments stays
    // fixed: an alert without other buttons sends an empty text as its fourth value, and a mail
    // without attachments sends a null as its sixth. The devices also show that a platform in a
    // method's name does not limit it: getNetworkInfoAndroid makes its call on an iPhone.
    const struct {
        Device device;
        std::function<void(NativeQuenterra&)> run;
        QString call;
        QVariantList args;
    } cases[] = {
        {Device::Linux,
         [](NativeQuenterra& b) { b.showAlertWithTitleAndMessage("T", "M", "Close"); },
         "showAlertWithTitleAndMessage",
         {"T", "M", "Close", QString()}},
        {Device::Linux,
         [](NativeQuenterra& b) { b.showAlertWithTitleAndMessage("T", "M", "Close", "A,B"); },
         "showAlertWithTitleAndMessage",
         {"T", "M", "Close", "A,B"}},
        {Device::Linux,
         [&](NativeQuenterra& b) { b.addEventToCalendar("Cena", "Roma", start, end); },
         "addEventToCalendar",
         {"Cena", "Roma", QVariant::fromValue(startSeconds), QVariant::fromValue(quint32(startSeconds + 5400)),
          QString(), QString()}},
        {Device::Linux, [](NativeQuenterra& b) { b.isMailComposerAvailable(); }, "isMailComposerAvailable", {}},
        {Device::Android,
         [](NativeQuenterra& b) {
             // Attachments cross to the native half as descriptor texts in a list, not as objects.
             b.sendMail("Subject", "Body\n\nCiao\n", "", "", "",
                        QStringList{QN::NativeQuenterraMailAttachment::sharedPicture().descriptor()});
         },
         "sendMailWithOptions",
         {"Subject", "Body\n\nCiao\n", "", "", "", QStringList{kDescriptor}}},
        {Device::Linux,
         [](NativeQuenterra& b) { b.sendMail("S", "B", "to@x", "cc@x", "bcc@x"); },
         "sendMailWithOptions",
         {"S", "B", "to@x", "cc@x", "bcc@x", QVariant()}},
        {Device::IPhone,
         [](NativeQuenterra& b) { b.isShareImageOnSocialAvailable(); },
         "isShareImageOnSocialAvailable",
         {}},
        {Device::IPhone,
         [&](NativeQuenterra& b) { b.shareImageOnSocial("Guarda", "twitter", fullPath); },
         "shareImageOnSocial",
         {"Guarda", "twitter", fullPath}},
        {Device::Linux, [](NativeQuenterra& b) { b.findInterfacesIOS(); }, "getInterfaces", {}},
        {Device::IPhone, [](NativeQuenterra& b) { b.getNetworkInfoAndroid(); }, "getNetworkInfo", {}},
        {Device::Android,
         [&](NativeQuenterra& b) { b.shareImage("Vorlani", "Guarda", kShared); },
         "shareImage",
         {"Vorlani", "Guarda", kShared}},
        {Device::Android, [](NativeQuenterra& b) { b.getDeviceId(); }, "getDeviceId", {}},
        {Device::IPhone, [](NativeQuenterra& b) { b.getOSVersion(); }, "getOSVersion", {}},
    };
    for (const auto& c : cases) {
        // Each case starts without kept state or recorded calls, so the check below can demand
        // exactly one call.
        harness::resetNativeBridgeState();
        ext->clearCalls();
        runOn(c.device);
        NativeQuenterra bridge;
        c.run(bridge);
        // Compares the whole list, so an extra call fails as well. It stops the test on a
        // mismatch, because lastArgs would then be asked about a call that may not have been made.
        ASSERT_EQ(ext->callNames(), QStringList{c.call}) << c.call.toStdString();
        EXPECT_EQ(ext->lastArgs(c.call), c.args) << c.call.toStdString();
    }
}

TEST_F(NativeQuenterraTest, TheSharedPictureDescriptorHasItsFourFields)
{
    const auto attachment = QN::NativeQuenterraMailAttachment::sharedPicture();
    EXPECT_EQ(attachment.descriptor(), kDescriptor);
    // Reading the descriptor back gives an equal attachment. Exactly four parts are needed: three
    // or five give none.
    EXPECT_EQ(QN::NativeQuenterraMailAttachment::parse(kDescriptor), attachment);
    EXPECT_FALSE(QN::NativeQuenterraMailAttachment::parse(QStringLiteral("a|b|c")));
    EXPECT_FALSE(QN::NativeQuenterraMailAttachment::parse(QStringLiteral("a|b|c|d|e")));
}

TEST_F(NativeQuenterraTest, BooleanQueriesAreTrueOnlyForABooleanTrue)
{
    runOn(Device::IPhone);
    NativeQuenterra bridge;
    // The two columns differ for 1 and 1.0, which equal true without being booleans: shareImage
    // accepts them and the other three do not. The number 2 and the text "true" are refused by all
    // four.
    const struct {
        QVariant answer;
        bool strict;      // isMailComposerAvailable, isShareImageOnSocialAvailable, shareImageOnSocial
        bool equalsTrue;  // shareImage also takes an answer equal to true
    } cases[] = {
        {true, true, true},         {false, false, false}, {1, false, true},
        {1.0, false, true},         {2, false, false},     {QStringLiteral("true"), false, false},
        {QVariant(), false, false},
    };
    const QString picture = putInDocuments(kShared);
    for (const auto& c : cases) {
        ext->answer("isMailComposerAvailable", c.answer);
        ext->answer("isShareImageOnSocialAvailable", c.answer);
        ext->answer("shareImageOnSocial", c.answer);
        ext->answer("shareImage", c.answer);
        // Needed in every round, because the shareImage check at the end leaves the device on
        // Android. One bridge serves both devices.
        runOn(Device::IPhone);
        EXPECT_EQ(bridge.isMailComposerAvailable(), c.strict) << c.answer.toString().toStdString();
        EXPECT_EQ(bridge.isShareImageOnSocialAvailable(), c.strict);
        EXPECT_EQ(bridge.shareImageOnSocial("m", "facebook", picture), c.strict);
        runOn(Device::Android);
        EXPECT_EQ(bridge.shareImage("Vorlani", "t", kShared), c.equalsTrue) << c.answer.toString().toStdString();
    }
}

TEST_F(NativeQuenterraTest, NetworkInfoIsTheAnswerOnlyWhenItIsText)
{
    NativeQuenterra bridge;
    ext->answer("getNetworkInfo", QStringLiteral("wifi 10.0.0.2"));
    EXPECT_EQ(bridge.getNetworkInfoAndroid(), QStringLiteral("wifi 10.0.0.2"));
    // A number is not turned into text: 42 gives no value, just as a null answer does.
    ext->answer("getNetworkInfo", 42);
    EXPECT_EQ(bridge.getNetworkInfoAndroid(), std::nullopt);
    ext->answer("getNetworkInfo", QVariant());
    EXPECT_EQ(bridge.getNetworkInfoAndroid(), std::nullopt);
}

TEST_F(NativeQuenterraTest, InterfacesComeBackAsRecordsInTheAnswersOrder)
{
    const QVariantMap v4{
        {"address", "10.0.0.2"}, {"broadcast", "10.0.0.255"}, {"prefixLength", 24}, {"ipVersion", "IPV4"}};
    const QVariantMap v6{{"address", "fe80::1"}, {"broadcast", ""}, {"prefixLength", 64}, {"ipVersion", "IPV6"}};
    const QVariantMap en0{{"name", "en0"},
                          {"displayName", "Wi-Fi"},
                          {"mtu", 1500},
                          {"active", true},
                          {"hardwareAddress", "AA:BB:CC:DD:EE:FF"},
                          {"addresses", QVariantList{v4, v6}}};
    // An interface without addresses still carries the key, with an empty list. Leaving the key
    // out is an error, as the next test shows.
    const QVariantMap lo0{{"name", "lo0"},   {"displayName", "lo0"},  {"mtu", 16384},
                          {"active", false}, {"hardwareAddress", ""}, {"addresses", QVariantList{}}};
    ext->answer("getInterfaces", QVariantList{en0, lo0});
    NativeQuenterra bridge;
    const QList<QN::NetworkInterface> list = bridge.findInterfacesIOS();
    ASSERT_EQ(list.size(), 2);
    // The full comparison also fixes the order of the addresses, IPv4 before IPv6 as in the
    // answer, and keeps the empty broadcast text as it is.
    EXPECT_EQ(list[0], QN::NetworkInterface("en0", "Wi-Fi", 1500, true, "AA:BB:CC:DD:EE:FF",
                                            {QN::InterfaceAddress("10.0.0.2", "10.0.0.255", 24, "IPV4"),
                                             QN::InterfaceAddress("fe80::1", "", 64, "IPV6")}));
    EXPECT_EQ(list[1].name(), "lo0");
    EXPECT_FALSE(list[1].active());
    EXPECT_EQ(logLinesContaining("Entering findInterfaces()"), 1);

    // Initial values of the records.
    EXPECT_EQ(QN::NetworkInterface().mtu(), -1);
    EXPECT_EQ(QN::InterfaceAddress().ipVersion(), "IPV4");
    EXPECT_EQ(QN::InterfaceAddress().prefixLength(), -1);
}

TEST_F(NativeQuenterraTest, AnInterfaceListElementThatIsNoRecordIsAnErrorToTheCaller)
{
    NativeQuenterra bridge;
    const QVariantMap noAddresses{
        {"name", "en0"}, {"displayName", "en0"}, {"mtu", 1500}, {"active", true}, {"hardwareAddress", ""}};
    // A copy that gains the missing key, so the text in place of an address record is all that is
    // wrong with it.
    QVariantMap badAddress = noAddresses;
    badAddress.insert("addresses", QVariantList{QStringLiteral("10.0.0.2")});
    // Four answers with the wrong shape at different depths: an element that is text, a record
    // without addresses, an address that is text, and an answer that is no list at all. Each must
    // throw rather than give a shorter list.
    for (const QVariant& answer : {QVariant(QVariantList{QStringLiteral("en0")}), QVariant(QVariantList{noAddresses}),
                                   QVariant(QVariantList{badAddress}), QVariant(QStringLiteral("en0"))}) {
        ext->answer("getInterfaces", answer);
        EXPECT_THROW(bridge.findInterfacesIOS(), platform::Error);
    }
}

TEST_F(NativeQuenterraTest, ErrorsOfCallsReachTheCaller)
{
    const QString picture = putInDocuments(kShared);
    const struct {
        Device device;
        QString call;
        std::function<void(NativeQuenterra&)> run;
    } cases[] = {
        {Device::Linux, "showAlertWithTitleAndMessage",
         [](NativeQuenterra& b) { b.showAlertWithTitleAndMessage("t", "m", "c"); }},
        {Device::Linux, "addEventToCalendar",
         [](NativeQuenterra& b) {
             b.addEventToCalendar("t", "l", QDateTime::currentDateTimeUtc(), QDateTime::currentDateTimeUtc());
         }},
        {Device::Linux, "isMailComposerAvailable", [](NativeQuenterra& b) { b.isMailComposerAvailable(); }},
        {Device::Android, "sendMailWithOptions", [](NativeQuenterra& b) { b.sendMail("s", "b", ""); }},
        {Device::IPhone, "isShareImageOnSocialAvailable",
         [](NativeQuenterra& b) { b.isShareImageOnSocialAvailable(); }},
        {Device::IPhone, "shareImageOnSocial",
         [&](NativeQuenterra& b) { b.shareImageOnSocial("m", "facebook", picture); }},
        {Device::Linux, "getInterfaces", [](NativeQuenterra& b) { b.findInterfacesIOS(); }},
        {Device::Linux, "getNetworkInfo", [](NativeQuenterra& b) { b.getNetworkInfoAndroid(); }},
        {Device::Android, "shareImage", [&](NativeQuenterra& b) { b.shareImage("s", "t", kShared); }},
        {Device::Android, "getDeviceId", [](NativeQuenterra& b) { b.getDeviceId(); }},
        {Device::IPhone, "getOSVersion", [](NativeQuenterra& b) { b.getOSVersion(); }},
    };
    for (const auto& c : cases) {
        runOn(c.device);
        ext->fail(c.call, "native failure", 7);
        // Made outside the try block, so an error from making the bridge cannot pass for the error
        // of the call.
        NativeQuenterra bridge;
        try {
            c.run(bridge);
            // Reached only when the call returns normally, which would mean that the bridge had
            // swallowed the native error.
            ADD_FAILURE() << c.call.toStdString() << " did not throw";
        } catch (const ExtensionError& e) {
            // Number and message must arrive just as they were scripted above.
            EXPECT_EQ(e.errorID(), 7);
            EXPECT_EQ(e.message(), "native failure");
        }
        // Takes the scripted failure away again, so it cannot reach into a later case.
        ext->unscript(c.call);
    }
}

TEST_F(NativeQuenterraTest, AContextThatCannotBeMadeIsAnErrorToTheCaller)
{
    NativeQuenterra bridge;
    // The bridge was made while the extension was there. Disposing it first forces the next call
    // to make a context again, and with the extension gone that is what fails.
    bridge.dispose();
    ext->uninstall();
    try {
        bridge.isMailComposerAvailable();
        ADD_FAILURE() << "no error";
    } catch (const ExtensionError& e) {
        EXPECT_EQ(e.errorID(), ExtensionError::kNoExtension);
    }
}

TEST_F(NativeQuenterraTest, InvalidCalendarDateIsLoggedAndSentAsZero)
{
    NativeQuenterra bridge;
    // Only the start is invalid: it goes out as 0 and leaves one log line, while the end keeps its
    // 100 seconds. The event is still sent, with the dates in third and fourth place after title
    // and location.
    bridge.addEventToCalendar("t", "l", QDateTime(), QDateTime::fromSecsSinceEpoch(100, QTimeZone::utc()));
    EXPECT_EQ(ext->lastArgs("addEventToCalendar")[2], QVariant::fromValue(quint32(0)));
    EXPECT_EQ(ext->lastArgs("addEventToCalendar")[3], QVariant::fromValue(quint32(100)));
    EXPECT_EQ(logLinesContaining("start date is not valid"), 1);
}
