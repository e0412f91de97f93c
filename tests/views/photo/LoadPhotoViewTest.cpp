// The photo source screen: on a desktop run the test picture of the
// purpose; on a device the library or the camera; a face photo replaces the
// screen with the editor, a background photo goes back with it, a cancel or
// any failure brings back the retry key, the back key returns nothing.
#include "PhotoScreensTestEnv.h"

#include "harness/DeviceFakes.h"
#include "views/photo/LoadPhotoView.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {

// Each test pushes the photo source screen over the hub, runs until it has gone, and reads the
// outcome in one of two places: the editor now on top, or HubScreen::lastReturned. That result is
// static and outlives a single push, so tests that push more than once reset it before they read
// it again.
class LoadPhotoViewTest : public PhotoScreensTestEnv {
protected:
    // A failed ASSERT returns only from this helper; the calling test runs on.
    void push(bool useCamera, bool perBackground)
    {
        ASSERT_TRUE(navigator->pushView(views::PhotoScreens::LoadPhotoView,
                                        views::ScreenData()
                                            .set(QStringLiteral("useCamera"), useCamera)
                                            .set(QStringLiteral("perBackground"), perBackground),
                                        Code::Core::getJumpTransiction()));
    }
    // Until the screen has gone and the navigator is still.
    void runOut()
    {
        // Stillness alone is not enough: the navigator can also be at rest while the photo screen
        // waits for its picture. The cast gives null for another kind of view and for no view at
        // all.
        ASSERT_TRUE(runUntil([&] {
            return !navigator->isTransitioning() && !dynamic_cast<views::LoadPhotoView*>(navigator->activeView().get());
        }));
    }
    // A new run on an Android phone: no desktop run, so no test pictures.
    void onDevice()
    {
        setDevice(QStringLiteral("Android 13"), QStringLiteral("Android Linux"), QStringLiteral("en"));
        startScreen({480, 800}, 240);
        ASSERT_FALSE(Code::Core::RunOnComputer());
    }
    static QSize sizeOf(const QString& asset)
    {
        // Reads the size without decoding the pixels; an unreadable file gives an invalid size.
        return QImageReader(platform::AppPaths::appDir() + QStringLiteral("/") + asset).size();
    }
};

TEST_F(LoadPhotoViewTest, OnADesktopRunBothSourcesGiveTheTestFaceToTheEditorWithTheChoiceAsTipo)
{
    const QSize face = sizeOf(views::LoadPhotoView::kTestFace);
    ASSERT_TRUE(face.isValid());
    for (const bool camera : {true, false}) {
        SCOPED_TRACE(camera);
        push(camera, false);
        runOut();
        ASSERT_NE(editor(), nullptr);
        // Replaced: the photo screen left no entry behind.
        EXPECT_EQ(navigator->names(), (QStringList{kHub, views::PhotoScreens::NewPuppetView}));
        const views::ScreenData& d = editor()->data();
        EXPECT_EQ(d.number(QStringLiteral("width")), face.width());
        EXPECT_EQ(d.number(QStringLiteral("height")), face.height());
        // Both rounds load the same test face, so this text is what tells the sources apart: true
        // gives "camera", false gives "chose".
        EXPECT_EQ(d.text(QStringLiteral("tipo")), camera ? "camera" : "chose");
        // The editor took the picture over.
        EXPECT_FALSE(d.has(QStringLiteral("bitmapData")));
        ASSERT_TRUE(runUntil([&] { return editor()->isReady(); }));
        ASSERT_NE(editor()->foto(), nullptr);
        EXPECT_EQ(editor()->foto()->buffer()->width(), face.width());
        // The second round expects only the hub and one editor in the navigator, so the first
        // editor has to go before the next push.
        navigator->popView();
        settle();
    }
}

TEST_F(LoadPhotoViewTest, OnADesktopRunABackgroundPhotoGoesBackWithThePictureAndItsSize)
{
    const QSize background = sizeOf(views::LoadPhotoView::kTestBackground);
    push(true, true);
    runOut();
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    const views::ScreenData& r = *HubScreen::lastReturned;
    EXPECT_TRUE(r.flag(QStringLiteral("createNewBackgroundFromImage")));
    // The size travels twice, in the picture itself and as w and h; both must agree with the file.
    auto bd = r.object<platform::PixelBuffer>(QStringLiteral("bd"));
    ASSERT_NE(bd, nullptr);
    EXPECT_EQ(QSize(bd->width(), bd->height()), background);
    EXPECT_EQ(r.number(QStringLiteral("w")), background.width());
    EXPECT_EQ(r.number(QStringLiteral("h")), background.height());
    EXPECT_TRUE(r.flag(QStringLiteral("fromCamera")));
}

TEST_F(LoadPhotoViewTest, OnADesktopRunTheScreenComesInAtOnceAndAMissingTestPictureBringsBackTheRetryKey)
{
    // Nothing to wait for on a computer: no slide for the photo screen.
    EXPECT_EQ(views::LoadPhotoView::pushTransition().durationMs, 0);
    const QString appDir = platform::AppPaths::appDir();
    // The application folder is static state. The destructor puts it back even when an ASSERT
    // leaves the test early; otherwise later tests would look for their assets in a deleted
    // folder.
    struct PutBack {
        QString dir;
        ~PutBack() { platform::AppPaths::setAppDir(dir); }
    } putBack{appDir};
    // An application folder with the drawings but without the test pictures.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // The parent folder has to exist first, since making a link does not create it.
    ASSERT_TRUE(QDir(empty.path()).mkpath(QStringLiteral("assets")));
    ASSERT_TRUE(QFile::link(appDir + QStringLiteral("/assets/clips"), empty.filePath(QStringLiteral("assets/clips"))));
    platform::AppPaths::setAppDir(empty.path());
    for (const bool perBackground : {false, true}) {
        SCOPED_TRACE(perBackground);
        HubScreen::lastReturned.reset();
        // Not through push(), which uses the jump transition: here the screen comes in with its
        // own zero-length one.
        ASSERT_TRUE(navigator->pushView(views::PhotoScreens::LoadPhotoView,
                                        views::ScreenData()
                                            .set(QStringLiteral("useCamera"), true)
                                            .set(QStringLiteral("perBackground"), perBackground),
                                        views::LoadPhotoView::pushTransition()));
        runOut();
        ASSERT_TRUE(HubScreen::lastReturned.has_value());
        EXPECT_TRUE(HubScreen::lastReturned->flag(perBackground ? QStringLiteral("createNewBackground")
                                                                : QStringLiteral("createNewPuppet")));
        EXPECT_EQ(navigator->names(), QStringList{kHub});
    }
    // One line for each of the two rounds.
    EXPECT_EQ(logCount(QStringLiteral("No photo:")), 2);
}

TEST_F(LoadPhotoViewTest, OnADeviceACancelOrAFailureBringsBackTheRetryKeyOfThePurpose)
{
    onDevice();
    harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
    harness::Installed<platform::device::CameraCapture, harness::FakeCamera> camera;
    struct Case {
        bool useCamera, perBackground, fail;
        const char* key;
    };
    // Four cases instead of eight: each source meets one cancel and one failure, and so does each
    // purpose. The library cancels for a puppet and fails for a background; the camera does the
    // reverse.
    for (const Case c : {Case{false, false, false, "createNewPuppet"}, Case{false, true, true, "createNewBackground"},
                         Case{true, false, true, "createNewPuppet"}, Case{true, true, false, "createNewBackground"}}) {
        SCOPED_TRACE(c.key);
        // A reference, so the answer is set in the fake itself, and before the push, because the
        // screen may ask as soon as it is up.
        auto& answer = c.useCamera ? camera->answer : library->pickAnswer;
        if (c.fail) answer.fail(QStringLiteral("no such picture"));
        else answer.cancel();
        HubScreen::lastReturned.reset();
        push(c.useCamera, c.perBackground);
        runOut();
        ASSERT_TRUE(HubScreen::lastReturned.has_value());
        EXPECT_TRUE(HubScreen::lastReturned->flag(QString::fromLatin1(c.key)));
        // The retry key comes alone, with no picture or size beside it.
        EXPECT_EQ(HubScreen::lastReturned->size(), 1);
    }
    // Two cases per source; a single request sent to the wrong one would make these counts 3 and
    // 1.
    EXPECT_EQ(library->pickCount, 2);
    EXPECT_EQ(camera->captureCount, 2);
}

TEST_F(LoadPhotoViewTest, OnADeviceAPickedPictureGoesToTheEditorAndAnEmptyOneCountsAsAFailure)
{
    onDevice();
    harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
    // A one-pixel photo is still a photo.
    library->pickAnswer.picture(photo({1, 1}));
    push(false, false);
    runOut();
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->data().text(QStringLiteral("tipo")), "chose");
    navigator->popView();
    settle();

    auto gone = photo({20, 20});
    // The pointer stays non-null but its picture is disposed, so a null check alone would let it
    // through to the editor.
    gone->dispose();
    library->pickAnswer.picture(gone);
    // Closing the first editor may have left a result in the hub, which must not pass for the
    // answer of this push.
    HubScreen::lastReturned.reset();
    push(false, false);
    runOut();
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    EXPECT_TRUE(HubScreen::lastReturned->flag(QStringLiteral("createNewPuppet")));
}

TEST_F(LoadPhotoViewTest, TheBackKeyWhileWaitingLeavesWithNoResultAndTheLateAnswerIsDropped)
{
    onDevice();
    harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
    // The picture is picked, but its report is still on its way.
    library->pickAnswer.picture(photo());
    push(false, false);
    // Stops at the moment the library has been asked but the screen has not yet acted on the
    // picture; running further would let the editor open before the back key.
    ASSERT_TRUE(runUntil([&] { return library->pickCount == 1; }));
    stage->backKey();
    // Gives the late answer time to arrive, so the checks below would notice an editor opened by
    // it.
    settle();
    EXPECT_EQ(navigator->names(), QStringList{kHub});
    // Unlike a cancel in the library, which returns the retry key, the back key returns nothing.
    EXPECT_FALSE(HubScreen::lastReturned.has_value());
    EXPECT_EQ(editor(), nullptr);
}

}  // namespace
