// Pictures handed to the native half must lie in the documents folder.
#include "NativeQuenterraFixture.h"

#include "QN/NativeQuenterraPicturePaths.h"

#include <QTemporaryDir>

using QN::NativeQuenterra;
namespace paths = QN::NativeQuenterraPicturePaths;

namespace {
const QString kShared = QStringLiteral("vorlani_creation.jpg");
}

TEST_F(NativeQuenterraTest, PictureNamesAndPathsOutsideTheDocumentsFolderAreRefused)
{
    const QString inside = putInDocuments(kShared);
    // putInDocuments creates only the documents folder itself, so the subfolder is made first. As
    // sub/deep.jpg then exists, its refusal comes from where it lies and not from being missing.
    QDir().mkpath(platform::AppPaths::inDocuments("sub"));
    putInDocuments("sub/deep.jpg");
    const QString outside = tempPath("outside.jpg");
    {
        QFile f(outside);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("secret");
    }
    // The link lies in the documents folder but leads to an existing file outside it, so a check
    // of the name or the written path alone would let it through.
    ASSERT_TRUE(QFile::link(outside, platform::AppPaths::inDocuments("link.jpg")));

    // A name must denote an existing file directly in the documents folder. Folders, separators,
    // dot names and a drive prefix are therefore refused, and so is a name with a NUL inside,
    // where C file calls would see the end of the text.
    const QString badNames[] = {"",
                                ".",
                                "..",
                                "../outside.jpg",
                                "sub/deep.jpg",
                                "/etc/passwd",
                                "missing.jpg",
                                "link.jpg",
                                "sub",
                                QStringLiteral("x") + QChar(0) + "y.jpg",
                                "c:evil.jpg"};
    for (const QString& name : badNames) EXPECT_TRUE(paths::refuseFileName(name)) << name.toStdString();
    EXPECT_FALSE(paths::refuseFileName(kShared));

    // The bare file name is accepted as a name but refused as a path, which has to be full. The
    // documents folder itself is refused too.
    const QString badPaths[] = {kShared,
                                outside,
                                platform::AppPaths::inDocuments("../outside.jpg"),
                                platform::AppPaths::inDocuments("sub/deep.jpg"),
                                platform::AppPaths::inDocuments("link.jpg"),
                                platform::AppPaths::inDocuments("missing.jpg"),
                                platform::AppPaths::documentsDir()};
    for (const QString& path : badPaths) EXPECT_TRUE(paths::refuseFilePath(path)) << path.toStdString();
    EXPECT_FALSE(paths::refuseFilePath(inside));
    // What counts is where the path ends up, not whether it contains "..": this one leads back to
    // the shared picture, while "../outside.jpg" leaves the folder.
    EXPECT_FALSE(paths::refuseFilePath(platform::AppPaths::inDocuments("sub/../vorlani_creation.jpg")));

    // A descriptor has four fields split by "|": file name, the word "documents", type and a
    // second name. The rows break one rule each: a field is missing, the file lies outside, the
    // folder word is "storage", the second name has a path, and the file is a link.
    const QString badDescriptors[] = {
        "vorlani_creation.jpg|documents|image/jpg", "../outside.jpg|documents|image/jpg|x.jpg",
        "vorlani_creation.jpg|storage|image/jpg|vorlani_creation.jpg",
        "vorlani_creation.jpg|documents|image/jpg|../x.jpg", "link.jpg|documents|image/jpg|link.jpg"};
    for (const QString& d : badDescriptors) EXPECT_TRUE(paths::refuseAttachment(d)) << d.toStdString();
    EXPECT_FALSE(paths::refuseAttachment("vorlani_creation.jpg|documents|image/jpg|vorlani_creation.jpg"));
}

TEST_F(NativeQuenterraTest, BridgeRefusesHostilePicturesWithoutACallAndLogsThem)
{
    putInDocuments(kShared);
    // With the extension set to answer true, a false below can only come from the bridge's own
    // refusal.
    ext->answer("shareImage", true);
    ext->answer("shareImageOnSocial", true);

    runOn(Device::Android);
    NativeQuenterra bridge;
    EXPECT_FALSE(bridge.shareImage("Vorlani", "t", "../../etc/passwd"));
    EXPECT_EQ(logLinesContaining("shareImage refused"), 1);

    runOn(Device::IPhone);
    EXPECT_FALSE(bridge.shareImageOnSocial("m", "facebook", "/etc/passwd"));
    EXPECT_EQ(logLinesContaining("shareImageOnSocial refused"), 1);

    int mailEvents = 0;
    bridge.addEventListener(QN::NativeQuenterraEvent::MAIL_COMPOSER_EVENT, [&](platform::Event&) { ++mailEvents; });
    // sendMail reports a refusal by throwing, unlike the two sharing calls, which return false. It
    // refuses before registering its relay, so the status sent afterwards reaches no listener.
    EXPECT_THROW(bridge.sendMail("s", "b", "", "", "", QStringList{"passwd|documents|text/plain|passwd"}),
                 platform::Error);
    EXPECT_EQ(logLinesContaining("sendMail refused"), 1);
    ext->sendStatus("mailComposerEvent", "sent");  // no relay was registered
    EXPECT_EQ(mailEvents, 0);

    EXPECT_TRUE(ext->calls().empty());

    // The same calls with the real picture go through.
    EXPECT_TRUE(bridge.shareImageOnSocial("m", "facebook", platform::AppPaths::inDocuments(kShared)));
    runOn(Device::Android);
    EXPECT_TRUE(bridge.shareImage("Vorlani", "t", kShared));
    EXPECT_EQ(ext->calls().size(), 2u);
}
