// Saving a scene: the printed file byte for byte, the round trip, the
// thumbnail, "Duplica", the scene folder's copies and saves that fail.
#include "Code/Core.h"
#include "Code/InfoScena.h"
#include "Code/ScenaFileThumbnail.h"
#include "Code/SceneDigest.h"
#include "Components/ObjectCtrl.h"
#include "ScenaFileTestEnv.h"
#include "harness/GlobalStateReset.h"

#include <QImage>
#include <QRegularExpression>

using Code::Core;

namespace {

// Sets up scenes, saves them with Scena::SaveToFile and reads back what lies in storage: the scene
// file, its thumbnail, the scene's folder and the gallery record in Core::libreria().
// buildGoldenScene() is the common start; its positions are given in the 1152 x 1536 units of the
// screen that SetUp prepares. Failing writes are produced by replacing the file commit step before
// a save and putting it back afterwards. File names are formed from scene->Guid(), so a check made
// after the GUID changed looks at the new scene's files.
class ScenaFileSaveTest : public ScenaFileTestEnv {
protected:
    // The golden scene: a background record, two puppets (the first posed,
    // turned and mirrored, with variants), an object and a balloon.
    void buildGoldenScene()
    {
        auto bg = std::make_shared<Code::InfoBackground>();
        bg->nome = QStringLiteral("gradient01");
        bg->file = QStringLiteral("assets/background/gradient01.jpg");
        bg->fileMiniatura = QStringLiteral("assets/background/gradient01_icon.jpg");
        scena->SetBackground(bg);
        scena->background()->setPosition(576, 614.4);
        scena->background()->setScale(1.5);

        auto first = scena->AddPuppet(builtInPuppet(QStringLiteral("burattino")));
        auto second = scena->AddPuppet(builtInPuppet(QStringLiteral("margot")));
        // The poses below are set after this frame on purpose: the fit that follows a report could
        // overwrite a position or scale set earlier.
        rt().advanceFrames(1);  // both report and are fitted
        StatePuppet& p1 = *madePuppets[0];
        p1.setPosition(288, 384);
        p1.setScale(0.75);
        p1.setRotation(15);
        p1.setRiflettiOrizzontale(true);
        // 0.1 and 55.00000000000001 show whether numbers are printed with just the digits that
        // give the same double again, neither rounded nor padded.
        p1.pose = {0, 0, 10.5, -20.25, 0.1, 55.00000000000001};
        // Valid because StatePuppet gives "puppet_burattino" two variant groups; the second puppet
        // has none, so the file shows both cases.
        p1.varianti[0].corrente = 2;
        StatePuppet& p2 = *madePuppets[1];
        p2.setPosition(864, 1152);
        p2.setScale(1);
        ASSERT_TRUE(first && second);

        auto objectInfo = std::make_shared<Code::InfoOggetto>();
        objectInfo->categoria = QStringLiteral("animali");
        objectInfo->nome = QStringLiteral("gatto");
        objectInfo->file = QStringLiteral("assets/objects/animali/gatto.svg");
        objectInfo->fileMiniatura = QStringLiteral("assets/objects/animali/gatto_icon.png");
        auto object = scena->AddObject(objectInfo);
        object->setPosition(576, 1228.8);
        object->setScale(0.5);
        object->setRotation(-90);

        scena->AddBallon();
        scena->EditObjectEnd();
        StateBalloon& balloon = *madeBalloons[0];
        balloon.setPosition(115.2, 153.6);
        balloon.setScale(1.25);
        balloon.tipo = 2;
        balloon.sizeText = 3;
        balloon.orig = {120.5, -80};
        // The outer blanks and the characters & and < have to survive XML: the text must be
        // escaped in the file and come back untrimmed.
        balloon.testo = QStringLiteral(" ciao & <b> ");
    }

    // A scene file without its digest attribute, and the digest it had.
    static QByteArray withoutDigest(QByteArray file, QString* digest = nullptr)
    {
        // The blank before the attribute belongs to the match, so that cutting it out leaves the
        // bytes as if the attribute had not been written.
        static const QRegularExpression attribute(QStringLiteral(" digest=\"([0-9A-F]{16})\""));
        const QRegularExpressionMatch m = attribute.match(QString::fromUtf8(file));
        if (digest) *digest = m.captured(1);
        // The offsets are counted in the decoded text but used on the UTF-8 bytes; the two agree
        // as long as only ASCII stands before the attribute.
        return m.hasMatch() ? file.remove(m.capturedStart(), m.capturedLength()) : file;
    }
    // The saved file with this run's GUID put back to the golden file's,
    // both without their digests (each that of its own content).
    QByteArray savedWithGoldenGuid() const
    {
        return withoutDigest(savedFile()).replace(scena->Guid().toUtf8(), kGuid.toUtf8());
    }
};

TEST_F(ScenaFileSaveTest, PrintsTheGoldenFileByteForByte)
{
    buildGoldenScene();
    scena->SaveToFile();
    // The digest covers the GUID as well, which differs from run to run, so it is taken out on
    // both sides. Comparing as std::string makes a failure print the text.
    EXPECT_EQ(savedWithGoldenGuid().toStdString(), withoutDigest(fixture(QStringLiteral("golden.xml"))).toStdString());
    EXPECT_FALSE(scena->Modificato);
    QString goldenDigest;
    const QByteArray golden = withoutDigest(fixture(QStringLiteral("golden.xml")), &goldenDigest);
    EXPECT_EQ(goldenDigest, Code::SceneDigest::of(golden)) << "the golden file is an example of the form";
}

// The pair a save leaves: the file carries the digest of its own content
// (the attribute left out), and the thumbnail repeats it.
TEST_F(ScenaFileSaveTest, TheSceneFileAndItsThumbnailCarryTheDigestOfTheFile)
{
    buildGoldenScene();
    scena->SaveToFile();
    QString digest;
    const QByteArray content = withoutDigest(savedFile(), &digest);
    EXPECT_EQ(digest, Code::SceneDigest::of(content));
    const QByteArray thumbnail = readFile(storage("scene/" + scena->Guid() + "_icon.jpg"));
    // Just the head is handed over: the digest must lie within the first kThumbnailHeadBytes
    // bytes, so that a reader need not load the whole picture. The check at the end passes the
    // whole file and gets its digest too.
    EXPECT_EQ(Code::SceneDigest::ofThumbnail(thumbnail.left(Code::SceneDigest::kThumbnailHeadBytes)), digest);
    EXPECT_FALSE(QImage::fromData(thumbnail, "JPEG").isNull()) << "the stamped thumbnail is still a JPEG";

    // A changed scene: a new digest in both.
    madePuppets[0]->setX(madePuppets[0]->x() + 40);
    scena->SaveToFile();
    QString changed;
    withoutDigest(savedFile(), &changed);
    EXPECT_NE(changed, digest);
    EXPECT_EQ(Code::SceneDigest::ofThumbnail(readFile(storage("scene/" + scena->Guid() + "_icon.jpg"))), changed);
}

TEST_F(ScenaFileSaveTest, SaveLoadSaveGivesTheSameBytesOneGalleryRecordAndANewTime)
{
    buildGoldenScene();
    scena->SaveToFile();
    const QByteArray first = savedFile();
    const QString guid = scena->Guid();
    Code::Libreria* lib = Core::libreria();
    ASSERT_EQ(lib->scene.size(), 1u);
    // Kept as a shared pointer to test identity later: the second save must update this record in
    // place and not put a new one beside it.
    const auto record = lib->scene.front();
    EXPECT_TRUE(record->custom);
    EXPECT_EQ(record->guid, guid);
    EXPECT_EQ(record->file, guid + ".xml");
    EXPECT_EQ(record->fileMiniatura, guid + "_icon.jpg");
    EXPECT_FALSE(record->horizzontal);
    // Copied now, because the second save changes timeCreation in the same object.
    const auto firstTime = record->timeCreation;

    rt().advanceTime(250);
    load(guid);
    rt().advanceFrames(2);  // the puppets report
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scena->Guid(), guid);
    const auto secondTime = rt().getTimer();
    scena->SaveToFile();

    // Equal bytes also mean that the time of saving is not part of the file; it is kept in the
    // gallery record.
    EXPECT_EQ(savedFile().toStdString(), first.toStdString());
    ASSERT_EQ(lib->scene.size(), 1u);
    EXPECT_EQ(lib->scene.front(), record);
    EXPECT_EQ(record->timeCreation, secondTime);
    EXPECT_GE(record->timeCreation, firstTime + 250);
}

TEST_F(ScenaFileSaveTest, ThumbnailIsTheSceneAtThreeHundredPixelsOnWhiteWithoutTheZoom)
{
    startOn(QSize(2048, 1536));  // 1536 x 1152 units
    // 2048 pixels times 0.75. The numbers below rely on it: the block of 768 units covers just the
    // left half.
    ASSERT_EQ(Core::ScreenWidth(), 1536);
    // A red block over the left half of the screen, drawn in the lower layer.
    scena->setBalloonFactory([] { return std::make_shared<StateBalloon>(0xFF0000, QRectF(0, 0, 768, 1152)); });
    scena->AddBallon();
    scena->EditObjectEnd();
    scena->container()->getChildAt(0)->setPosition(0, 0);
    scena->container()->getChildAt(0)->setScale(1);
    scena->setSelezione(nullptr);
    scena->setScale(2);  // the scene zoom, never in the thumbnail
    scena->setPosition(-400, -300);
    scena->SaveToFile();

    const QImage thumb(storage("scene/" + scena->Guid() + "_icon.jpg"), "JPG");
    ASSERT_FALSE(thumb.isNull());
    EXPECT_EQ(thumb.size(), QSize(300, 225));
    // JPEG loses precision, so each channel may be off by up to 11. qRed, qGreen and qBlue ignore
    // alpha, which the wanted colours leave at zero.
    auto near = [](QRgb p, QRgb want) {
        return std::abs(qRed(p) - qRed(want)) < 12 && std::abs(qGreen(p) - qGreen(want)) < 12 &&
               std::abs(qBlue(p) - qBlue(want)) < 12;
    };
    // One thumbnail pixel is 1536 / 300 = 5.12 units. Column 60 lies at about 307 units, inside
    // the block that ends at 768; column 240 lies at about 1229, on the white ground.
    EXPECT_TRUE(near(thumb.pixel(60, 110), 0xFF0000)) << std::hex << thumb.pixel(60, 110);
    EXPECT_TRUE(near(thumb.pixel(240, 110), 0xFFFFFF)) << std::hex << thumb.pixel(240, 110);
}

TEST_F(ScenaFileSaveTest, ThumbnailSizeKeepsTheLongerSideAtThreeHundred)
{
    struct Case {
        double w, h;
        QSize want;
    };
    // The longer side becomes 300 and the other follows: 1000 x 700 gives 700 * 300 / 1000 = 210,
    // and 999 x 333 gives 333 * 300 / 999 = 100.
    for (const Case& c : {Case{1536, 1152, {300, 225}}, Case{1152, 1536, {225, 300}}, Case{1000, 700, {300, 210}},
                          Case{768, 1024, {225, 300}}, Case{999, 333, {300, 100}}})
        EXPECT_EQ(Code::ScenaFileThumbnail::sizeFor(c.w, c.h), c.want) << c.w << " x " << c.h;
}

TEST_F(ScenaFileSaveTest, DuplicaWritesANewSceneAndLeavesTheOldOneUntouched)
{
    buildGoldenScene();
    scena->SaveToFile();
    const QString oldGuid = scena->Guid();
    const QByteArray oldFile = savedFile();
    const QByteArray oldThumb = readFile(storage("scene/" + oldGuid + "_icon.jpg"));

    rt().advanceTime(10);
    // createNewGuid() both changes the scene's GUID and returns it. From here SaveToFile writes
    // under the new names, so the old files must keep their bytes.
    const QString newGuid = scena->createNewGuid();
    EXPECT_NE(newGuid, oldGuid);
    EXPECT_EQ(scena->Guid(), newGuid);
    scena->SaveToFile();

    EXPECT_EQ(readFile(storage("scene/" + oldGuid + ".xml")), oldFile);
    EXPECT_EQ(readFile(storage("scene/" + oldGuid + "_icon.jpg")), oldThumb);
    EXPECT_TRUE(QFile::exists(storage("scene/" + newGuid + ".xml")));
    EXPECT_TRUE(QFile::exists(storage("scene/" + newGuid + "_icon.jpg")));
    EXPECT_TRUE(QDir(storage("scene/" + newGuid)).exists());
    EXPECT_EQ(scena->DirectoryScena, storage("scene/" + newGuid));
    const auto& gallery = Core::libreria()->scene;
    ASSERT_EQ(gallery.size(), 2u);
    EXPECT_EQ(gallery[0]->guid, newGuid);
    EXPECT_EQ(gallery[1]->guid, oldGuid);
}

// The scene file and its thumbnail are replaced together: whichever of the
// two fails after its temporary file was written, both stay as they were,
// the gallery record too, and the scene stays modified.
TEST_F(ScenaFileSaveTest, AFailureAfterTheTemporaryFileWasWrittenLeavesBothOldFilesWhole)
{
    buildGoldenScene();
    scena->SaveToFile();
    const QByteArray good = savedFile();
    const QString thumbnail = storage("scene/" + scena->Guid() + "_icon.jpg");
    const QByteArray goodThumbnail = readFile(thumbnail);
    const auto time = Core::libreria()->scene.front()->timeCreation;

    // If the scene were unchanged, equal bytes after the failed save would prove nothing.
    madePuppets[0]->pose = {1, 2, 3};
    // A new thumbnail too: moved, and drawn anew into the cached layers.
    madePuppets[0]->setX(madePuppets[0]->x() + 40);
    scena->setSelezione(madePuppets[0]);
    scena->setSelezione(nullptr);
    scena->Modificato = true;
    rt().advanceTime(100);
    qint64 writtenBytes = 0;
    QByteArray targetMeanwhile;
    int commits = 0;
    harness::setFileCommitStep([&](QSaveFile& f) {
        ++commits;
        // Moves buffered bytes into the temporary file, so that size() and the look at the target
        // show the state just before the rename.
        f.flush();
        writtenBytes = f.size();
        // QSaveFile::fileName() names the target and not the temporary file, so this reads the old
        // scene file.
        targetMeanwhile = readFile(f.fileName());
        return false;  // the crash before the rename
    });
    EXPECT_THROW(scena->SaveToFile(), platform::Error);
    harness::resetFileCommitStep();

    EXPECT_EQ(commits, 1) << "the scene file goes first; its thumbnail is not replaced without it";
    EXPECT_GT(writtenBytes, 0) << "the new bytes were written to the temporary file";
    EXPECT_EQ(targetMeanwhile, good) << "the target is untouched while the temporary file is written";
    EXPECT_EQ(savedFile(), good);
    EXPECT_EQ(readFile(thumbnail), goodThumbnail);
    EXPECT_TRUE(scena->Modificato);
    EXPECT_EQ(Core::libreria()->scene.front()->timeCreation, time);
    // QSaveFile discards its temporary file when it is destroyed without a commit. Hidden files
    // are listed too, so that a leftover would be seen.
    for (const QString& name : QDir(storage("scene")).entryList(QDir::Files | QDir::Hidden))
        EXPECT_TRUE(name == scena->Guid() + ".xml" || name == scena->Guid() + "_icon.jpg") << name.toStdString();

    scena->SaveToFile();  // the next save goes through
    EXPECT_NE(savedFile(), good);
    EXPECT_NE(readFile(thumbnail), goodThumbnail);
    EXPECT_FALSE(scena->Modificato);
}

// Once the scene file is in place the save stands: a thumbnail that then
// cannot be replaced is removed, never left showing the scene as it was.
TEST_F(ScenaFileSaveTest, AThumbnailThatCannotFollowTheSavedFileIsRemovedAndTheSaveStands)
{
    buildGoldenScene();
    scena->SaveToFile();
    const QByteArray good = savedFile();
    const QString thumbnail = storage("scene/" + scena->Guid() + "_icon.jpg");
    madePuppets[0]->setX(madePuppets[0]->x() + 40);
    scena->Modificato = true;
    rt().advanceTime(100);
    // Lets the scene file commit as usual and fails just the thumbnail, told by the end of its
    // name.
    harness::setFileCommitStep([](QSaveFile& f) { return f.fileName().endsWith("_icon.jpg") ? false : f.commit(); });
    EXPECT_NO_THROW(scena->SaveToFile());
    harness::resetFileCommitStep();

    EXPECT_NE(savedFile(), good);
    // The old picture would still carry the digest of the former file and no longer match the new
    // one.
    EXPECT_FALSE(QFileInfo::exists(thumbnail));
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(Core::libreria()->scene.front()->timeCreation, rt().getTimer());
    EXPECT_EQ(logCount("is saved but its thumbnail is not"), 1);
}

TEST_F(ScenaFileSaveTest, CustomPicturesAreCopiedOnceOrWrittenFromWhatIsShown)
{
    // An own photo still in storage, and two custom puppets: one whose face
    // file is in storage, one whose file has gone but whose face is shown.
    writeFile(storage("background/back0000000000000042.jpg"), "photo bytes");
    auto bg = std::make_shared<Code::InfoBackground>();
    bg->custom = true;
    bg->nome = "back0000000000000042";
    bg->file = "back0000000000000042.jpg";
    scena->SetBackground(bg);

    const QString kept = "11111111-2222-3333-4444-555555555555";
    const QString gone = "66666666-7777-8888-9999-AAAAAAAAAAAA";
    // One of the two puppets gets a file. Its bytes are no picture, so finding them again in the
    // scene's folder shows a plain copy without decoding.
    writeFile(storage("puppets/" + kept + "_head.png"), "head bytes");
    for (const QString& g : {kept, gone}) {
        auto info = builtInPuppet("burattino");
        info->setCustom(true);
        info->guid = g;
        scena->AddPuppet(info);
    }
    QImage face(8, 8, QImage::Format_ARGB32);
    face.fill(qRgba(10, 20, 30, 128));
    // madePuppets follows the order of AddPuppet, so index 1 is the puppet whose file is gone;
    // facciaMostrata() hands this image to the save.
    madePuppets[1]->face = face;
    rt().advanceFrames(1);
    scena->SaveToFile();

    const QString folder = storage("scene/" + scena->Guid() + "/");
    EXPECT_EQ(readFile(folder + "back0000000000000042.jpg"), "photo bytes");
    EXPECT_EQ(readFile(folder + kept + "_head.png"), "head bytes");
    const QImage written(folder + gone + "_head.png", "PNG");
    ASSERT_FALSE(written.isNull());
    EXPECT_EQ(qAlpha(written.pixel(3, 3)), 128) << "PNG with transparency";

    // Copies that exist are never replaced.
    writeFile(storage("background/back0000000000000042.jpg"), "newer photo");
    scena->SaveToFile();
    EXPECT_EQ(readFile(folder + "back0000000000000042.jpg"), "photo bytes");
}

TEST_F(ScenaFileSaveTest, NamesThatAreNotPlainNeverBecomePaths)
{
    auto bg = std::make_shared<Code::InfoBackground>();
    bg->custom = true;
    // Seen from the scene's own folder, two steps up is the storage root, where the file written
    // below really exists: used as a path, the name would find it.
    bg->file = "../../outside.jpg";
    writeFile(storage("outside.jpg"), "x");
    scena->SetBackground(bg);
    auto info = builtInPuppet("burattino");
    info->setCustom(true);
    info->guid = "../../x";
    scena->AddPuppet(info);
    rt().advanceFrames(1);
    scena->SaveToFile();
    EXPECT_EQ(QDir(storage("scene/" + scena->Guid())).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).size(), 0);
    // Both names are refused (the background also refuses its own when shown).
    EXPECT_GE(logCount("not a plain"), 2);
}

TEST_F(ScenaFileSaveTest, DeleteScenaWithAMissingThumbnailRemovesRecordAndFileAndLeavesTheFolder)
{
    buildGoldenScene();
    scena->SaveToFile();
    const QString guid = scena->Guid();
    // This copy of the pointer keeps the record alive while DeleteScena takes it out of the
    // gallery.
    const auto record = Core::libreria()->scene.front();
    ASSERT_TRUE(QFile::remove(storage("scene/" + guid + "_icon.jpg")));

    Code::Scena::DeleteScena(*record);

    EXPECT_TRUE(Core::libreria()->scene.empty());
    EXPECT_FALSE(QFile::exists(storage("scene/" + guid + ".xml")));
    EXPECT_TRUE(QDir(storage("scene/" + guid)).exists());
    EXPECT_GE(logCount("Cannot delete"), 1);
    EXPECT_EQ(scena->Guid(), guid) << "the current scene keeps its GUID";
}

TEST_F(ScenaFileSaveTest, DeleteScenaRemovesEverythingOfTheSceneAndNothingElse)
{
    buildGoldenScene();
    scena->SaveToFile();
    const QString guid = scena->Guid();
    writeFile(storage("scene/" + guid + "/copy.jpg"), "c");
    writeFile(storage("scene/other.xml"), "o");

    // custom is left as constructed, which is enough for DeleteScena to ignore the entry although
    // its names fit real files.
    Code::InfoScena notCustom;
    notCustom.guid = guid;
    notCustom.file = guid + ".xml";
    notCustom.fileMiniatura = guid + "_icon.jpg";
    Code::Scena::DeleteScena(notCustom);
    EXPECT_TRUE(QFile::exists(storage("scene/" + guid + ".xml")));

    // An entry without GUID must never take the whole "scene" folder with it.
    Code::InfoScena odd;
    odd.custom = true;
    odd.file = "nothing.xml";
    odd.fileMiniatura = "nothing_icon.jpg";
    // A missing thumbnail would already make DeleteScena leave the folder, as the test above
    // shows. Both files exist here so that the deletion gets past them and the empty GUID is what
    // protects the folder.
    writeFile(storage("scene/nothing.xml"), "n");
    writeFile(storage("scene/nothing_icon.jpg"), "n");
    Code::Scena::DeleteScena(odd);
    EXPECT_TRUE(QFile::exists(storage("scene/other.xml")));
    EXPECT_TRUE(QFile::exists(storage("scene/" + guid + ".xml")));

    Code::Scena::DeleteScena(*Core::libreria()->scene.front());
    EXPECT_FALSE(QFile::exists(storage("scene/" + guid + ".xml")));
    EXPECT_FALSE(QFile::exists(storage("scene/" + guid + "_icon.jpg")));
    EXPECT_FALSE(QDir(storage("scene/" + guid)).exists());
    EXPECT_TRUE(QFile::exists(storage("scene/other.xml")));
}

}  // namespace
