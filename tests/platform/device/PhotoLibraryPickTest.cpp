// Picking one picture from the computer's photo library: the file dialog
// (a fake here) over the Pictures folder, the file read with its bounds.
#include "DeviceTestEnv.h"
#include "platform/AppPaths.h"
#include "platform/device/ComputerPhotoLibrary.h"
#include "platform/device/PictureFileReader.h"

#include <sys/stat.h>
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QRandomGenerator>

using namespace platform;
using platform::device::ComputerPhotoLibrary;
using platform::device::PictureFileReader;

namespace {

using Reports = harness::ReportLog;

class PhotoLibraryPickTest : public DeviceTest {
protected:
    void pick(Reports& outcome) { library.pickPicture(outcome.pictureHandlers()); }
    // Runs one whole pick: the fake chooser answers with the path, and settling lets the file be
    // read and the outcome delivered, so the log is complete when it is returned.
    Reports pickFile(const QString& path)
    {
        chooser->answer = path;
        Reports outcome;
        pick(outcome);
        harness::settleBackgroundWork(2);
        return outcome;
    }
    QString writeBytes(const QString& name, const QByteArray& bytes)
    {
        const QString path = tempPath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    // The format is given apart from the name, so a file can hold one format under another's
    // extension.
    QString savePicture(const QString& name, const QImage& image, const char* format)
    {
        const QString path = tempPath(name);
        EXPECT_TRUE(image.save(path, format)) << name.toStdString();
        return path;
    }

    // Declared before the library because members are initialised in this order and the library's
    // initialiser uses it.
    std::shared_ptr<harness::FakePictureFileChooser> chooser = std::make_shared<harness::FakePictureFileChooser>();
    ComputerPhotoLibrary library{chooser};
};

TEST_F(PhotoLibraryPickTest, TheDialogOpensOverThePicturesFolderForJpegAndPngAndThePictureArrivesLater)
{
    EXPECT_TRUE(library.canBrowse());
    QImage face(40, 30, QImage::Format_ARGB32);
    face.fill(qRgba(200, 40, 20, 128));
    chooser->answer = savePicture(QStringLiteral("face.png"), face, "PNG");
    // Holds the answer back as an open dialog would, until answerHeld() gives it.
    chooser->hold = true;

    Reports outcome;
    pick(outcome);
    EXPECT_EQ(chooser->chooseCount, 1);
    EXPECT_EQ(chooser->lastFolder, AppPaths::picturesDir());
    for (const char* pattern : {"*.jpg", "*.jpeg", "*.png"})
        EXPECT_TRUE(chooser->lastFilters.contains(QLatin1String(pattern))) << pattern;
    ASSERT_TRUE(chooser->answerHeld());
    EXPECT_EQ(outcome.count, 0) << "the picture is read off the app thread first";
    harness::settleBackgroundWork(1);

    ASSERT_EQ(outcome.count, 1);
    ASSERT_TRUE(outcome.picture) << outcome.error.toStdString();
    EXPECT_EQ(outcome.picture->size(), QSize(40, 30));
    EXPECT_TRUE(outcome.picture->transparent());
    // Alpha sits in the top byte and red in the next; the small tolerances allow for rounding of
    // the half-transparent colour.
    const std::uint32_t p = outcome.picture->pixel(5, 5);
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 1);
    EXPECT_NEAR(static_cast<int>((p >> 16) & 0xFF), 200, 2);
}

TEST_F(PhotoLibraryPickTest, ACancelReportsACancelOnALaterFrame)
{
    chooser->hold = true;
    Reports outcome;
    pick(outcome);
    ASSERT_TRUE(chooser->answerHeld());  // the answer is none: a cancel
    EXPECT_EQ(outcome.count, 0);
    // One frame is enough here, since a cancel has no file to read.
    rt().advanceFrames(1);
    EXPECT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.cancelled);
    EXPECT_TRUE(reports.isEmpty());
}

TEST_F(PhotoLibraryPickTest, AJpegPhotoIsReadOpaque)
{
    QImage photo(120, 80, QImage::Format_RGB32);
    photo.fill(qRgb(30, 90, 200));
    // The extension is in capitals, which must not keep the file from being read.
    const Reports outcome = pickFile(savePicture(QStringLiteral("photo.JPG"), photo, "JPEG"));
    ASSERT_TRUE(outcome.picture) << outcome.error.toStdString();
    EXPECT_EQ(outcome.picture->size(), QSize(120, 80));
    EXPECT_FALSE(outcome.picture->transparent());
}

TEST_F(PhotoLibraryPickTest, FilesThatCannotBeReadReportAsFailuresNamingTheReason)
{
    // Noise, so that half the file cuts into the pixel data, not the header.
    QImage image(64, 64, QImage::Format_RGB32);
    // A fixed seed gives the same noise, and so the same picture, in each run.
    QRandomGenerator noise(7);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) image.setPixel(x, y, noise.generate() | 0xFF000000u);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
    }
    QDir().mkpath(tempPath(QStringLiteral("a-folder.jpg")));
    // One pixel over the limit on one side only, so the side check is what refuses it. The one-bit
    // format keeps these large images small in memory: 4097 x 4097 pixels take about 2 MB.
    QImage wide(PictureFileReader::kMaxSide + 1, 1, QImage::Format_Mono);
    wide.fill(0);
    QImage tall(100, 20000, QImage::Format_Mono);
    tall.fill(0);
    // 4097 x 4097 is 16,785,409 pixels, just over the 16,777,216 of 4096 x 4096, so it is the
    // total that is too large.
    QImage many(4097, 4097, QImage::Format_Mono);  // under 8192 a side, over 4096 x 4096 in all
    many.fill(0);
    QFile huge(tempPath(QStringLiteral("huge.png")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(png);
    // The file begins with a whole PNG and is one byte over the size limit, so its size is the
    // reason for refusal, not its contents.
    ASSERT_TRUE(huge.resize(PictureFileReader::kMaxFileBytes + 1));  // sparse: costs no disk
    huge.close();
    const QString fifo = tempPath(QStringLiteral("pipe.jpg"));
    // A plain open of a pipe for reading waits for a writer, and none comes here, so the reader
    // has to refuse it by its kind or the test would hang.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);

    // The text named .jpg and the BMP named .png show that the contents decide the format, not the
    // extension.
    const struct {
        QString path;
        const char* reason;
    } cases[] = {
        {tempPath(QStringLiteral("missing.jpg")), "no such file"},
        {tempPath(QStringLiteral("a-folder.jpg")), "not a regular file"},
        {fifo, "not a regular file"},
        {writeBytes(QStringLiteral("notes.jpg"), "just some text, not a picture"), "not a JPEG or PNG"},
        {savePicture(QStringLiteral("bitmap.png"), image, "BMP"), "not a JPEG or PNG"},
        {writeBytes(QStringLiteral("truncated.png"), png.left(png.size() / 2)), "cannot be decoded"},
        {writeBytes(QStringLiteral("empty.png"), QByteArray()), "not a JPEG or PNG"},
        {savePicture(QStringLiteral("wide.png"), wide, "PNG"), "larger than"},
        {savePicture(QStringLiteral("tall.png"), tall, "PNG"), "larger than"},
        {savePicture(QStringLiteral("many.png"), many, "PNG"), "larger than"},
        {tempPath(QStringLiteral("huge.png")), "more than"},
    };
    for (const auto& c : cases) {
        reports.clear();
        const Reports outcome = pickFile(c.path);
        EXPECT_EQ(outcome.count, 1) << c.path.toStdString();
        EXPECT_FALSE(outcome.picture) << c.path.toStdString();
        // The message must hold both the reason and the path.
        EXPECT_TRUE(outcome.error.contains(QLatin1String(c.reason)) && outcome.error.contains(c.path))
            << c.path.toStdString() << ": " << outcome.error.toStdString();
        EXPECT_EQ(reports, QStringList{outcome.error}) << "logged once";
    }
}

TEST_F(PhotoLibraryPickTest, OnePickAtATime)
{
    chooser->hold = true;
    Reports first, second;
    pick(first);
    // The first dialog is still open, so this pick fails without asking the chooser again.
    pick(second);
    rt().advanceFrames(1);
    EXPECT_EQ(chooser->chooseCount, 1);
    EXPECT_EQ(second.count, 1);
    EXPECT_TRUE(second.error.contains(QStringLiteral("already"))) << second.error.toStdString();

    // No answer was set, so letting it go is a cancel; that frees the library for the third pick.
    ASSERT_TRUE(chooser->answerHeld());
    rt().advanceFrames(1);
    EXPECT_TRUE(first.cancelled);
    Reports third;
    pick(third);
    EXPECT_EQ(chooser->chooseCount, 2) << "the dialog opens again once the first has closed";
}

}  // namespace
