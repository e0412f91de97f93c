// The picture component: asynchronous loads that report completion or
// failure, newer sources and clears that drop older loads, and the scale
// modes of its box.
#include "TestEnv.h"
#include "platform/widgets/Picture.h"

#include <QImage>

namespace {

class PictureComponentTest : public FreshEnvTest {
protected:
    // A w x h PNG in the test's folder.
    QString writePicture(const QString& name, int w, int h, QRgb colour = 0xFF3366CC)
    {
        QImage image(w, h, QImage::Format_ARGB32);
        image.fill(colour);
        const QString path = tempPath(name);
        // ASSERT_TRUE works only in functions that return void, so a failed save is recorded here
        // and the path is returned all the same.
        EXPECT_TRUE(image.save(path));
        return path;
    }
    // Records the picture's notices.
    QStringList watch(platform::Picture& p)
    {
        // Both outcomes go into one list, so comparing the whole list also proves that the other
        // notice did not come. The listener holds the fixture, which outlives the pictures made
        // inside a test.
        for (const QString& t : {platform::Picture::COMPLETE, platform::Picture::IO_ERROR})
            p.addEventListener(t, [this](platform::Event& e) { events << e.type(); });
        return {};
    }
    // Shared by every picture a test watches; it has to be cleared before a second one is watched
    // if the notices are to be told apart.
    QStringList events;
};

}  // namespace

TEST_F(PictureComponentTest, ASourceLoadsOnALaterFrameAndReportsCompletionOnce)
{
    auto picture = platform::Picture::create();
    watch(*picture);
    picture->setSource(writePicture(QStringLiteral("a.png"), 40, 20));
    // Until the frame clock runs, the load is only pending: the state is set at once, but there
    // are no pixels and no notice yet.
    EXPECT_TRUE(picture->isLoading());
    EXPECT_EQ(picture->bitmapData(), nullptr);
    EXPECT_TRUE(events.isEmpty());

    rt().runUntilIdle();
    EXPECT_EQ(events, QStringList{platform::Picture::COMPLETE});
    ASSERT_NE(picture->bitmapData(), nullptr);
    EXPECT_EQ(picture->bitmapData()->size(), QSize(40, 20));
    EXPECT_FALSE(picture->isLoading());

    // The same source again reads nothing; after a clear it is read again.
    const QString path = picture->source();
    picture->setSource(path);
    rt().runUntilIdle();
    EXPECT_EQ(events.size(), 1);
    picture->clear();
    EXPECT_EQ(picture->bitmapData(), nullptr);
    picture->setSource(path);
    rt().runUntilIdle();
    EXPECT_EQ(events.size(), 2);
}

TEST_F(PictureComponentTest, AMissingOrBrokenPictureReportsFailureAndShowsNothing)
{
    QFile broken(tempPath(QStringLiteral("broken.png")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    // The first path does not exist, the second exists but cannot be decoded. Both must end in one
    // IO_ERROR and no pixels.
    for (const QString& path : {tempPath(QStringLiteral("missing.png")), broken.fileName()}) {
        auto picture = platform::Picture::create();
        // Drops the notice left by the previous path, which would otherwise make the list two
        // long.
        events.clear();
        watch(*picture);
        picture->setSource(path);
        rt().runUntilIdle();
        EXPECT_EQ(events, QStringList{platform::Picture::IO_ERROR}) << path.toStdString();
        EXPECT_EQ(picture->bitmapData(), nullptr);
        EXPECT_FALSE(picture->lastError().isEmpty());
    }
}

TEST_F(PictureComponentTest, ANewerSourceOrAClearDropsTheLoadUnderWay)
{
    auto picture = platform::Picture::create();
    watch(*picture);
    picture->setSource(writePicture(QStringLiteral("first.png"), 10, 10));
    // Set before any frame has run, so the first load is still under way when it is replaced. The
    // widths of 10 and 30 tell which picture arrived.
    picture->setSource(writePicture(QStringLiteral("second.png"), 30, 30));
    rt().runUntilIdle();
    // The dropped load is silent: it reports neither completion nor failure.
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(picture->bitmapData()->width(), 30);

    picture->setSource(writePicture(QStringLiteral("third.png"), 50, 50));
    picture->clear();
    rt().runUntilIdle();
    // Still the one notice from the second picture. The clear dropped the third load and took away
    // the pixels already shown.
    EXPECT_EQ(events.size(), 1);
    EXPECT_EQ(picture->bitmapData(), nullptr);

    // A component destroyed while loading is never called back.
    picture->setSource(writePicture(QStringLiteral("fourth.png"), 5, 5));
    // This drops the last reference while the load is pending, so a late callback would reach a
    // destroyed component.
    picture.reset();
    rt().runUntilIdle();
    EXPECT_EQ(events.size(), 1);
}

TEST_F(PictureComponentTest, TheScaleModesPlaceThePictureInItsBox)
{
    auto picture = platform::Picture::create();
    picture->setBitmapData(platform::PixelBuffer::create(200, 100, false, 0xFF3366CC));
    picture->setLayoutSize(100, 100);
    // The same bitmap is read after each change of mode, so a new mode has to move and scale this
    // object rather than put another in its place.
    const auto& bmp = *picture->bitmap();

    // The box allows a scale of 100/200 = 0.5 across and 100/100 = 1 down. Letterbox takes the
    // smaller: the picture becomes 100 x 50, and the spare 50 is split into 25 above and 25 below.
    picture->setScaleMode(platform::Picture::ScaleMode::Letterbox);
    EXPECT_DOUBLE_EQ(bmp.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(bmp.y(), 25);
    // Zoom takes the larger scale, 1. The picture stays 200 wide in a box of 100, and half of the
    // extra 100 hangs over on the left.
    picture->setScaleMode(platform::Picture::ScaleMode::Zoom);
    EXPECT_DOUBLE_EQ(bmp.scaleX(), 1);
    EXPECT_DOUBLE_EQ(bmp.x(), -50);
    // Stretch gives each axis its own scale, and so gives up the proportions.
    picture->setScaleMode(platform::Picture::ScaleMode::Stretch);
    EXPECT_DOUBLE_EQ(bmp.scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(bmp.scaleY(), 1);

    // Zoom with clipping shows only the box.
    picture->setScaleMode(platform::Picture::ScaleMode::Zoom);
    picture->setClipContent(true);
    // The canvas starts transparent and the picture is moved 60 to the right, so its left overhang
    // would land on the canvas. Unclipped it would cover x from 10 to 210, while the box covers 60
    // to 160; the pixels at 100 and 20 fall on either side of the clip edge.
    auto drawn = platform::PixelBuffer::create(300, 100, true, 0x00FFFFFF);
    drawn->draw(*picture, QTransform::fromTranslate(60, 0));
    EXPECT_EQ(drawn->pixel(100, 50), 0xFF3366CCu);  // inside the box
    EXPECT_EQ(drawn->pixel(20, 50) >> 24, 0u);      // the picture's overhang, cut off
}

TEST_F(PictureComponentTest, FreeingThePictureReleasesItsPixelsForEveryHolder)
{
    auto picture = platform::Picture::create();
    auto pixels = platform::PixelBuffer::create(64, 64);
    picture->setBitmapData(pixels);
    picture->freeBitmap();
    // The test's own pointer sees the disposal, so freeing acts on the shared buffer and does not
    // merely let go of the component's reference.
    EXPECT_TRUE(pixels->isDisposed());
    EXPECT_EQ(picture->bitmapData(), nullptr);
    EXPECT_EQ(picture->bitmap()->buffer(), nullptr);
}
