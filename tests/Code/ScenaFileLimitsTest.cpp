// A scene file from outside: what it may not do to the app. The file's name
// is the scene's identity; a file that is no regular file is refused unread;
// a file past an item, element or text limit loads what came before the cut
// and counts as a scene that did not load whole (its next save is a copy).
#include "Code/FileLimits.h"
#include "Code/ScenaFilePaths.h"
#include "ScenaFileTestEnv.h"

#include <sys/stat.h>
#include <QCoreApplication>

namespace {

class ScenaFileLimitsTest : public ScenaFileTestEnv {
protected:
    int items() const { return scena->container()->numChildren(); }
    static QString scenePath(const QString& guid) { return Code::ScenaFilePaths::sceneFile(guid); }

    // A scene file holding `body` after its layout.
    static QByteArray sceneWith(const QByteArray& body, const QString& guid = kGuid)
    {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"" + guid.toUtf8() +
               "\">\n  <layout landscape=\"false\" screenwidth=\"1152\" screenheight=\"1536\"/>\n"
               "  <background colore=\"16777215\" xperc=\"0.5\" yperc=\"0.5\" scale=\"1\"/>\n" +
               body + "\n</scena>";
    }
    static QByteArray times(const QByteArray& element, int n)
    {
        QByteArray out;
        out.reserve(element.size() * n);
        for (int i = 0; i < n; ++i) out += element;
        return out;
    }
    static inline const QByteArray kObject =
        "  <object xperc=\"0.31\" yperc=\"0.42\" scale=\"1.25\" rotation=\"12.5\" riflettiorizz=\"false\" "
        "type=\"object\">\n    <infoobject nome=\"apple\" categoria=\"food\" file=\"assets/objects/food/apple.svg\" "
        "fileMiniatura=\"assets/objects/food/apple_icon.png\"/>\n  </object>\n";
    static inline const QByteArray kBalloon =
        "<object xperc=\"0.5\" yperc=\"0.5\" type=\"balloon\"><infoballoon tipoBallon=\"1\" sizeText=\"1\">"
        "<testo>CIAO</testo></infoballoon></object>\n";

    // Loads `bytes` as scene kGuid; then checks that the next save leaves
    // that file as it was.
    void loadAndSaveAsCopy(const QByteArray& bytes)
    {
        writeFile(scenePath(kGuid), bytes);
        load(kGuid);
        rt().advanceTime(1100);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(scena->loadStoppedEarly());
        scena->SaveToFile();
        EXPECT_NE(scena->Guid(), kGuid);
        EXPECT_EQ(readFile(scenePath(kGuid)), bytes) << "the file that was cut is never saved over";
    }
};

}  // namespace

// 5 MB and 20 000 objects: the load stops at the item limit. Before the
// limits it took 4 GB and half a minute.
TEST_F(ScenaFileLimitsTest, AHugeSceneIsCutAtTheItemLimit)
{
    const QByteArray bytes = sceneWith(times(kObject, 20000));
    ASSERT_GT(bytes.size(), 5'000'000);
    loadAndSaveAsCopy(bytes);
    EXPECT_EQ(items(), Code::FileLimits::kSceneItems);
    EXPECT_EQ(logCount("cut at a limit: more than 20000 elements"), 1) << logLines.join("\n").toStdString();
    EXPECT_EQ(logCount(QStringLiteral("more than %1 items").arg(Code::FileLimits::kSceneItems)), 1);
}

TEST_F(ScenaFileLimitsTest, TextsAndPoseListsPastTheirLimitsAreCut)
{
    struct Case {
        const char* what;
        QByteArray body;
        const char* logged;
    } const cases[] = {
        {"a text longer than a file may hold",
         "<object type=\"balloon\"><infoballoon><testo>" + QByteArray(20000, 'A') + "</testo></infoballoon></object>",
         "a text of more than 16384 characters"},
        {"a pose list longer than any rig's",
         "<object type=\"puppet\"><infopuppet className=\"puppet_boy\"/><puppetstate>" + times("1,", 300) +
             "1</puppetstate></object>",
         "pose list cut after 256 numbers"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(QSize(1536, 2048));
        logLines.clear();
        loadAndSaveAsCopy(sceneWith(c.body));
        EXPECT_EQ(items(), 1);
        EXPECT_EQ(logCount(c.logged), 1);
    }
    EXPECT_EQ(madePuppets.at(0)->pose.size(), std::size_t(Code::FileLimits::kPoseNumbers));
}

TEST_F(ScenaFileLimitsTest, ASceneFileThatIsNoRegularFileIsRefusedUnread)
{
    // A FIFO opened for reading would block the app for good; a device would
    // be read until memory runs out. Neither is opened.
    struct Case {
        const char* what;
        std::function<void(const QString&)> make;
        const char* logged;
    } const cases[] = {
        {"a FIFO", [](const QString& p) { ASSERT_EQ(::mkfifo(QFile::encodeName(p).constData(), 0600), 0); }, "a FIFO"},
        {"a link to a device", [](const QString& p) { ASSERT_TRUE(QFile::link("/dev/zero", p)); }, "leads out of"},
        {"too large",
         [](const QString& p) {
             QFile f(p);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             ASSERT_TRUE(f.resize(Code::FileLimits::kSceneFileBytes + 1));
         },
         "over the limit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        startOn(QSize(1536, 2048));
        logLines.clear();
        QDir().mkpath(Code::ScenaFilePaths::sceneDir());
        QFile::remove(scenePath(kGuid));
        c.make(scenePath(kGuid));
        load(kGuid);
        rt().advanceFrames(1);
        EXPECT_EQ(completions, 1);
        EXPECT_TRUE(scena->loadStoppedEarly());
        EXPECT_EQ(items(), 0);
        EXPECT_EQ(logCount(c.logged), 1);
    }
    // A name that climbs out of the storage reads nothing there.
    writeFile(platform::AppPaths::storageDir() + "/../outside.xml", sceneWith(kBalloon));
    load(QStringLiteral("scene/../../outside"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(items(), 0);
    EXPECT_EQ(logCount("not inside"), 1);
}

// Gallery entry A whose file says it is scene B: saving it must never
// replace B's file.
TEST_F(ScenaFileLimitsTest, TheFileNameIsTheScenesIdentity)
{
    const QString a = QStringLiteral("A0000000-0000-4000-8000-00000000000A");
    const QByteArray sceneB = fixture("rescale.xml");  // its guid is kGuid
    installFixture("rescale.xml", kGuid);
    installFixture("rescale.xml", a);
    load(a);
    rt().advanceFrames(2);
    EXPECT_EQ(scena->Guid(), a);
    EXPECT_EQ(logCount("it is loaded as " + a), 1);
    EXPECT_FALSE(scena->loadStoppedEarly());

    scena->Modificato = true;
    scena->SaveToFile();
    EXPECT_EQ(readFile(scenePath(kGuid)), sceneB) << "scene B is untouched";
    EXPECT_TRUE(readFile(scenePath(a)).contains("<scena guid=\"" + a.toUtf8() + "\" "));
    EXPECT_EQ(QDir(Code::ScenaFilePaths::sceneDir()).entryList({"*.xml"}, QDir::Files).size(), 2);

    // A file whose name is no GUID is saved as a new scene, never as the one it names.
    writeFile(storage("scene/notaguid.xml"), sceneB);
    load(QStringLiteral("notaguid"));
    rt().advanceFrames(2);
    EXPECT_EQ(items(), 2);
    scena->SaveToFile();
    EXPECT_NE(scena->Guid(), kGuid);
    EXPECT_EQ(readFile(scenePath(kGuid)), sceneB);
}

// What the gallery lists, the editor opens: it asks for the entry's GUID, so
// a file is listed only under the name that GUID opens.
TEST_F(ScenaFileLimitsTest, EveryListedSceneOpensWithItsItems)
{
    const QString names[] = {kGuid + ".xml", kGuid.left(35) + "1.XML", kGuid.left(35) + "2.Xml",
                             kGuid.toLower() + ".xml"};
    for (const QString& name : names) writeFile(storage("scene/" + name), sceneWith(kBalloon));
    Code::Libreria gallery;
    gallery.load();
    for (int i = 0; i < 100 && gallery.operationWorking() > 0; ++i) {
        Code::FolderLister::waitForWorkers();
        QCoreApplication::sendPostedEvents();
        rt().advanceFrames(1);
    }
    ASSERT_EQ(gallery.operationWorking(), 0);
    ASSERT_EQ(gallery.scene.size(), 1u);
    for (const auto& entry : gallery.scene) {
        SCOPED_TRACE(entry->file.toStdString());
        load(entry->guid);
        rt().advanceFrames(2);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(items(), 1) << "the editor opened what the gallery showed";
    }
    EXPECT_EQ(logCount("is not a GUID followed by \".xml\""), 3);
}
