// The computer's stand-in for the native half: honest answers, real network
// interfaces and real in-place encoding; and the bridge on top of it.
#include "../../QN/NativeQuenterraFixture.h"
#include "platform/native/ComputerNativeQuenterra.h"
#include "platform/native/ExtensionError.h"
#include "platform/native/ExtensionRegistry.h"
#include "platform/native/HostNetworkInterfaces.h"
#include "platform/native/PicturePixels.h"

#include <QBuffer>
#include <QImageReader>

using namespace platform::native;

namespace {
// The bridge fixture (fresh environment, device, captured log) with the
// stand-in registered in place of the recording extension.
class ComputerNativeQuenterraTest : public NativeQuenterraTest {
protected:
    void SetUp() override
    {
        NativeQuenterraTest::SetUp();
        ComputerNativeQuenterra::registerAsExtension();
        context_ = ExtensionRegistry::createContext(ComputerNativeQuenterra::EXTENSION_ID);
    }
    // Makes the call and turns an ExtensionError into its number, so a table row can be checked
    // with one comparison. Only ExtensionError is caught; an exception of an unrelated type leaves
    // this helper and fails the test.
    int errorOf(const QString& name, QVariantList args)
    {
        try {
            context_->call(name, args);
        } catch (const ExtensionError& e) {
            return e.errorID();
        }
        // Zero here means that the call returned without throwing.
        return 0;
    }

    std::shared_ptr<ExtensionContext> context_;
};
}  // namespace

TEST_F(ComputerNativeQuenterraTest, AnswersHonestlyThatAComputerHasNoComposerPostingOrShareSheet)
{
    // One text serves for every string argument, because these rows turn on the number and type of
    // the arguments and not on what they say.
    const QString s = QStringLiteral("s");
    // Calls that must answer false without throwing. Each row has the argument count its call
    // expects: shareImage with three strings answers false, while two strings are a bad-arguments
    // error in the table below.
    const struct {
        QString name;
        QVariantList args;
    } falseAnswers[] = {
        {"isSupported", {}},
        {"isMailComposerAvailable", {}},
        {"isShareImageOnSocialAvailable", {}},
        {"shareImageOnSocial", {s, s, s}},
        {"shareImage", {s, s, s}},
    };
    for (const auto& c : falseAnswers)
        EXPECT_EQ(context_->call(c.name, QVariantList(c.args)), QVariant(false)) << c.name.toStdString();

    // Calls that must throw. The error is the expected errorID, and 0 marks the row that must
    // throw a platform::Error instead. The two mail rows show that a list and a null variant both
    // get past the argument check. A 1 x 1 picture takes 4 bytes, so the encodeImage row with 4
    // bytes fails for its format number 7, and the one with 3 bytes for its length.
    const struct {
        QString name;
        QVariantList args;
        int error;
    } failures[] = {
        {"sendMailWithOptions", {s, s, s, s, s, QStringList{s}}, ExtensionError::kNotAvailable},
        {"sendMailWithOptions", {s, s, s, s, s, QVariant()}, ExtensionError::kNotAvailable},
        {"showAlertWithTitleAndMessage", {s, s, s, s}, ExtensionError::kNotAvailable},
        {"addEventToCalendar",
         {s, s, QVariant::fromValue(1u), QVariant::fromValue(2u), s, s},
         ExtensionError::kNotAvailable},
        {"formatDisk", {}, ExtensionError::kUnknownCall},
        {"shareImage", {s, s}, ExtensionError::kBadArguments},
        {"shareImage", {s, s, 3}, ExtensionError::kBadArguments},
        {"isSupported", {s}, ExtensionError::kBadArguments},
        {"encodeImage", {QByteArray(4, 0), 1, 1, 7, 90}, ExtensionError::kBadArguments},
        {"encodeImage", {QByteArray(3, 0), 1, 1, 1, 90}, 0},  // too few bytes: a platform::Error
    };
    for (const auto& c : failures) {
        // This row cannot go through errorOf, whose 0 means that nothing was thrown; EXPECT_THROW
        // demands the exception.
        if (c.error == 0) {
            EXPECT_THROW(context_->call(c.name, QVariantList(c.args)), platform::Error);
            continue;
        }
        EXPECT_EQ(errorOf(c.name, c.args), c.error) << c.name.toStdString();
    }
    EXPECT_EQ(context_->call("getOSVersion"), QVariant(0));
}

TEST_F(ComputerNativeQuenterraTest, ListsTheHostInterfacesWithLoopback)
{
    // The list depends on the machine that runs the test, so only loopback is checked in detail,
    // and the other entries just need a name.
    const QVariantList list = hostNetworkInterfaces();
    ASSERT_FALSE(list.isEmpty());
    bool loopbackSeen = false;
    for (const QVariant& entry : list) {
        const QVariantMap map = entry.toMap();
        EXPECT_FALSE(map.value("name").toString().isEmpty());
        // Linux names its loopback interface "lo", and the checks below apply to that entry alone.
        if (map.value("name") != "lo") continue;
        for (const QVariant& a : map.value("addresses").toList()) {
            const QVariantMap address = a.toMap();
            if (address.value("address") == "127.0.0.1") {
                loopbackSeen = true;
                EXPECT_EQ(address.value("prefixLength"), 8);
                EXPECT_EQ(address.value("ipVersion"), "IPV4");
            }
        }
        EXPECT_GT(map.value("mtu").toInt(), 0);
        EXPECT_TRUE(map.value("active").toBool());
    }
    // Without this the test would pass on a list with no loopback, since the checks inside the
    // loops would not run.
    EXPECT_TRUE(loopbackSeen);

    // Through the bridge, as records.
    QN::NativeQuenterra bridge;
    // The records are compared with the list taken above, so the host's interfaces and their order
    // must stay the same between the two calls.
    const auto records = bridge.findInterfacesIOS();
    EXPECT_EQ(records.size(), list.size());
    EXPECT_EQ(records.first().name(), list.first().toMap().value("name").toString());
}

TEST_F(ComputerNativeQuenterraTest, EncodesInPlaceForABridgeThatBelievesItIsOnAndroid)
{
    runOn(Device::Android);
    // Width and height differ and one far corner has its own colour, so swapped sides or a shifted
    // row would show. The channels differ from each other too, which reveals a swap of red and
    // blue.
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(qRgba(200, 100, 50, 77));
    picture.setPixel(2, 1, qRgba(1, 2, 3, 255));
    QN::NativeQuenterra bridge;
    const auto png = bridge.encodeImage(picture, QN::NativeQuenterra::EncodeImageFormatPng);
    ASSERT_TRUE(png);
    QBuffer buffer;
    buffer.setData(*png);
    buffer.open(QIODevice::ReadOnly);
    // PNG is lossless, so the pixels must come back exactly. The reader may choose another format,
    // hence the conversion. Straight alpha matters as well: premultiplied by 77, a red of 200
    // would become 60 and come back as 199.
    const QImage back = QImageReader(&buffer, "png").read().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(back.pixel(0, 0), qRgba(200, 100, 50, 77));
    EXPECT_EQ(back.pixel(2, 1), qRgba(1, 2, 3, 255));

    const auto jpeg = bridge.encodeImage(picture, QN::NativeQuenterra::EncodeImageFormatJpeg, 80);
    ASSERT_TRUE(jpeg);
    // JPEG is lossy, so exact pixels cannot be compared; FF D8 is the marker that opens every JPEG
    // stream.
    EXPECT_TRUE(jpeg->startsWith("\xFF\xD8"));
}

TEST_F(ComputerNativeQuenterraTest, CallersOnAComputerTakeTheirOwnWay)
{
    runOn(Device::Windows);
    QN::NativeQuenterra bridge;
    EXPECT_FALSE(QN::NativeQuenterra::isSupported());
    EXPECT_FALSE(bridge.isMailComposerAvailable());  // the editor opens a "mailto:" link instead
    EXPECT_FALSE(bridge.isShareImageOnSocialAvailable());
    EXPECT_FALSE(bridge.shareImage("Vorlani", "t", "vorlani_creation.jpg"));
    // Mail has no false answer as sharing does: it throws, so a caller has to ask
    // isMailComposerAvailable first.
    EXPECT_THROW(bridge.sendMail("s", "b", ""), ExtensionError);
    EXPECT_TRUE(bridge.getNetworkInfoAndroid().has_value());
    EXPECT_EQ(bridge.getDeviceId().size(), 36);  // from the "uid" store
}
