// Replacing a file whole or not at all, and saying why when the bytes do not
// fit. A write that cannot be finished is made real with the process's file
// size limit (RLIMIT_FSIZE, with SIGXFSZ ignored: the write then fails with
// EFBIG after a part was written, as on a full disk). QSaveFile alone commits
// the part it wrote; here the old file must stay whole.
#include "TestEnv.h"
#include "platform/LocalStore.h"
#include "platform/files/FileErrors.h"
#include "platform/files/StagedFile.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>

namespace {

// Files this process writes stop at `bytes` while it lives.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit saved_{};
    void (*oldHandler_)(int) = nullptr;
};

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class StagedFileTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        QDir().mkpath(platform::AppPaths::storageDir());
    }
};

}  // namespace

TEST_F(StagedFileTest, AWriteThatDoesNotFitLeavesTheOldFileWholeAndSaysWhy)
{
    const QString path = platform::AppPaths::inStorage(QStringLiteral("a.xml"));
    ASSERT_TRUE(platform::writeFileAtomically(path, "old").isEmpty());
    const QByteArray large(256 * 1024, 'x');
    QString why;
    {
        FileSizeLimit limit(64 * 1024);
        platform::StagedFile staged(path, large);
        EXPECT_FALSE(staged.ok());
        why = staged.error();
        EXPECT_FALSE(staged.commit());
    }
    EXPECT_EQ(why, platform::describeFileError(EFBIG));
    EXPECT_NE(why, QStringLiteral("Unknown error"));
    EXPECT_EQ(readFile(path), QByteArray("old"));
    EXPECT_EQ(QDir(platform::AppPaths::storageDir()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.xml"})
        << "no temporary file stays";

    // The local stores go through the same writer.
    platform::LocalStore store(QStringLiteral("big"));
    store.setValue(QStringLiteral("k"), QString(200 * 1024, QLatin1Char('v')));
    ASSERT_TRUE(store.flush());
    const QByteArray before = readFile(platform::LocalStore::filePath(QStringLiteral("big")));
    store.setValue(QStringLiteral("k2"), QString(200 * 1024, QLatin1Char('w')));
    {
        FileSizeLimit limit(300 * 1024);
        EXPECT_FALSE(store.flush());
    }
    EXPECT_EQ(readFile(platform::LocalStore::filePath(QStringLiteral("big"))), before);
}

TEST_F(StagedFileTest, AFullDiskIsNamedAsSuch)
{
    // /dev/full answers every write with the error of a full disk.
    const int fd = ::open("/dev/full", O_WRONLY);
    if (fd < 0) GTEST_SKIP() << "no /dev/full here";
    errno = 0;
    const ssize_t n = ::write(fd, "x", 1);
    const int error = errno;
    ::close(fd);
    ASSERT_EQ(n, -1);
    ASSERT_EQ(error, ENOSPC);
    EXPECT_EQ(platform::describeFileError(error), QStringLiteral("the disk is full"));
    EXPECT_EQ(platform::describeFileError(EDQUOT), QStringLiteral("the disk is full"));
}

// What a failed write is, for the words the user is shown: a write that
// does not fit is a full disk; a storage that refuses writes is no full disk.
TEST_F(StagedFileTest, AFailedWriteIsKnownForAFullDiskOrAStorageThatTakesNoWrites)
{
    using platform::WriteFailure;
    const struct {
        int errorNumber;
        WriteFailure failure;
    } cases[] = {{ENOSPC, WriteFailure::DiskFull},    {EDQUOT, WriteFailure::DiskFull},
                 {EFBIG, WriteFailure::DiskFull},     {EROFS, WriteFailure::NotWritable},
                 {EACCES, WriteFailure::NotWritable}, {EPERM, WriteFailure::NotWritable},
                 {EIO, WriteFailure::Other},          {0, WriteFailure::Other}};
    for (const auto& c : cases) EXPECT_EQ(platform::classifyWriteError(c.errorNumber), c.failure) << c.errorNumber;

    const QString path = platform::AppPaths::inStorage(QStringLiteral("b.xml"));
    FileSizeLimit limit(1024);
    platform::StagedFile staged(path, QByteArray(8 * 1024, 'x'));
    EXPECT_EQ(platform::classifyWriteError(staged.errorNumber()), WriteFailure::DiskFull);
    // A folder that cannot be made under a file is none of the two.
    const QString file = platform::AppPaths::inStorage(QStringLiteral("c.txt"));
    ASSERT_TRUE(platform::writeFileAtomically(file, "c").isEmpty());
    EXPECT_EQ(platform::folderWriteFailure(file + QStringLiteral("/under")), WriteFailure::Other);
}
