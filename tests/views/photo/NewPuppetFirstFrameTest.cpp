// From the photo-source menu's camera to the custom-puppet editor, frame by
// frame, on the app itself (harness/LiveEditor.h) at 768 x 1024 and
// 1536 x 2048: the first picture of the slide into the editor already shows
// the photo in its box as the editor shows it at rest, no frame on the way
// is a blank page, and the photo source screen, which has nothing to wait
// for on a computer, shows for no more than a frame or two. On a device the
// photo library's pick reaches the editor through the same replace, with the
// same first picture.
#include "PhotoScreensTestEnv.h"

#include "Code/Core.h"
#include "Code/TastoManager.h"
#include "Components/MenuNewPhoto.h"
#include "Components/MenuWindow.h"
#include "harness/DeviceFakes.h"
#include "harness/LiveEditor.h"
#include "harness/PictureCompare.h"
#include "harness/TransitionPictures.h"
#include "views/photo/LoadPhotoView.h"
#include "views/photo/NewPuppetView.h"

#include <gtest/gtest.h>
#include <QTemporaryDir>
#include <algorithm>

namespace {

// The slide's picture and the window at rest come from the same drawing
// code; the window's paint may round an edge differently.
harness::Tolerance sameDrawing(const QRect& area) { return {8, 1, 40, area.width() * area.height() / 200, 255}; }

// The share of a picture's pixels that are nearly white, and nearly black.
struct Look {
    double white = 0, black = 0;
};
Look lookOf(const QImage& picture)
{
    Look look;
    int n = 0;
    for (int y = 0; y < picture.height(); y += 8) {
        for (int x = 0; x < picture.width(); x += 8) {
            const QRgb c = picture.pixel(x, y);
            const int hi = std::max({qRed(c), qGreen(c), qBlue(c)}), lo = std::min({qRed(c), qGreen(c), qBlue(c)});
            look.white += lo > 235;
            look.black += hi < 40;
            ++n;
        }
    }
    if (n > 0) look.white /= n, look.black /= n;
    return look;
}
bool blankPage(const QImage& picture) { return lookOf(picture).white > 0.97; }
bool blackScreen(const QImage& picture) { return lookOf(picture).black > 0.85; }

// The editor's box in stage pixels.
QRect boxPixels(const views::NewPuppetView& editor)
{
    const double f = Code::Core::curScaleFactor();
    const QRectF box = editor.layout().box;
    return QRectF(box.topLeft() / f, box.size() / f).toAlignedRect();
}

struct Device {
    QSize screen;
    int density;
};
void PrintTo(const Device& d, std::ostream* os) { *os << d.screen.width() << "x" << d.screen.height(); }

class NewPuppetFirstFrameTest : public ::testing::TestWithParam<Device> {};

TEST_P(NewPuppetFirstFrameTest, TheSlideIntoTheEditorShowsThePhotoInItsBoxAndNoFrameIsBlank)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    harness::LiveEditor app({GetParam().screen, GetParam().density, dir.path()});
    ASSERT_TRUE(app.started());
    auto* menu = dynamic_cast<Components::MenuNewPhoto*>(Components::MenuWindow::menuNewPhoto());
    ASSERT_NE(menu, nullptr);
    menu->setPerBackground(false);
    menu->Show();
    ASSERT_TRUE(app.settle());
    app.click(menu->btCamera()->getBounds(nullptr).center());

    QImage firstSlide;
    int blanks = 0, blacks = 0, frames = 0;
    views::NewPuppetView* editor = nullptr;
    for (; frames < 200; ++frames) {
        app.frames(1);
        editor = dynamic_cast<views::NewPuppetView*>(app.navigator().activeView().get());
        const QImage* coming = harness::comingScreenPicture(app.navigator());
        const QImage shown = coming ? *coming : app.presentedFrame();
        blanks += blankPage(shown);
        blacks += blackScreen(shown);
        if (editor && coming && firstSlide.isNull()) firstSlide = coming->copy();
        if (editor && !app.navigator().isTransitioning()) break;
    }
    ASSERT_NE(editor, nullptr) << "the editor never came";
    ASSERT_FALSE(firstSlide.isNull()) << "the editor came without a slide";
    ASSERT_TRUE(app.settle());
    const QImage rest = app.presentedFrame();
    const QRect box = boxPixels(*editor);
    ASSERT_TRUE(rest.rect().contains(box));
    // At rest the box shows the photo (not the white page), and the slide's
    // first picture shows it just so.
    EXPECT_LT(lookOf(rest.copy(box)).white, 0.5);
    const auto difference = harness::comparePictures(firstSlide.copy(box), rest.copy(box), sameDrawing(box));
    EXPECT_TRUE(difference.matches()) << difference.describe().toStdString();
    EXPECT_EQ(blanks, 0) << "of " << frames << " frames";
    EXPECT_LE(blacks, 2) << "of " << frames << " frames";
}

INSTANTIATE_TEST_SUITE_P(Tablets, NewPuppetFirstFrameTest,
                         ::testing::Values(Device{{768, 1024}, 160}, Device{{1536, 2048}, 320}),
                         [](const ::testing::TestParamInfo<Device>& info) {
                             return std::to_string(info.param.screen.width()) + "x" +
                                    std::to_string(info.param.screen.height());
                         });

// The photo library and the camera of a device, and a desktop run's two
// choices: each replaces the photo source screen with the editor, whose
// slide starts from its box as it shows at rest.
class NewPuppetFirstFrameSourcesTest : public PhotoScreensTestEnv {};

TEST_F(NewPuppetFirstFrameSourcesTest, EverySourceSlidesTheEditorInWithThePhotoInItsBox)
{
    struct Case {
        const char* name;
        bool onDevice, useCamera;
    };
    for (const Case c : {Case{"desktop camera", false, true}, Case{"desktop library", false, false},
                         Case{"device library", true, false}, Case{"device camera", true, true}}) {
        SCOPED_TRACE(c.name);
        if (c.onDevice) {
            setDevice(QStringLiteral("Android 13"), QStringLiteral("Android Linux"), QStringLiteral("en"));
            startScreen({600, 960}, 240);
            ASSERT_FALSE(Code::Core::RunOnComputer());
        }
        harness::Installed<platform::device::PhotoLibrary, harness::FakePhotoLibrary> library;
        harness::Installed<platform::device::CameraCapture, harness::FakeCamera> camera;
        library->pickAnswer.picture(photo({640, 480}));
        camera->answer.picture(photo({480, 640}));
        ASSERT_TRUE(navigator->pushView(views::PhotoScreens::LoadPhotoView,
                                        views::ScreenData()
                                            .set(QStringLiteral("useCamera"), c.useCamera)
                                            .set(QStringLiteral("perBackground"), false),
                                        views::LoadPhotoView::pushTransition()));
        QImage firstSlide;
        ASSERT_TRUE(runUntil([&] {
            if (editor() && firstSlide.isNull())
                if (const QImage* coming = harness::comingScreenPicture(*navigator)) firstSlide = coming->copy();
            return editor() && !navigator->isTransitioning();
        }));
        ASSERT_FALSE(firstSlide.isNull());
        ASSERT_TRUE(editor()->isReady());
        const auto settled = platform::PixelBuffer::create(stage->stageWidth(), stage->stageHeight(), false);
        settled->draw(*stage);
        const QImage rest = settled->image();
        const QRect box = boxPixels(*editor());
        EXPECT_LT(lookOf(rest.copy(box)).white, 0.5);
        const auto difference = harness::comparePictures(firstSlide.copy(box), rest.copy(box), sameDrawing(box));
        EXPECT_TRUE(difference.matches()) << difference.describe().toStdString();
        navigator->popView();
        settle();
    }
}

}  // namespace
