// The share picture: "vorlani_creation.jpg" in the documents folder, JPEG 80
// over white, replaced whole, written off the app thread.
#include "TestEnv.h"

#include "Code/JpegEncoder.h"
#include "Code/SharePictureWriter.h"
#include "QN/Util/QNLog.h"
#include "harness/DeviceFakes.h"
#include "harness/GlobalStateReset.h"
#include "platform/BackgroundWork.h"
#include "platform/pictures/JpegBytes.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <csignal>

using Code::SharePictureWriter;
using platform::PixelBuffer;

namespace {

using Reports = harness::ReportLog;

// Runs the writer against the test's own documents folder and gathers its log lines in a list.
// Results come through callbacks on a later frame, so a test has to settle the background work
// before it reads them.
class SharePictureWriterTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        QN::QNLog::setOutputSink([this](const QString& line) { log << line; });
    }
    void TearDown() override
    {
        // Work still under way is settled first, since a late failure could log through the sink,
        // and the sink's lambda holds this fixture. The sink itself is cleared before the base
        // class tears down.
        harness::settleBackgroundWork(1);
        harness::resetFileCommitStep();
        QN::QNLog::setOutputSink({});
        FreshEnvTest::TearDown();
    }

    // A 200 x 100 snapshot: a blue left half, a clear right half.
    static std::shared_ptr<PixelBuffer> snapshot()
    {
        // The fill has zero alpha and just x 0 to 99 is painted over it, so the right half shows
        // what the writer puts under clear pixels.
        auto shot = PixelBuffer::create(200, 100, true, 0x00FFFFFF);
        shot->fillRect(QRect(0, 0, 100, 100), 0xFF2050C0);
        return shot;
    }
    // Writes, checks that nothing is reported inside the call, then delivers.
    void writeAndSettle(const PixelBuffer& shot, Reports& outcome, std::weak_ptr<const void> guard = {})
    {
        // An empty guard means no guard: tests that pass none still get their report, although an
        // empty weak_ptr counts as expired.
        SharePictureWriter::write(shot, outcome.onPath(), outcome.onError(), std::move(guard));
        EXPECT_EQ(outcome.count, 0) << "never inside the call";
        harness::settleBackgroundWork(1);
    }
    static QByteArray fileBytes(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so a missing picture fails the comparison
        // of bytes in the test instead of stopping here.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void putFile(const QString& path, const QByteArray& bytes)
    {
        // Opening a file for writing does not make its folder, so the folder comes first. A failed
        // ASSERT below leaves this helper but not the calling test, which goes on without the
        // file.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QStringList documents() const
    {
        // Hidden and system entries are listed as well, so a temporary file left behind shows up
        // even when its name starts with a dot.
        return QDir(platform::AppPaths::documentsDir())
            .entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

    QStringList log;
};

TEST_F(SharePictureWriterTest, TheSnapshotBecomesTheSharePictureAtQuality80OverWhite)
{
    auto shot = snapshot();
    // The expected bytes have to be made now, while the snapshot still has its pixels; it is
    // disposed further down.
    const QByteArray expected =
        platform::jpegBytes(Code::JpegEncoder::flattenOverWhite(shot->image()), SharePictureWriter::kQuality, nullptr);
    putFile(SharePictureWriter::path(), "the picture of an earlier share");

    Reports outcome;
    SharePictureWriter::write(*shot, outcome.onPath(), {});
    // The worker may not have started yet, so write() must have secured the pixels before it
    // returned.
    shot->dispose();  // the caller frees its snapshot at once
    // The steps are taken one by one here instead of through writeAndSettle: the worker has ended
    // and posted events are delivered, yet the count must stay at zero until a frame runs.
    platform::BackgroundWork::waitForWorkers();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(outcome.count, 0) << "the report waits for the next frame";
    rt().advanceFrames(1);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_EQ(outcome.path, tempPath(QStringLiteral("documents/vorlani_creation.jpg")));
    EXPECT_EQ(fileBytes(outcome.path), expected) << "JPEG 80 of the picture laid over white, replacing the old one";
    QImage back;
    ASSERT_TRUE(back.load(outcome.path, "JPEG"));
    EXPECT_EQ(back.size(), QSize(200, 100));
    // Pixel (150, 50) lies in the clear half. JPEG is lossy, so the check allows a little less
    // than 255.
    EXPECT_GE(qBlue(back.pixel(150, 50)), 250) << "clear is white";
    EXPECT_EQ(documents(), QStringList{SharePictureWriter::kFileName});
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(SharePictureWriterTest, AnOpaqueSnapshotGivesTheSameFileAsTheFlattenedOne)
{
    // A scene with its background covers every pixel: the writer's shortcut
    // for opaque pictures must store exactly what flattening would.
    auto shot = PixelBuffer::create(64, 48, true, 0xFFFFFFFF);
    // Sixteen stripes, two pixels wide, at x = 0, 4, up to 60. The largest product, 60 * 0x030507
    // = 11873700, stays below 2^24, so the colour never spills into the alpha byte and the stripes
    // stay opaque.
    for (int x = 0; x < 64; x += 4)
        shot->fillRect(QRect(x, 0, 2, 48), 0xFF000000u | static_cast<std::uint32_t>(x * 0x030507));
    const QByteArray expected =
        platform::jpegBytes(Code::JpegEncoder::flattenOverWhite(shot->image()), SharePictureWriter::kQuality, nullptr);
    Reports outcome;
    writeAndSettle(*shot, outcome);
    ASSERT_EQ(outcome.count, 1) << outcome.error.toStdString();
    EXPECT_EQ(fileBytes(outcome.path), expected);
}

TEST_F(SharePictureWriterTest, AFailedWriteLeavesTheEarlierPictureWholeAndNoTemporaryFile)
{
    putFile(SharePictureWriter::path(), "the picture of an earlier share");
    // Committing is the moment a QSaveFile takes the place of its target. This step returns false
    // without committing, so the new data is complete but never gets the final name.
    harness::setFileCommitStep([](QSaveFile&) { return false; });  // the disk fills at the last step

    Reports outcome;
    writeAndSettle(*snapshot(), outcome);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.path.isEmpty());
    EXPECT_TRUE(outcome.error.startsWith(QStringLiteral("Cannot write the share picture")))
        << outcome.error.toStdString();
    EXPECT_EQ(fileBytes(SharePictureWriter::path()), QByteArray("the picture of an earlier share"));
    EXPECT_EQ(documents(), QStringList{SharePictureWriter::kFileName});
    // One failure gives one log line, with the same text the callback received. The size is
    // asserted first because the next line indexes the list.
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].contains(outcome.error));
}

TEST_F(SharePictureWriterTest, AFullDiskFailsWithoutAHalfWrittenFile)
{
    // A file size limit makes the disk "full" for this process: writes past
    // it fail as on a full disk. It would also cut the test's own output if
    // that went to a file, so the test runs only with its output on a pipe
    // or terminal.
    struct stat out {
    }, err{};
    fstat(STDOUT_FILENO, &out);
    fstat(STDERR_FILENO, &err);
    if (S_ISREG(out.st_mode) || S_ISREG(err.st_mode)) GTEST_SKIP() << "output goes to a file";
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    QDir().mkpath(platform::AppPaths::documentsDir());
    // The picture has to encode to more than the 1024 bytes allowed below, or the write would
    // succeed. Fifty stripes with hard edges on 400 x 400 pixels see to that.
    auto shot = PixelBuffer::create(400, 400, true, 0x00FFFFFF);
    for (int i = 0; i < 400; i += 8)
        shot->fillRect(QRect(i, 0, 4, 400), 0xFF000000u | static_cast<std::uint32_t>(i * 977));

    // A write past the limit raises SIGXFSZ, which by default ends the process. With the signal
    // ignored, the write call returns an error instead, and that is what the writer has to handle.
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    // Just the soft limit is lowered. A process without privileges cannot raise its hard limit
    // again, so lowering that one would make it impossible to restore the old value.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    Reports outcome;
    SharePictureWriter::write(*shot, outcome.onPath(), outcome.onError());
    // The workers must be done before the limit is lifted, or the write might still succeed. The
    // limit goes back before the signal handler, so no write can meet the small limit with the
    // default action in place.
    platform::BackgroundWork::waitForWorkers();
    setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    harness::settleBackgroundWork(1);

    ASSERT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.path.isEmpty());
    EXPECT_FALSE(outcome.error.isEmpty());
    EXPECT_EQ(documents(), QStringList()) << "no part of a picture is left";
}

TEST_F(SharePictureWriterTest, ADocumentsFolderThatCannotBeMadeReportsAClearFailure)
{
    // With a plain file holding the folder's name, the folder cannot be created and the writer
    // fails before it has any place to put a picture.
    putFile(platform::AppPaths::documentsDir(), "a file where the folder should be");
    Reports outcome;
    writeAndSettle(*snapshot(), outcome);
    ASSERT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("documents folder cannot be made")))
        << outcome.error.toStdString();
    EXPECT_EQ(log.size(), 1);
}

TEST_F(SharePictureWriterTest, ALinkUnderTheNameIsReplacedNotWrittenThrough)
{
    const QString elsewhere = tempPath(QStringLiteral("precious.txt"));
    putFile(elsewhere, "not to be overwritten");
    QDir().mkpath(platform::AppPaths::documentsDir());
    // Opening the name for writing would follow the link and overwrite precious.txt. The checks
    // below want the target's bytes unchanged and a regular file with the new picture under the
    // name.
    ASSERT_TRUE(QFile::link(elsewhere, SharePictureWriter::path()));

    Reports outcome;
    writeAndSettle(*snapshot(), outcome);

    ASSERT_EQ(outcome.count, 1) << outcome.error.toStdString();
    EXPECT_TRUE(outcome.error.isEmpty()) << outcome.error.toStdString();
    EXPECT_EQ(fileBytes(elsewhere), QByteArray("not to be overwritten"));
    EXPECT_FALSE(QFileInfo(SharePictureWriter::path()).isSymLink());
    EXPECT_TRUE(QImage(SharePictureWriter::path()).size() == QSize(200, 100));
}

TEST_F(SharePictureWriterTest, AFreedSnapshotFailsAndAnExpiredGuardHearsNothing)
{
    auto shot = snapshot();
    {
        auto guard = std::make_shared<int>(0);
        Reports dropped;
        SharePictureWriter::write(*shot, dropped.onPath(), dropped.onError(), guard);
        // The writer gets the guard as a weak_ptr, so it does not keep the object alive. Once the
        // last owner is gone before the report is delivered, neither callback runs.
        guard.reset();
        harness::settleBackgroundWork(1);
        EXPECT_EQ(dropped.count, 0);
    }
    // Here the pixels are gone before the call, not after it. The failure still arrives on a later
    // frame like any other result, which writeAndSettle checks.
    shot->dispose();
    Reports outcome;
    writeAndSettle(*shot, outcome);
    ASSERT_EQ(outcome.count, 1);
    EXPECT_TRUE(outcome.error.contains(QStringLiteral("no snapshot"))) << outcome.error.toStdString();
}

}  // namespace
