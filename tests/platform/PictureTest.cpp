/*
 * Checks the way of pictures out to JPEG and PNG and back in through the loader, and when the host
 * window repaints its stage. Loads started with load() answer through callbacks on a later frame,
 * so the tests advance frames before they look at a result; loadNow() returns the buffer directly.
 * The fixture collects diagnostic reports, which lets the failure test count them. The delivery
 * mode and the device profile are shared by the whole process, so a test that changes one puts it
 * back.
 */
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/display/Shape.h"
#include "platform/host/HostWindow.h"
#include "platform/pictures/PictureEncoder.h"
#include "platform/pictures/PictureLoader.h"

#include "platform/DeviceProfile.h"

#include <QCoreApplication>
#include <QImage>
#include <QThread>

using namespace platform;

class PictureTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        // The sink captures this fixture, so TearDown() has to remove it before the fixture is
        // destroyed.
        setDiagnosticSink([this](const QString& m) { reports << m; });
    }
    void TearDown() override
    {
        setDiagnosticSink({});
        FreshEnvTest::TearDown();
    }
    QStringList reports;
};

TEST_F(PictureTest, JpegIsWhiteWhereTransparent)
{
    auto b = PixelBuffer::create(32, 16, true, 0x00FFFFFF);
    b->fillRect(QRect(0, 0, 16, 16), 0x80000000);  // half-transparent black on the left
    // A transparent black area must come out white too.
    b->fillRect(QRect(24, 0, 8, 16), 0x00000000);
    const QByteArray bytes = PictureEncoder::jpeg(*b, 90);
    ASSERT_FALSE(bytes.isEmpty());
    const QImage back = QImage::fromData(bytes, "JPEG");
    ASSERT_FALSE(back.isNull());
    auto decoded = PixelBuffer::fromImage(back);
    // The tolerances here allow for JPEG's loss, and the sampled points lie away from the borders
    // between the areas, where it is greatest.
    EXPECT_TRUE(pixelNear(*decoded, 20, 8, 0xFFFFFFFF, 3, "jpeg-white"));
    EXPECT_TRUE(pixelNear(*decoded, 28, 8, 0xFFFFFFFF, 3, "jpeg-white"));
    // Black at alpha 0x80 over white leaves 255 - 128 = 127, which is 0x7F in each channel.
    EXPECT_TRUE(pixelNear(*decoded, 6, 8, 0xFF7F7F7F, 4, "jpeg-white"));
}

TEST_F(PictureTest, PngKeepsAlphaAndLoadsBackLater)
{
    auto b = PixelBuffer::create(8, 8, true, 0x00FFFFFF);
    b->fillRect(QRect(0, 0, 4, 8), 0x80FF0000);
    const QString path = tempPath("face.png");
    ASSERT_TRUE(PictureEncoder::writeFile(path, PictureEncoder::png(*b)));

    PixelBufferPtr loaded;
    PictureLoader::load(path, [&](PixelBufferPtr p) { loaded = p; });
    EXPECT_FALSE(loaded);  // never inside the call
    // With the default delivery one frame is enough: the result is there after it, with no waiting
    // for a worker as in the deliver-when-ready test.
    rt().advanceFrames(1);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(pixelNear(*loaded, 1, 1, 0x80FF0000, 1, "png-alpha"));
    EXPECT_TRUE(pixelNear(*loaded, 6, 1, 0x00FFFFFF, 0, "png-alpha"));
}

TEST_F(PictureTest, ASizeToFitDecodesThePictureAtThatSizeEitherWay)
{
    auto b = PixelBuffer::create(40, 20, false, 0xFF3366CC);
    const QString path = tempPath("wide.png");
    ASSERT_TRUE(PictureEncoder::writeFile(path, PictureEncoder::png(*b)));
    // The picture keeps its proportions and may grow as well as shrink: 40 x 20 fits into 10 x 10
    // at a scale of 0.25, giving 10 x 5, and into 100 x 100 at 2.5, giving 100 x 50. An invalid
    // QSize() leaves it at its own size.
    for (const auto& [fit, expected] :
         {std::pair{QSize(10, 10), QSize(10, 5)}, std::pair{QSize(100, 100), QSize(100, 50)},
          std::pair{QSize(), QSize(40, 20)}}) {
        PixelBufferPtr loaded = PictureLoader::loadNow(path, nullptr, fit);
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->size(), expected);
    }
}

TEST_F(PictureTest, DeliveredWhenReadyTheResultStillComesOnALaterFrame)
{
    auto b = PixelBuffer::create(64, 64, false, 0xFF3366CC);
    const QString path = tempPath("ready.png");
    ASSERT_TRUE(PictureEncoder::writeFile(path, PictureEncoder::png(*b)));
    PictureLoader::setDeliverWhenReady(true);
    PixelBufferPtr loaded;
    PictureLoader::load(path, [&](PixelBufferPtr p) { loaded = p; });
    EXPECT_FALSE(loaded);
    // Advancing frames does not make the worker's decode go faster, so each round without a result
    // also sleeps for a real millisecond. The limit of 600 rounds turns a result that never comes
    // into a failure instead of a hang.
    for (int i = 0; i < 600 && !loaded; ++i) {
        rt().advanceFrames(1);
        if (!loaded) QThread::msleep(1);  // the decode runs on a worker meanwhile
    }
    // Reset before the ASSERT below, which would leave the function early and let the mode reach
    // later tests.
    PictureLoader::setDeliverWhenReady(false);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->size(), QSize(64, 64));
}

TEST_F(PictureTest, BadPicturesFailWithAReport)
{
    // Three ways to fail: no file at all, a file whose content is no picture, and one whose
    // picture is too large.
    const QString cases[] = {
        tempPath("missing.jpg"),
        QStringLiteral(VORLANI_TEST_DATA_DIR "/pictures/not_a_picture.png"),
        QStringLiteral(VORLANI_TEST_DATA_DIR "/pictures/oversized_5000x5000.png"),
    };
    for (const QString& path : cases) {
        // Emptied for each path, so that the count below belongs to this load alone.
        reports.clear();
        bool ok = false;
        QString why;
        PictureLoader::load(
            path, [&](PixelBufferPtr) { ok = true; }, [&](const QString& r) { why = r; });
        rt().advanceFrames(1);
        EXPECT_FALSE(ok) << path.toStdString();
        EXPECT_FALSE(why.isEmpty()) << path.toStdString();
        // A failure reaches the caller's callback and is also reported once, not once for each
        // stage of loading.
        EXPECT_EQ(reports.size(), 1) << path.toStdString();
        if (path.contains("oversized")) {
            EXPECT_TRUE(why.contains("exceed")) << why.toStdString();
        }
    }
}

TEST_F(PictureTest, HostWindowRepaintsOnlyAfterChanges)
{
    // Set before the window is made, since the window gives the stage the profile's 200 x 300 in
    // place of the 10 x 10 it was created with.
    DeviceProfile::setCurrent(DeviceProfile::fromArguments({"app", "--screen", "200x300"}));
    auto stage = Stage::create(10, 10);
    HostWindow window(stage);
    window.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(stage->stageWidth(), 200);
    EXPECT_EQ(stage->stageHeight(), 300);
    QImage first = window.grab().toImage();
    // Read after grab(), because grabbing renders the widget and may itself count as a paint.
    const int paints = window.paintCount();
    rt().advanceFrames(3);
    QCoreApplication::processEvents();
    EXPECT_EQ(window.paintCount(), paints);  // nothing changed, nothing painted

    auto dot = Shape::create();
    dot->graphics().beginFill(0xFF0000);
    dot->graphics().drawRect(0, 0, 20, 20);
    stage->addChild(dot);
    rt().advanceFrames(1);
    QCoreApplication::processEvents();
    EXPECT_GT(window.paintCount(), paints);
    // This image was taken before the dot was added, so it shows the empty stage as white at a
    // point the dot now covers.
    EXPECT_EQ(first.pixelColor(5, 5), QColor(Qt::white));

    // The device turns on the next frame; the window takes its turned shape.
    int resizes = 0;
    stage->addEventListener(StageResizeEvent::RESIZE, [&](Event&) { ++resizes; });
    stage->requestOrientation(Stage::Orientation::Landscape);
    rt().advanceFrames(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(stage->stageWidth(), 300);
    EXPECT_EQ(stage->stageHeight(), 200);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(window.size(), QSize(300, 200));
    // The profile is global; without this, later tests would run with the 200 x 300 screen.
    DeviceProfile::setCurrent(DeviceProfile::fromArguments({"app"}));
}

// Qt repaints only a child widget's part of the window when that child
// changes; the stage painted through that clip would leave the rest of the
// window with an older frame, so the window paints itself whole next frame.
TEST_F(PictureTest, APaintOfPartOfTheWindowIsFollowedByAWholeOne)
{
    DeviceProfile::setCurrent(DeviceProfile::fromArguments({"app", "--screen", "200x300"}));
    auto stage = Stage::create(10, 10);
    HostWindow window(stage);
    window.show();
    QCoreApplication::processEvents();
    auto dot = Shape::create();
    dot->graphics().beginFill(0xFF0000);
    dot->graphics().drawRect(0, 0, 20, 20);
    stage->addChild(dot);
    // A child widget (as a text area's editor is) far from the dot changes.
    QWidget child(&window);
    child.setGeometry(150, 250, 20, 20);
    child.show();
    // Delivers only the pending repaint requests. Processing all events could let other work run
    // and blur which step caused a paint.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    int paints = window.paintCount();
    // Dirties only the child's old and new places, about (150, 250)..(180, 280), so this paint is
    // clipped far away from the dot.
    child.move(160, 260);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    ASSERT_GT(window.paintCount(), paints) << "the child's old and new places are painted";
    paints = window.paintCount();
    // Nothing on the stage changes between the two counts, so a further paint can only be the
    // window's answer to the partial one.
    rt().advanceFrames(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    EXPECT_GT(window.paintCount(), paints) << "the whole window follows on the next frame";
    EXPECT_EQ(window.grab(QRect(5, 5, 1, 1)).toImage().pixelColor(0, 0), QColor(Qt::red));
    DeviceProfile::setCurrent(DeviceProfile::fromArguments({"app"}));
}
