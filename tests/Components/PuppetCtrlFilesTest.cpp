// A custom puppet's files: what the save writes and gives the catalogue, how
// a failing write ends it, what the delete removes (and what it never does),
// and a saved scene that shows the face after its puppet was deleted.
#include "Code/GuidForm.h"
#include "Code/Libreria.h"
#include "Code/LibreriaRecords.h"
#include "Code/ScenaFileWriter.h"
#include "Components/PuppetCtrlFilesIcon.h"
#include "PuppetCtrlTestEnv.h"
#include "harness/GlobalStateReset.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

using Components::PuppetCtrl;

namespace {

// Fully opaque and compared exactly, so a dot counted as face on the icon cannot be a blend of
// other colours.
constexpr QRgb kFace = 0xFFFF00FF;  // a colour no drawn puppet uses

// Adds what the file tests share: a catalogue, a face picture, a loaded custom puppet and helpers
// that read and write the "puppets" folder of the storage. The tests compare three things with
// each other: the record in memory, the catalogue's list and the files on disk.
class PuppetCtrlFilesTest : public PuppetCtrlTestEnv {
protected:
    // The shared fixture starts Core without a catalogue; the files need
    // one, so Core starts again over the same stage with an (unlisted) one.
    void SetUp() override
    {
        PuppetCtrlTestEnv::SetUp();
        // The old run is taken down from the scene to Core, and the run state is reset before a
        // new Core starts. `scena` is a plain pointer into the scene and would dangle if it were
        // kept.
        scena = nullptr;
        scenaPtr.reset();
        core.reset();
        harness::resetCoreRunState();
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        hooks.createScena = [] { return Code::Scena::createForStartup(); };
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        // The catalogue and the first scene are checked only after a frame has passed, which lets
        // the start-up run.
        rt().advanceFrames(1);
        ASSERT_NE(Code::Core::libreria(), nullptr);
        ASSERT_FALSE(Code::Core::scene().empty());
        scenaPtr = Code::Core::scene().front();
        scena = scenaPtr.get();
        // This is a new scene, so it needs the factory again; the last test relies on AddPuppet
        // and LoadFromFile making PuppetCtrl objects.
        scena->setPuppetFactory(PuppetCtrl::factory());
        stage->addChild(scenaPtr);
    }
    void TearDown() override
    {
        // Done here as well as in the test, because a failed assertion can leave a test early,
        // with a commit step installed that refers to its local variables.
        harness::resetFileCommitStep();
        PuppetCtrlTestEnv::TearDown();
    }

    // 60 x 80, magenta, with a transparent band over its top 10 rows.
    static QImage facePicture()
    {
        QImage img(60, 80, QImage::Format_ARGB32);
        img.fill(kFace);
        // The clear band lets a test tell a face saved with its alpha from one that was flattened:
        // (30, 5) must be clear and (30, 40) magenta.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 60; ++x) img.setPixel(x, y, 0);
        return img;
    }
    // A custom puppet as the custom-puppet editor hands it over: loaded, its
    // face in memory.
    std::shared_ptr<PuppetCtrl> editorPuppet(bool withFace = true)
    {
        auto info = record(QStringLiteral("puppet_adamo"));
        info->setCustom(true);
        // The face goes into the record before the puppet is built and loaded from it.
        if (withFace) info->TestaBitmapData = facePicture();
        auto p = std::make_shared<PuppetCtrl>(info);
        p->MarionettaInTest = true;
        p->loadPuppet();
        rt().advanceFrames(1);
        return p;
    }

    static QString puppets(const QString& name = {})
    {
        // Without a name, the answer is the folder itself.
        return platform::AppPaths::inStorage(QStringLiteral("puppets")) + (name.isEmpty() ? QString() : "/" + name);
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // A file that is missing or cannot be opened reads as empty, so a comparison with known
        // content also fails when the file is gone.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void writeFile(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile f(path);
        // ASSERT_TRUE returns from this helper only, which is why it must be void; the calling
        // test is marked as failed but goes on.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    static QStringList puppetFiles()
    {
        // Hidden entries and folders are listed too, so that leftovers of a write show up. Sorting
        // by name gives a fixed order to compare with.
        return QDir(puppets()).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }
    static Code::Libreria& lib() { return *Code::Core::libreria(); }
    // Counts instead of searching, so that a puppet entered twice is noticed.
    static int entriesOf(const QString& guid)
    {
        int n = 0;
        for (const auto& p : lib().puppets) n += p->guid == guid ? 1 : 0;
        return n;
    }
};

TEST_F(PuppetCtrlFilesTest, ASaveWritesTheRecordFaceAndIconAndPutsThePuppetFirst)
{
    auto p = editorPuppet();
    auto& info = *p->infoPuppetRecord;
    p->EditTesta(4, -3, 0.25);
    const std::size_t before = lib().puppets.size();

    p->SavePuppetToFile();

    // The save fills in the record it was given, and `info` refers to that same record. It is
    // asserted because the file names below are built from this GUID.
    ASSERT_TRUE(Code::isGuid(info.guid)) << info.guid.toStdString();
    EXPECT_EQ(info.time, double(rt().wallClockMs()));
    EXPECT_EQ(info.TestaFile, info.guid + "_head.png");
    EXPECT_EQ(info.fileMiniatura, info.guid + "_icon.png");
    // In name order: "." sorts before "_", so the record comes first, then head and icon.
    EXPECT_EQ(puppetFiles(), (QStringList{info.guid + ".xml", info.guid + "_head.png", info.guid + "_icon.png"}));
    ASSERT_EQ(lib().puppets.size(), before + 1);
    // Compares pointers: the catalogue shares the puppet's record and holds no copy, so later
    // edits to the one show in the other.
    EXPECT_EQ(lib().puppets.front(), p->infoPuppetRecord) << "the record itself, first, without sorting";

    // The face exactly as the head shows it, alpha kept.
    const QImage head(puppets(info.TestaFile), "PNG");
    ASSERT_EQ(head.size(), QSize(60, 80));
    EXPECT_EQ(head.pixel(30, 40), kFace);
    EXPECT_EQ(qAlpha(head.pixel(30, 5)), 0);

    // The icon: the rig clip's own bounds through the two passes, face included.
    const QRectF bounds = p->rigClip()->getBounds(p->rigClip().get());
    // The size has to be worked out in two steps, since each pass cuts fractions. A clip of 300 x
    // 250.7 becomes 300 x 250 and then 200 x 166, whereas a single fit into 200 would give 167.
    const QSize first = Components::PuppetCtrlFiles::fitInto(bounds.width(), bounds.height(), 400);
    const QImage icon(puppets(*info.fileMiniatura), "PNG");
    EXPECT_EQ(icon.size(), Components::PuppetCtrlFiles::fitInto(first.width(), first.height(), 200));
    EXPECT_TRUE(icon.hasAlphaChannel());
    // Counts dots over the whole icon, because where the head lands depends on the rig.
    int faceDots = 0, clear = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            faceDots += icon.pixel(x, y) == kFace ? 1 : 0;
            clear += qAlpha(icon.pixel(x, y)) == 0 ? 1 : 0;
        }
    EXPECT_GT(faceDots, 0) << "the face is on the icon's head";
    EXPECT_GT(clear, 0) << "on a transparent ground";
}

TEST_F(PuppetCtrlFilesTest, TheRecordFileReadsBackThroughTheCataloguesReader)
{
    auto p = editorPuppet();
    auto& info = *p->infoPuppetRecord;
    // The values are changes to the current ones: the scale starts at 1, so 0.5 is read back below
    // as 1.5.
    p->EditTesta(7, 2, 0.5);
    // Replacing the face afterwards sets its own placement fields and leaves the shift and scale
    // from EditTesta in place, as the values read back show.
    p->replaceTestaBitmap(facePicture(), -2, -3);  // an explicit placement
    p->SavePuppetToFile();

    const QByteArray bytes = readFile(puppets(info.guid + ".xml"));
    // Checked on the raw bytes, since an XML reader would accept a byte-order mark or a line break
    // without a word.
    EXPECT_TRUE(bytes.startsWith(R"(<?xml version="1.0" encoding="UTF-8"?><puppet custom="true" guid=")"))
        << "no byte-order mark, no line break: " << bytes.left(80).toStdString();
    EXPECT_TRUE(bytes.endsWith("/>"));
    // Written as the literal text "null", and read back below as that text and not as an empty
    // value.
    EXPECT_TRUE(bytes.contains(R"(nome="null" categoria="null")"));

    QString why;
    // Null on failure, with the reason in `why`.
    const auto back = Code::LibreriaRecords::customPuppetFromXml(bytes, why);
    ASSERT_NE(back, nullptr) << why.toStdString();
    EXPECT_TRUE(back->custom());
    EXPECT_EQ(back->guid, info.guid);
    EXPECT_EQ(back->time, info.time);
    EXPECT_EQ(back->nome, QStringLiteral("null"));
    EXPECT_EQ(back->categoria, QStringLiteral("null"));
    EXPECT_EQ(back->fileMiniatura, info.fileMiniatura);
    EXPECT_EQ(back->className, QStringLiteral("puppet_adamo"));
    EXPECT_EQ(back->TestaFile, info.TestaFile);
    EXPECT_EQ(back->testaShiftX, 7);
    EXPECT_EQ(back->testaShiftY, 2);
    EXPECT_EQ(back->testaScale, 1.5);
    EXPECT_TRUE(back->testaBtSetPosition);
    EXPECT_EQ(back->testaBtPosX, info.testaBtPosX);
    EXPECT_EQ(back->testaBtPosY, info.testaBtPosY);
    EXPECT_EQ(back->testaBtScale, info.testaBtScale);
}

TEST_F(PuppetCtrlFilesTest, SavingAgainKeepsGuidTimeAndTheEntryInItsPlaceAndReplacesTheFiles)
{
    auto p = editorPuppet();
    auto& info = *p->infoPuppetRecord;
    p->SavePuppetToFile();
    const QString guid = info.guid;
    const double time = info.time;
    const QByteArray recordBytes = readFile(puppets(guid + ".xml"));
    const QByteArray icon = readFile(puppets(guid + "_icon.png"));

    // A puppet added later goes to the front, so the saved one moves from index 0 to 1. A second
    // save that entered it afresh would bring it back to the front.
    auto newer = record(QStringLiteral("puppet_baby"));
    newer->guid = QStringLiteral("0A000000-0000-0000-0000-000000000000");
    lib().AddNewPuppet(newer);
    // Moves the clock on, so a save that stamped the time again would change the record's bytes.
    rt().advanceTime(5000);
    // Mirroring, scale and rotation belong to the item and do not reach the icon.
    p->setRiflettiOrizzontale(true);
    p->setScale(3);
    p->setRotation(40);
    p->SavePuppetToFile();
    // Identical bytes although the item was mirrored, scaled and turned: neither file depends on
    // the item's own transform.
    EXPECT_EQ(readFile(puppets(guid + "_icon.png")), icon);
    EXPECT_EQ(readFile(puppets(guid + ".xml")), recordBytes);

    // A real change this time. It proves that the second save did write, which the identical files
    // above could not show.
    p->EditTesta(10, 0);
    p->SavePuppetToFile();

    EXPECT_EQ(info.guid, guid);
    EXPECT_EQ(info.time, time);
    EXPECT_EQ(entriesOf(guid), 1);
    EXPECT_EQ(lib().puppets.at(1), p->infoPuppetRecord) << "in its place, behind the newer one";
    EXPECT_TRUE(readFile(puppets(guid + ".xml")).contains(R"(testaShiftX="10")"));
    EXPECT_NE(readFile(puppets(guid + "_icon.png")), icon) << "the face moved";
    EXPECT_EQ(puppetFiles().size(), 3) << "replaced, no copies or leftovers";
}

TEST_F(PuppetCtrlFilesTest, WithoutAFaceInMemoryTheFaceFileIsLeftAlone)
{
    auto p = editorPuppet(false);
    p->SavePuppetToFile();
    const auto& info = *p->infoPuppetRecord;
    // With no face to write, the record names no face file, and only the record and the icon reach
    // the folder.
    EXPECT_TRUE(info.TestaFile.isEmpty());
    EXPECT_FALSE(info.testaBtSetPosition);
    EXPECT_EQ(puppetFiles(), (QStringList{info.guid + ".xml", info.guid + "_icon.png"}));
    EXPECT_TRUE(readFile(puppets(info.guid + ".xml")).contains(R"(testaBtSetPosition="false")"));
}

TEST_F(PuppetCtrlFilesTest, AFailingWriteReachesTheCallerAndLeavesTheCatalogueAndTheRecordFileAlone)
{
    struct Case {
        // The counts follow from the order of writing, which is face, icon, record: when the icon
        // fails, one file is already there, and when the record fails, two are.
        const char* failing;  // suffix of the file whose write fails
        int kept;             // files in "puppets" afterwards
    } cases[] = {{"_head.png", 0}, {"_icon.png", 1}, {".xml", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.failing);
        // Clears what the case before left behind, since `kept` counts the whole folder.
        for (const QString& name : puppetFiles()) QFile::remove(puppets(name));
        auto p = editorPuppet();
        // A copy of the list, to compare with after the failure.
        const auto catalogue = lib().puppets;
        const QString suffix = QString::fromLatin1(c.failing);
        // Answering false without calling commit() stands for a failed write: QSaveFile puts
        // nothing at the final name until it is committed. The step refers to `suffix` of this
        // round, so it is reset before the round ends.
        harness::setFileCommitStep([&](QSaveFile& f) { return f.fileName().endsWith(suffix) ? false : f.commit(); });
        EXPECT_THROW(p->SavePuppetToFile(), platform::Error);
        harness::resetFileCommitStep();
        EXPECT_EQ(lib().puppets, catalogue);
        const QStringList files = puppetFiles();
        EXPECT_EQ(files.size(), c.kept) << files.join(", ").toStdString();
        // The record is written last, so a record file on disk implies that its icon, and its face
        // if it has one, were written before it.
        EXPECT_FALSE(files.contains(p->infoPuppetRecord->guid + ".xml"));
    }
}

TEST_F(PuppetCtrlFilesTest, DeleteRemovesTheThreeFilesOfItsGuidOnly)
{
    auto p = editorPuppet();
    p->SavePuppetToFile();
    // A shared pointer of its own, which keeps the record alive once the catalogue has dropped it.
    const auto info = p->infoPuppetRecord;
    const QString guid = info->guid;
    const QString other = QStringLiteral("0B000000-0000-0000-0000-000000000000");
    // Another puppet's three files, a foreign file, and names that merely begin like this puppet's
    // or end like a face file. A delete by pattern would take some of them.
    const QStringList others{other + ".xml",         other + "_head.png", other + "_icon.png", "notes.txt",
                             guid + "_head.png.bak", guid + ".xml~",      "shared_head.png"};
    for (const QString& name : others) writeFile(puppets(name), name.toUtf8());
    // A folder named by the bare GUID, which is none of the three file names and must remain.
    QDir().mkpath(puppets(guid));
    // The names come from the GUID alone, whatever the record's fields say.
    info->TestaFile = QStringLiteral("shared_head.png");
    info->fileMiniatura = QStringLiteral("notes.txt");

    EXPECT_TRUE(PuppetCtrl::DeletePuppetFromFile(info.get()));

    QStringList left = others;
    left << guid;
    left.sort();
    EXPECT_EQ(puppetFiles(), left);
    for (const QString& name : others) EXPECT_EQ(readFile(puppets(name)), name.toUtf8()) << name.toStdString();
    EXPECT_EQ(entriesOf(guid), 0);

    // Again, with the files gone and the catalogue not holding it: nothing more.
    EXPECT_TRUE(PuppetCtrl::DeletePuppetFromFile(info.get()));
    EXPECT_EQ(puppetFiles(), left);
    EXPECT_TRUE(PuppetCtrl::DeletePuppetFromFile(nullptr));
}

TEST_F(PuppetCtrlFilesTest, ARecordWhoseGuidIsNoGuidDeletesNothingAndIsLogged)
{
    const QString storage = platform::AppPaths::storageDir();
    // Plain text, a path that climbs out of the folder, lower-case digits, a good GUID with a path
    // behind it, and one of the right length that has a leading space in place of a digit.
    for (const char* guid : {"notaguid", "../scene/x", "a0000000-0000-0000-0000-000000000000",
                             "A0000000-0000-0000-0000-000000000000/..", " A0000000-0000-0000-0000-00000000000"}) {
        SCOPED_TRACE(guid);
        auto info = record(QStringLiteral("puppet_adamo"));
        info->setCustom(true);
        info->guid = QString::fromLatin1(guid);
        // Files lying where the names would lead if the GUID were simply put into the path. For
        // "../scene/x" that is the storage's "scene" folder.
        const QStringList bait{puppets(info->guid + ".xml"), puppets(info->guid + "_head.png"),
                               storage + "/scene/x_icon.png"};
        for (const QString& path : bait) writeFile(path, "keep");
        lib().AddNewPuppet(info);
        // The log keeps growing over the rounds, so the count is taken before the call and
        // compared with one more.
        const int logged = logCount("not a GUID");

        EXPECT_FALSE(PuppetCtrl::DeletePuppetFromFile(info.get()));

        EXPECT_EQ(logCount("not a GUID"), logged + 1);
        for (const QString& path : bait) EXPECT_EQ(readFile(path), "keep") << path.toStdString();
        // A refused delete leaves the catalogue entry too, so the list and the disk do not drift
        // apart.
        EXPECT_EQ(entriesOf(info->guid), 1);
        lib().RemovePuppet(*info);
    }
}

TEST_F(PuppetCtrlFilesTest, ASaveRefusesAGuidThatIsNoGuidAndWritesNothing)
{
    auto p = editorPuppet();
    // A GUID already in the record is kept by a save and not replaced, so this one would become
    // part of the file names.
    p->infoPuppetRecord->guid = QStringLiteral("../scene/evil");
    const auto catalogue = lib().puppets;
    EXPECT_THROW(p->SavePuppetToFile(), platform::Error);
    EXPECT_EQ(logCount("not a GUID"), 1);
    EXPECT_TRUE(puppetFiles().isEmpty());
    // Where "puppets/../scene/evil.xml" would have ended up.
    EXPECT_FALSE(QDir(platform::AppPaths::inStorage("scene")).exists("evil.xml"));
    EXPECT_EQ(lib().puppets, catalogue);

    // A puppet that was never loaded has no rig to draw an icon from, and saving it throws as
    // well.
    PuppetCtrl unloaded(record(QStringLiteral("puppet_adamo")));
    EXPECT_THROW(unloaded.SavePuppetToFile(), platform::Error);
}

TEST_F(PuppetCtrlFilesTest, ASavedSceneShowsTheFaceAfterItsPuppetWasDeleted)
{
    std::shared_ptr<Code::InfoPuppet> info;
    {
        auto editor = editorPuppet();
        editor->SavePuppetToFile();
        info = editor->infoPuppetRecord;
        info->TestaBitmapData = QImage();  // the editor's hand-over: the scene's puppet reads the file
        // The editor's puppet is gone before the scene makes its own from the same record, so the
        // face can only come from the file.
        editor->Dispose();
    }
    auto p = std::dynamic_pointer_cast<PuppetCtrl>(scena->AddPuppet(info));
    // The face file loads over several frames. The loop stops as soon as the face is there and
    // gives up after ten, so a failure ends in the assertion and not in a hang.
    for (int i = 0; i < 10 && !p->btTesta(); ++i) rt().advanceFrames(1);
    ASSERT_NE(p->btTesta(), nullptr) << "the face file of \"puppets\"";
    // Must come before the delete: the save puts a copy of the face into the scene's folder, and
    // that copy is what is read back later.
    scena->SaveToFile();
    // Taken before NewScena clears the scene, since loading needs it afterwards.
    const QString sceneGuid = scena->Guid();
    ASSERT_TRUE(PuppetCtrl::DeletePuppetFromFile(info.get()));
    // Makes sure the original is really gone; otherwise the face shown at the end would prove
    // nothing.
    ASSERT_FALSE(QFileInfo::exists(puppets(info->TestaFile)));

    scena->NewScena();
    int loaded = 0;
    scena->LoadFromFile(sceneGuid, [&] { ++loaded; });
    // Waits for the callback for at most 60 frames. Counting the calls also shows that it did not
    // come twice up to then.
    for (int i = 0; i < 60 && loaded == 0; ++i) rt().advanceFrames(1);
    ASSERT_EQ(loaded, 1);
    ASSERT_EQ(scena->puppets().size(), 1u);
    auto back = std::dynamic_pointer_cast<PuppetCtrl>(scena->puppets().front());
    ASSERT_NE(back, nullptr);
    const QImage face = back->facciaMostrata();
    ASSERT_EQ(face.size(), QSize(60, 80)) << "the scene folder's copy";
    EXPECT_EQ(face.pixel(30, 40), kFace);
    // The scene's puppet keeps the GUID of the deleted one, although the catalogue no longer has
    // an entry for it.
    EXPECT_EQ(back->infoPuppet()->guid, info->guid);
}

}  // namespace
