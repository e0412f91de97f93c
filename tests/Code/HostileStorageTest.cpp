// Files in storage and in the application folder that would have crashed or
// hung the app at every start: nested 20 000 deep (Qt's DOM parses that in
// time growing with the square of the depth and frees it recursively),
// gigabytes large, or no regular file at all. Every reader refuses them
// quickly with a log entry; start-up never reads a gallery or puppet file
// whole; and what interrupted saves left in the gallery folder goes.
#include "Code/FileLimits.h"
#include "Code/LibreriaRecords.h"
#include "Code/Scena.h"
#include "FakeScreenHost.h"
#include "LibreriaTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/GlobalStateReset.h"
#include "platform/clips/SvgClipReader.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <cstring>
#include <functional>

namespace {

class HostileStorageTest : public LibreriaTestEnv {
protected:
    void TearDown() override
    {
        harness::resetMessageCatalogue();
        LibreriaTestEnv::TearDown();
    }

    // A document whose root `root` holds `depth` nested elements.
    static QByteArray deep(const char* root, int depth = 20000)
    {
        QByteArray out = QByteArray("<") + root + ">";
        for (int i = 0; i < depth; ++i) out += "<a>";
        for (int i = 0; i < depth; ++i) out += "</a>";
        return out + "</" + root + ">";
    }
    // A sparse file of `bytes`: large on the listing, nothing on the disk.
    void writeSparse(const QString& relative, const QByteArray& start, qint64 bytes)
    {
        writeStorage(relative, start);
        QFile f(platform::AppPaths::inStorage(relative));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(bytes));
    }
    Code::Libreria& listed()
    {
        lib = std::make_unique<Code::Libreria>();
        lib->load();
        EXPECT_TRUE(settle(*lib));
        return *lib;
    }
    std::unique_ptr<Code::Libreria> lib;
};

}  // namespace

TEST_F(HostileStorageTest, ADeepFileIsRefusedQuicklyByEveryReader)
{
    struct Case {
        const char* reader;
        std::function<void()> read;  // reads the deep file; the refusal lands in the log
    } const cases[] = {
        {"a custom puppet record",
         [&] {
             QString why;
             EXPECT_EQ(Code::LibreriaRecords::customPuppetFromXml(deep("puppet"), why), nullptr);
             QN::QNLog::Log(why);
         }},
        {"a gallery entry (the top of a scene file)",
         [&] {
             QString why;
             const QByteArray head = deep("scena").left(Code::FileLimits::kGalleryHeadBytes);
             EXPECT_EQ(Code::LibreriaRecords::sceneFromXml(guidN(2) + ".xml", head, true, why), nullptr);
             QN::QNLog::Log(why);
         }},
        {"the message catalogue",
         [&] {
             writeApp("deep.QNLang.xml", deep("translation_file"));
             QN::ML::Init(QStringLiteral("deep"), QStringLiteral("en_uk"));
             rt().advanceFrames(1);
             EXPECT_TRUE(QN::ML::LoadFailed());
         }},
        {"a clip",
         [&] {
             QString error;
             EXPECT_EQ(platform::readSvgClipData(deep("svg"), appDir, QStringLiteral("deep.svg"), &error), nullptr);
             QN::QNLog::Log(error);
         }},
        {"the scene loader",
         [&] {
             FakeScreenHost host;
             Code::Core core(host);
             rt().advanceFrames(1);
             writeStorage("scene/" + guidN(3) + ".xml", deep("scena"));
             Code::Scena scena;
             int completions = 0;
             scena.LoadFromFile(guidN(3), [&] { ++completions; });
             EXPECT_EQ(completions, 1);
             EXPECT_EQ(scena.container()->numChildren(), 0);
             EXPECT_TRUE(scena.loadStoppedEarly());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reader);
        logLines.clear();
        c.read();
        EXPECT_EQ(logCount("more than"), 1) << logLines.join('\n').toStdString();
        EXPECT_EQ(logCount("levels of nested elements"), 1);
    }
}

// 3 GB files (sparse): before the limits the listing read them whole and
// ended in bad_alloc at every start.
TEST_F(HostileStorageTest, StartUpNeverReadsAGalleryOrPuppetFileWhole)
{
    // A scene file that goes on well past what the listing reads of it.
    QByteArray items;
    while (items.size() < 2 * Code::FileLimits::kGalleryHeadBytes)
        items += "<object type=\"balloon\"><infoballoon><testo>CIAO</testo></infoballoon></object>";
    writeSparse("scene/" + guidN(1) + ".xml",
                sceneFile(guidN(1), "<layout landscape=\"true\"/>").replace("</scena>", items), 3LL << 30);
    writeSparse("puppets/" + guidN(2) + ".xml", customPuppetFile(guidN(2), 1), 3LL << 30);
    writeStorage("puppets/" + guidN(3) + ".xml", customPuppetFile(guidN(3), 1));
    // Neither a FIFO nor a link to a device is ever opened (either would hang the listing).
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(platform::AppPaths::inStorage("scene/" + guidN(4) + ".xml")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link("/dev/zero", platform::AppPaths::inStorage("puppets/" + guidN(5) + ".xml")));

    Code::Libreria& lib = listed();
    ASSERT_EQ(lib.scene.size(), 1u) << "the gallery entry comes from the top of its file";
    EXPECT_EQ(lib.scene[0]->guid, guidN(1));
    EXPECT_TRUE(lib.scene[0]->horizzontal);
    ASSERT_EQ(lib.puppets.size(), 57u);
    EXPECT_EQ(lib.puppets[0]->guid, guidN(3));
    EXPECT_EQ(logCount(QStringLiteral("over the limit of %1").arg(Code::FileLimits::kPuppetRecordBytes)), 1);
}

TEST_F(HostileStorageTest, WhatInterruptedSavesLeftIsRemovedWhenTheGalleryIsListed)
{
    const QString g = guidN(1), h = guidN(2);
    writeStorage("scene/" + g + ".xml", sceneFile(g, ""));
    writeStorage("scene/" + g + "_icon.jpg", "jpeg");
    writeStorage("scene/" + g + "/" + h + "_head.png", "png");
    const QStringList left = {
        "scene/" + g + ".xml.Ab12Cd",                        // the scene file's temporary file
        "scene/" + g + "_icon.jpg.x9Y8z7",                   // the thumbnail's
        "scene/" + g + "/" + h + "_head.png.QwErTy",         // a copy into the scene's folder
        "scene/." + h + ".installing-K3j9Lm/" + h + ".xml",  // a sample folder being copied
    };
    for (const QString& file : left) writeStorage(file, "partial");
    const QStringList kept = {"scene/" + g + ".xml", "scene/" + g + "_icon.jpg", "scene/" + g + "/" + h + "_head.png",
                              "scene/notes.txt",     "scene/" + g + ".xml.bak",  "scene/other.txt.Ab12Cd"};
    writeStorage("scene/notes.txt", "mine");
    writeStorage("scene/" + g + ".xml.bak", "mine");
    writeStorage("scene/other.txt.Ab12Cd", "mine");

    Code::Libreria& lib = listed();
    EXPECT_EQ(lib.scene.size(), 1u);
    for (const QString& file : left)
        EXPECT_FALSE(QFileInfo::exists(platform::AppPaths::inStorage(file))) << file.toStdString();
    EXPECT_FALSE(QFileInfo::exists(platform::AppPaths::inStorage("scene/." + h + ".installing-K3j9Lm")));
    for (const QString& file : kept)
        EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inStorage(file))) << file.toStdString();
    EXPECT_EQ(logCount("left by an interrupted save"), 4);
}

// The listing never opens what is no regular file, and says so for each
// such entry, with why, as for the files it cannot read.
TEST_F(HostileStorageTest, EveryRefusedFolderEntryIsLoggedWithItsReason)
{
    const QString outside = tempPath("outside.xml");
    writeFile(tempPath(""), "outside.xml", sceneFile(guidN(9), ""));
    QDir().mkpath(platform::AppPaths::inStorage("background"));
    QDir().mkpath(platform::AppPaths::inStorage("scene"));
    const auto bindSocket = [](const QString& p) {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(p);
        if (fd < 0 || name.size() >= qsizetype(sizeof(address.sun_path))) return false;
        std::memcpy(address.sun_path, name.constData(), static_cast<size_t>(name.size()));
        const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0;
        ::close(fd);
        return bound;
    };
    struct Case {
        QString relative;
        std::function<bool(const QString&)> make;
        const char* reason;
    } const cases[] = {
        {"scene/" + guidN(1) + ".xml",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }, "a FIFO"},
        {"scene/notes", [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; },
         "a FIFO"},
        {"scene/" + guidN(2) + ".xml", [](const QString& p) { return QFile::link("/dev/zero", p); }, "leads out of"},
        {"scene/" + guidN(3) + ".xml", [&](const QString& p) { return QFile::link(outside, p); }, "leads out of"},
        {"scene/" + guidN(4) + "_icon.jpg", [](const QString& p) { return QFile::link(p + ".gone", p); },
         "leads nowhere"},
        {"scene/socket", bindSocket, "a socket"},
        {"background/back0000000000000001.jpg",
         [](const QString& p) { return ::mkfifo(QFile::encodeName(p).constData(), 0600) == 0; }, "a FIFO"},
    };
    for (const Case& c : cases)
        ASSERT_TRUE(c.make(platform::AppPaths::inStorage(c.relative))) << c.relative.toStdString();

    Code::Libreria& lib = listed();
    EXPECT_TRUE(lib.scene.empty());
    EXPECT_TRUE(lib.backgrounds.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.relative.toStdString());
        const QString name = QFileInfo(c.relative).fileName();
        EXPECT_EQ(logCount(QStringLiteral("Skipped \"%1\"").arg(name)), 1) << logLines.join('\n').toStdString();
        bool found = false;
        for (const QString& l : logLines)
            found |= l.contains("\"" + name + "\"") && l.contains(QLatin1String(c.reason));
        EXPECT_TRUE(found);
    }
}
