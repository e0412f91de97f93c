// Reading files from outside: only regular files inside their folder, within
// a size limit, refused on lstat before any open. A FIFO is among the cases:
// opening it for reading would block the test for good, so a check made
// after the open would hang here instead of failing.
#include "TestEnv.h"
#include "platform/files/RegularFile.h"

#include <sys/stat.h>
#include <QDir>
#include <QFile>

namespace {

class RegularFileTest : public FreshEnvTest {
protected:
    void SetUp() override
    {
        FreshEnvTest::SetUp();
        folder = tempPath(QStringLiteral("folder"));
        QDir().mkpath(folder);
    }
    QString inFolder(const QString& name) const { return folder + QLatin1Char('/') + name; }
    static void write(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }

    QString folder;
};

}  // namespace

TEST_F(RegularFileTest, AnythingButARegularFileInsideItsFolderIsRefusedUnopened)
{
    write(tempPath(QStringLiteral("outside.txt")), "secret");
    ASSERT_EQ(::mkfifo(QFile::encodeName(inFolder("fifo.xml")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), inFolder("zero.xml")));
    ASSERT_TRUE(QFile::link(tempPath(QStringLiteral("outside.txt")), inFolder("out.xml")));
    ASSERT_TRUE(QFile::link(inFolder("missing"), inFolder("dangling.xml")));
    ASSERT_TRUE(QFile::link(inFolder("fifo.xml"), inFolder("to-fifo.xml")));
    QDir().mkpath(inFolder("sub.xml"));
    {
        // 3 GB on a sparse file: refused by its size, never read.
        QFile big(inFolder("big.xml"));
        ASSERT_TRUE(big.open(QIODevice::WriteOnly));
        ASSERT_TRUE(big.resize(3LL * 1024 * 1024 * 1024));
    }
    struct Case {
        const char* what;
        QString path;
        QString why;  // a part of the reason given
    } const cases[] = {
        {"a FIFO", inFolder("fifo.xml"), "a FIFO"},
        {"a link to a FIFO", inFolder("to-fifo.xml"), "a FIFO"},
        {"a device", QStringLiteral("/dev/zero"), "a device"},
        {"a link to a device", inFolder("zero.xml"), "leads out of"},
        {"a link out of the folder", inFolder("out.xml"), "leads out of"},
        {"a link to nothing", inFolder("dangling.xml"), "leads nowhere"},
        {"a folder", inFolder("sub.xml"), "a folder"},
        {"a missing file", inFolder("none.xml"), "No such file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(platform::checkRegularFile(c.path, 1024).contains(c.why));
        for (const platform::FileRead& r :
             {platform::readRegularFile(c.path, 1024), platform::readRegularFileHead(c.path, 1024)}) {
            EXPECT_TRUE(r.error.contains(c.why)) << r.error.toStdString();
            EXPECT_TRUE(r.bytes.isEmpty());
        }
    }
    const platform::FileRead whole = platform::readRegularFile(inFolder("big.xml"), 1024);
    EXPECT_TRUE(whole.error.contains("over the limit of 1024")) << whole.error.toStdString();
    EXPECT_TRUE(whole.bytes.isEmpty());
    // The head of the big file is read, and says the file goes on.
    const platform::FileRead head = platform::readRegularFileHead(inFolder("big.xml"), 1024);
    ASSERT_TRUE(head.ok()) << head.error.toStdString();
    EXPECT_EQ(head.bytes.size(), 1024);
    EXPECT_TRUE(head.cut);
}

TEST_F(RegularFileTest, ARegularFileOrALinkInsideTheFolderIsReadWhole)
{
    write(inFolder("a.xml"), "<a/>");
    QDir().mkpath(inFolder("sub"));
    write(inFolder("sub/b.xml"), "<b/>");
    ASSERT_TRUE(QFile::link(inFolder("sub/b.xml"), inFolder("link.xml")));
    struct Case {
        QString path;
        QString folder;
        QByteArray bytes;
    } const cases[] = {
        {inFolder("a.xml"), {}, "<a/>"},
        {inFolder("link.xml"), {}, "<b/>"},  // its own folder holds the sub-folder
        {inFolder("sub/b.xml"), folder, "<b/>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString() + " within " + c.folder.toStdString());
        const platform::FileRead r = platform::readRegularFile(c.path, 4, c.folder);
        EXPECT_EQ(r.ok(), !c.bytes.isEmpty()) << r.error.toStdString();
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_FALSE(r.cut);
    }
    // Exactly at the limit is within it; one byte more is not.
    EXPECT_TRUE(platform::readRegularFile(inFolder("a.xml"), 4).ok());
    EXPECT_FALSE(platform::readRegularFile(inFolder("a.xml"), 3).ok());
    const platform::FileRead head = platform::readRegularFileHead(inFolder("a.xml"), 3);
    EXPECT_EQ(head.bytes, QByteArray("<a/"));
    EXPECT_TRUE(head.cut);
    // A file outside the folder it is read for: refused.
    EXPECT_TRUE(platform::readRegularFile(inFolder("a.xml"), 4, inFolder("sub")).error.contains("not inside"));
}
