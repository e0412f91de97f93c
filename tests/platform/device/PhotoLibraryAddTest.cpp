// Adding pictures to the computer's photo library: JPEG files in the
// Pictures folder's "Vorlani", under names that never replace a file.
#include "DeviceTestEnv.h"
#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/Runtime.h"
#include "platform/device/ComputerPhotoLibrary.h"

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QRegularExpression>

using namespace platform;
using platform::device::ComputerPhotoLibrary;

namespace {

using Reports = harness::ReportLog;

class PhotoLibraryAddTest : public DeviceTest {
protected:
    // 64 x 32: the left half half-transparent black, the right half clear.
    static PixelBufferPtr halfShadedPicture()
    {
        // Colours are ARGB: 0x00FFFFFF is fully clear and 0x80000000 is black with alpha 128. Over
        // white that gives 255 x (1 - 128 / 255) = 127, the grey checked after saving.
        auto picture = PixelBuffer::create(64, 32, true, 0x00FFFFFF);
        picture->fillRect(QRect(0, 0, 32, 32), 0x80000000);
        return picture;
    }

    // The default guard is an empty pointer, and such a request still reports its outcome; only a
    // guard that was set and then expired silences it.
    void add(const PixelBuffer& picture, Reports& outcome, std::weak_ptr<const void> guard = {})
    {
        library.addPicture(picture, outcome.addHandlers(), std::move(guard));
    }

    QString folder() const { return ComputerPhotoLibrary::folder(); }
    // Built from the runtime's clock, the one the tests move by hand, so the expected name can be
    // worked out before the picture is added. It holds as long as the clock stays within the same
    // second.
    QString stem() const
    {
        return ComputerPhotoLibrary::nameStem(QDateTime::fromMSecsSinceEpoch(Runtime::instance().wallClockMs()));
    }

    ComputerPhotoLibrary library{std::make_shared<harness::FakePictureFileChooser>()};
};

TEST_F(PhotoLibraryAddTest, APictureBecomesAJpegInThePicturesFolderReportedOnALaterFrame)
{
    EXPECT_TRUE(library.acceptsAddedPictures());
    EXPECT_EQ(folder(), tempPath(QStringLiteral("pictures/Vorlani")));
    const QString expected = folder() + QLatin1Char('/') + stem() + QStringLiteral("-1.jpg");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^vorlani-\\d{8}-\\d{6}$")).match(stem()).hasMatch())
        << stem().toStdString();

    Reports outcome;
    auto picture = halfShadedPicture();
    add(*picture, outcome);
    picture->dispose();  // the caller frees its snapshot at once
    EXPECT_EQ(outcome.count, 0) << "never inside the call";
    // Waits for the worker only; the outcome is not delivered until the settling below runs.
    BackgroundWork::waitForWorkers();
    EXPECT_EQ(outcome.count, 0) << "not before the app thread takes the report";
    harness::settleBackgroundWork(1);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.error, QString());
    EXPECT_EQ(outcome.path, expected);
    EXPECT_EQ(namesIn(folder()), QStringList{stem() + QStringLiteral("-1.jpg")}) << "no temporary file is left";
    QImage saved;
    ASSERT_TRUE(saved.load(outcome.path, "JPEG"));
    ASSERT_EQ(saved.size(), QSize(64, 32));
    // Laid over white: the clear half is white, the shaded half grey.
    EXPECT_GE(qRed(saved.pixel(48, 16)), 250);
    // Both samples lie in the middle of their half, at x 48 and 16, away from the edge at 32 where
    // JPEG blurs; the tolerance allows for its loss.
    EXPECT_NEAR(qRed(saved.pixel(16, 16)), 127, 6);
    EXPECT_TRUE(reports.isEmpty()) << reports.join(QLatin1Char('\n')).toStdString();
}

TEST_F(PhotoLibraryAddTest, PicturesOfTheSameSecondTakeTheNextFreeNumberAndNeverReplaceAFile)
{
    QDir().mkpath(folder());
    // Number 1 is taken by a real file and number 2 by the link, so the two pictures must get 3
    // and 4.
    const QString taken = folder() + QLatin1Char('/') + stem() + QStringLiteral("-1.jpg");
    QFile earlier(taken);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("an earlier picture");
    earlier.close();
    // A dangling link holds a name too.
    const QString linked = folder() + QLatin1Char('/') + stem() + QStringLiteral("-2.jpg");
    ASSERT_TRUE(QFile::link(tempPath(QStringLiteral("nowhere.jpg")), linked));

    auto picture = halfShadedPicture();
    Reports first, second;
    add(*picture, first);
    add(*picture, second);
    harness::settleBackgroundWork(1);

    ASSERT_EQ(first.count, 1);
    ASSERT_EQ(second.count, 1);
    // The two adds may finish in either order, so the names are looked up in both outcomes.
    const QStringList paths{first.path, second.path};
    EXPECT_TRUE(paths.contains(folder() + QLatin1Char('/') + stem() + QStringLiteral("-3.jpg")))
        << paths.join(' ').toStdString();
    EXPECT_TRUE(paths.contains(folder() + QLatin1Char('/') + stem() + QStringLiteral("-4.jpg")))
        << paths.join(' ').toStdString();
    QFile again(taken);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), QByteArray("an earlier picture"));
    // Writing through the link would have made its target, so the target must still be missing.
    EXPECT_FALSE(QFileInfo::exists(tempPath(QStringLiteral("nowhere.jpg"))));
}

TEST_F(PhotoLibraryAddTest, APicturesFolderThatCannotBeWrittenReportsAClearFailure)
{
    // Where "Vorlani" should be a folder, a file stands (this works as root too).
    QDir().mkpath(AppPaths::picturesDir());
    QFile blocker(folder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    Reports outcome;
    add(*halfShadedPicture(), outcome);
    harness::settleBackgroundWork(1);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.path.isEmpty());
    // The message gives the path in the platform's own notation, hence the conversion.
    EXPECT_TRUE(outcome.error.contains(QDir::toNativeSeparators(folder()))) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("cannot be made"))) << outcome.error.toStdString();
    EXPECT_EQ(reports, QStringList{outcome.error}) << "logged once";
    EXPECT_EQ(QFileInfo(folder()).size(), 0) << "the file in the way is left alone";
}

TEST_F(PhotoLibraryAddTest, AFreedPictureFailsAndAnExpiredGuardHearsNothing)
{
    auto picture = halfShadedPicture();
    Reports dropped;
    {
        auto guard = std::make_shared<int>(0);
        // The guard's owner dies at the end of the block; the picture is still to be saved, but
        // nobody is told.
        add(*picture, dropped, guard);
    }
    picture->dispose();
    Reports freed;
    // Adding a picture that is already disposed must fail through the handler. It leaves no file,
    // so the folder count of 1 is the dropped request's.
    add(*picture, freed);
    harness::settleBackgroundWork(1);

    EXPECT_EQ(dropped.count, 0);
    EXPECT_EQ(namesIn(folder()).size(), 1) << "the dropped request still saved its picture";
    ASSERT_EQ(freed.count, 1);
    EXPECT_TRUE(freed.error.contains(QStringLiteral("freed"))) << freed.error.toStdString();
}

}  // namespace
