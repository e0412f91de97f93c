// The end of background edit mode for a fresh photo: the framed background
// becomes one screen-sized picture, written as an own background with its
// icon; failures are logged and the photo stays shown.
#include "ScenaBackgroundTestEnv.h"
#include "ScenaTestItems.h"

#include <QFile>

namespace {

// Both colours leave the alpha byte at zero; a buffer or an exact pixel check ORs in 0xFF000000 to
// make them opaque.
constexpr QRgb kPhoto = 0xD02020, kItem = 0x00FF00;
const QString kNome = QStringLiteral("back0000001234567890");

// Compares red, green and blue separately and ignores alpha. The default tolerance of 12 leaves
// room for JPEG loss in files read back; callers pass 0 where the pixel must match exactly.
bool nearColour(QRgb p, QRgb rgb, int tolerance = 12)
{
    return std::abs(qRed(p) - qRed(rgb)) <= tolerance && std::abs(qGreen(p) - qGreen(rgb)) <= tolerance &&
           std::abs(qBlue(p) - qBlue(rgb)) <= tolerance;
}

class ScenaBackgroundSaveTest : public ScenaBackgroundTestEnv {
protected:
    QString photoPath() const { return QDir(storageBackgroundDir()).filePath(kNome + QStringLiteral(".jpg")); }
    QString iconPath() const { return QDir(storageBackgroundDir()).filePath(kNome + QStringLiteral("_icon.jpg")); }

    // The editor screen's flow: a fresh photo, then background edit mode.
    void showFreshPhoto(QSize photo = {100, 100}, bool rotate90 = false)
    {
        // The fixture keeps the same shared record it hands to the scene, so a test can read
        // afterwards what the scene changed in it.
        record = freshPhotoRecord(kNome);
        setBackground(record, solidBuffer(photo, 0xFF000000u | kPhoto), rotate90);
        scena->setEditBackground(true);
    }

    std::shared_ptr<Code::InfoBackground> record;
};

// The icon fits a 160 x 160 box, keeps the screen's proportions and is not enlarged: 1536 x 2048
// shrinks by 160/2048 to 120 x 160, while 120 x 100 stays as it is.
struct ScreenCase {
    QSize screenPixels;
    QSize icon;
};

class FreshPhotoFileSizes : public ScenaBackgroundSaveTest, public ::testing::WithParamInterface<ScreenCase> {};

}  // namespace

TEST_P(FreshPhotoFileSizes, ThePhotoIsWrittenAtTheScreensPixelSizeWithAnIconOf160)
{
    start(GetParam().screenPixels);
    showFreshPhoto();
    // Leaving edit mode writes both files before it returns: they are read next without advancing
    // a frame.
    scena->setEditBackground(false);

    const QImage photo(photoPath());
    ASSERT_FALSE(photo.isNull());
    EXPECT_EQ(photo.size(), GetParam().screenPixels);
    const QImage icon(iconPath());
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), GetParam().icon);
    EXPECT_TRUE(nearColour(icon.pixel(icon.width() / 2, icon.height() / 2), kPhoto));
}

INSTANTIATE_TEST_SUITE_P(Screens, FreshPhotoFileSizes,
                         ::testing::Values(ScreenCase{{240, 320}, {120, 160}},   // portrait: height decides
                                           ScreenCase{{320, 240}, {160, 120}},   // landscape
                                           ScreenCase{{120, 100}, {120, 100}},   // smaller than 160: own size
                                           ScreenCase{{1536, 2048}, {120, 160}}  // a tablet
                                           ));

TEST_F(ScenaBackgroundSaveTest, TheFramedBackgroundAloneIsCapturedOverWhiteAndShownOneToOne)
{
    start();  // 240 x 320 pixels, 180 x 240 units
    // The item covers the top left 30 x 30 units, which is 40 x 40 pixels, so the pixels probed at
    // (3, 3) and (10, 10) both lie on it.
    auto item = std::make_shared<RectItem>(kItem, QRectF(0, 0, 30, 30));
    scena->container()->addChild(item);
    showFreshPhoto({100, 100}, true);
    // Half the cover scale: 120 x 120 units in the middle, turned a little more.
    scena->EditBackgroundMoveZoom(0, 0, 0.5, 10);
    // The cover scale is 240/100 = 2.4, so half of it gives 120 units, or 160 pixels. Centred, the
    // square spans about x 40 to 200 and y 80 to 240; the extra 10 degrees push its corners out by
    // some 13 pixels, still clear of both probed screen corners.
    scena->setEditBackground(false);

    const QImage photo(photoPath());
    ASSERT_EQ(photo.size(), QSize(240, 320));
    EXPECT_TRUE(nearColour(photo.pixel(120, 160), kPhoto));
    EXPECT_TRUE(nearColour(photo.pixel(3, 3), 0xFFFFFF)) << "uncovered: white, and no item in the picture";
    EXPECT_TRUE(nearColour(photo.pixel(236, 316), 0xFFFFFF));

    const auto& shown = scena->backgroundPicture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->buffer()->size(), QSize(240, 320));
    // The new picture is centred on its own origin, at minus half of 240 x 320.
    EXPECT_EQ(shown->x(), -120);
    EXPECT_EQ(shown->y(), -160);
    // 180 units / 240 pixels = 0.75, so one picture pixel falls on one screen pixel. The rotation
    // is back to 0 because the turn is already in the captured pixels; keeping it would turn the
    // photo twice.
    EXPECT_DOUBLE_EQ(scena->background()->scaleX(), 0.75);
    EXPECT_EQ(scena->background()->rotation(), 0);
    EXPECT_EQ(scena->background()->x(), 90);
    EXPECT_FALSE(record->SalvareImmagine) << "from now on an own background like any other";
    EXPECT_TRUE(scena->container()->visible());

    const auto shot = scena->getSnapShot();
    EXPECT_TRUE(nearColour(shot->pixel(120, 160), kPhoto, 0));
    EXPECT_EQ(shot->pixel(236, 316), 0xFFFFFFFFu);
    EXPECT_EQ(shot->pixel(10, 10), 0xFF000000u | kItem) << "the items show again";
}

TEST_F(ScenaBackgroundSaveTest, OnlyTheFirstEndOfEditModeWritesThePhoto)
{
    start();
    showFreshPhoto();
    scena->setEditBackground(false);
    // Doubles as proof that the first end wrote the file. With it gone, a second write would make
    // it reappear.
    ASSERT_TRUE(QFile::remove(photoPath()));
    scena->setEditBackground(true);
    scena->setEditBackground(false);
    EXPECT_FALSE(QFile::exists(photoPath()));
}

TEST_F(ScenaBackgroundSaveTest, AFailureToWriteIsLoggedAndThePhotoStaysShown)
{
    start();
    // A file where the folder should be.
    QDir().mkpath(platform::AppPaths::storageDir());
    // An empty regular file takes the folder's name, so the folder cannot be created there.
    QFile blocker(storageBackgroundDir());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    showFreshPhoto();
    scena->setEditBackground(false);
    EXPECT_EQ(logCount(QStringLiteral("cannot make the folder")), 1);
    ASSERT_TRUE(scena->backgroundPicture());
    EXPECT_TRUE(nearColour(scena->getSnapShot()->pixel(120, 160), kPhoto, 0));
    EXPECT_TRUE(scena->container()->visible());
}

TEST_F(ScenaBackgroundSaveTest, AHostileNameWritesNothing)
{
    start();
    // From the background folder this name leads one level up, which is why the checks below look
    // for both files directly in the storage folder.
    record = freshPhotoRecord(QStringLiteral("../evil"));
    setBackground(record, solidBuffer({100, 100}, 0xFF000000u | kPhoto));
    scena->setEditBackground(true);
    scena->setEditBackground(false);
    // One message covers the photo and its icon together.
    EXPECT_EQ(logCount(QStringLiteral("not a plain file name")), 1);
    EXPECT_FALSE(QFile::exists(platform::AppPaths::inStorage(QStringLiteral("evil.jpg"))));
    EXPECT_FALSE(QFile::exists(platform::AppPaths::inStorage(QStringLiteral("evil_icon.jpg"))));
    EXPECT_TRUE(nearColour(scena->getSnapShot()->pixel(120, 160), kPhoto, 0));
}
