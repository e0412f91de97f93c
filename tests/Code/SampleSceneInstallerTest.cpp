/*
 * Runs the sample-scene installer against a private copy of a small fixture set and checks which
 * files reach the gallery, what texts they hold and which GUIDs the store records. SetUp copies
 * the fixture into the app folder, so a test can add, break or delete samples there. Calling
 * install() again stands for a later start: the gallery and the store file carry over between
 * calls, and the tests change one or both in between. The first test goes through Libreria
 * instead, and a table test calls the placeholder filling by itself, without installing anything.
 */
#include "Code/AppLibreriaHooks.h"
#include "Code/LibreriaRecords.h"
#include "Code/SampleSceneInstaller.h"
#include "Code/SampleScenePlaceholders.h"
#include "LibreriaTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/GlobalStateReset.h"
#include "platform/LocalStore.h"

#include <QDirIterator>
#include <QDomDocument>
#include <algorithm>

namespace {

const QString kSamplesFixture = QStringLiteral(VORLANI_TEST_DATA_DIR "/samples");
// The GUIDs sort in the order of their numbers, so sorted store keys and listed scenes can be
// compared directly with {kG1, kG2, kG3}.
const QString kG1 = QStringLiteral("5A3E0001-1111-4111-8111-000000000001");  // two placeholders
const QString kG2 = QStringLiteral("5A3E0002-2222-4222-8222-000000000002");  // custom puppet, has a folder
const QString kG3 = QStringLiteral("5A3E0003-3333-4333-8333-000000000003");
const QString kG4 = QStringLiteral("5A3E0004-4444-4444-8444-000000000004");  // written by the tests
const QString kHead = QStringLiteral("7C0FFEE0-4444-4444-8444-000000000004_head.png");

// A file that cannot be opened reads the same as an empty one. Tests that care whether a file
// exists ask QFileInfo instead.
QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The balloon texts of a scene file, in document order, as a reader sees them.
QStringList balloonTexts(const QByteArray& scene)
{
    QDomDocument doc;
    // The marker entry equals none of the expected texts, so broken XML shows up as a readable
    // mismatch in the comparison.
    if (!doc.setContent(scene)) return {QStringLiteral("<not well-formed>")};
    QStringList texts;
    // Finds the elements at any depth. text() gives the decoded content, so &amp; in the file is
    // compared as a plain &.
    const QDomNodeList testi = doc.elementsByTagName(QStringLiteral("testo"));
    for (int i = 0; i < testi.size(); ++i) texts << testi.at(i).toElement().text();
    return texts;
}

// Each text is inserted without escaping, so callers pass text free of markup, such as
// placeholders. An empty list gives a well-formed scene without objects.
QByteArray balloonScene(const QString& guid, const QStringList& texts)
{
    QString s = QStringLiteral(
                    "<?xml version=\"1.0\" encoding=\"UTF-8\"?><scena guid=\"%1\">\n"
                    "  <layout landscape=\"false\" screenwidth=\"1152\" screenheight=\"1536\"/>\n")
                    .arg(guid);
    for (const QString& t : texts) {
        s += QStringLiteral(
                 "  <object xperc=\"0.5\" yperc=\"0.5\" scale=\"1\" rotation=\"0\" riflettiorizz=\"false\" "
                 "type=\"balloon\">\n    <infoballoon tipoBallon=\"1\" sizeText=\"2\" origPointX=\"0\" "
                 "origPointY=\"100\">\n      <testo>%1</testo>\n    </infoballoon>\n  </object>\n")
                 .arg(t);
    }
    return (s + QStringLiteral("</scena>")).toUtf8();
}

}  // namespace

class SampleSceneInstallerTest : public LibreriaTestEnv {
protected:
    void SetUp() override
    {
        // The base goes first because appDir is read just below. The catalogue is global state,
        // and one left loaded by another test would replace the Italian default texts. A fatal
        // failure in here makes gtest skip the test body.
        LibreriaTestEnv::SetUp();
        harness::resetMessageCatalogue();
        samplesDir = appDir + QStringLiteral("/assets/scene");
        galleryDir = platform::AppPaths::inStorage(QStringLiteral("scene"));
        ASSERT_TRUE(QDir().mkpath(galleryDir));
        QDirIterator it(kSamplesFixture, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString from = it.next();
            // The cut-off rest keeps its leading slash and any subfolder: "<fixture>/GUID/x.png"
            // gives "/GUID/x.png", which is appended to samplesDir.
            const QString to = samplesDir + from.mid(kSamplesFixture.size());
            // QFile::copy does not create folders, so the folder of a puppet's files has to exist
            // first.
            QDir().mkpath(QFileInfo(to).absolutePath());
            ASSERT_TRUE(QFile::copy(from, to)) << to.toStdString();
        }
    }
    void TearDown() override
    {
        harness::resetMessageCatalogue();
        LibreriaTestEnv::TearDown();
    }

    // Runs the installer alone, without a Libreria. Each call acts as one start of the app.
    void install() { Code::CreaSceneDefault(samplesDir, galleryDir); }

    QString sample(const QString& name) const { return samplesDir + QLatin1Char('/') + name; }
    QString copy(const QString& name) const { return galleryDir + QLatin1Char('/') + name; }
    static QString storeFile() { return platform::LocalStore::filePath(Code::kDefaultSceneStore); }
    // Opens the store anew on each call, so it sees what the last install() left, and sorts the
    // keys so that their order in the store does not matter.
    static QStringList storeKeys()
    {
        QStringList keys = platform::LocalStore(Code::kDefaultSceneStore).keys();
        keys.sort();
        return keys;
    }
    // Takes only the message elements and wraps them in the catalogue's root. Call it before
    // install(), since the texts are put in while a sample is copied.
    void loadCatalogue(const QByteArray& messages)
    {
        writeApp(QStringLiteral("vorlani.QNLang.xml"),
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?><translation_file project=\"vorlani\" "
                 "xml:space=\"preserve\" xmlns=\"\"><messages>" +
                     messages + "</messages></translation_file>");
        QN::ML::Init(QStringLiteral("vorlani"), QStringLiteral("en_uk"));
        rt().advanceFrames(1);
        ASSERT_TRUE(QN::ML::IsXMLLoaded());
    }

    QString samplesDir;
    QString galleryDir;
};

TEST_F(SampleSceneInstallerTest, FirstStartCopiesEverySampleWithThumbnailAndFolderAndTheGalleryListsThem)
{
    // install() is not called here: loading the library through the app's hooks has to run the
    // installer by itself, and the gallery listing has to include the new copies.
    Code::Libreria lib(Code::appLibreriaHooks());
    lib.load();
    ASSERT_TRUE(settle(lib));

    // The Italian defaults, in capitals, in place of the placeholders; the
    // rest byte for byte.
    QByteArray expected = readBytes(sample(kG1 + QStringLiteral(".xml")));
    // QByteArray::replace changes every occurrence while the installer fills only the first. The
    // two agree here as long as the sample holds each placeholder once.
    expected.replace("[SCENA01A]", "PREPARATI A ESSERE SCHIACCIATO!")
        .replace("[SCENA01B]", "NON POSSIAMO FARE PACE CON UN ABBRACCIO?");
    EXPECT_EQ(readBytes(copy(kG1 + QStringLiteral(".xml"))), expected);
    EXPECT_EQ(balloonTexts(readBytes(copy(kG2 + QStringLiteral(".xml")))),
              (QStringList{QStringLiteral("MI AMERAI PER SEMPRE?"), QStringLiteral("VORLANI!")}));

    for (const QString& g : {kG1, kG2, kG3}) {
        const QString icon = g + QStringLiteral("_icon.jpg");
        EXPECT_EQ(readBytes(copy(icon)), readBytes(sample(icon))) << icon.toStdString();
    }
    const QString head = kG2 + QLatin1Char('/') + kHead;
    EXPECT_EQ(readBytes(copy(head)), readBytes(sample(head)));
    EXPECT_FALSE(QFileInfo::exists(copy(kG1))) << "a sample without a folder gets none";

    EXPECT_EQ(storeKeys(), (QStringList{kG1, kG2, kG3}));
    EXPECT_TRUE(platform::LocalStore(Code::kDefaultSceneStore).boolValue(kG2));

    // The order of lib.scene is not part of what is tested, so the GUIDs are sorted before
    // comparing.
    QStringList listed;
    for (const auto& s : lib.scene) listed << s->guid;
    listed.sort();
    EXPECT_EQ(listed, (QStringList{kG1, kG2, kG3}));
}

TEST_F(SampleSceneInstallerTest, LaterStartCopiesNothingAndLeavesTheStoreFileAlone)
{
    install();
    // The user changed one sample and deleted the thumbnail of another.
    writeStorage(QStringLiteral("scene/") + kG1 + QStringLiteral(".xml"), "edited by the user");
    QFile::remove(copy(kG3 + QStringLiteral("_icon.jpg")));
    // A distinct form of the same content shows whether the store is rewritten.
    const QByteArray storeText = readBytes(storeFile()) + "\n\n";
    writeFile(QFileInfo(storeFile()).absolutePath(), QFileInfo(storeFile()).fileName(), storeText);

    install();

    EXPECT_EQ(readBytes(copy(kG1 + QStringLiteral(".xml"))), QByteArray("edited by the user"));
    // The thumbnail stays away because the GUID is still in the store: a recorded sample is not
    // checked for missing parts. Without its key it would be copied again, as the test of the lost
    // keys shows.
    EXPECT_FALSE(QFileInfo::exists(copy(kG3 + QStringLiteral("_icon.jpg"))));
    EXPECT_EQ(readBytes(storeFile()), storeText);
}

TEST_F(SampleSceneInstallerTest, ASampleTheUserDeletedNeverComesBack)
{
    install();
    ASSERT_TRUE(QFile::remove(copy(kG2 + QStringLiteral(".xml"))));
    ASSERT_TRUE(QFile::remove(copy(kG2 + QStringLiteral("_icon.jpg"))));
    ASSERT_TRUE(QDir(copy(kG2)).removeRecursively());

    install();
    // The third start shows that the second one kept the key of a sample whose files are gone. Had
    // it dropped the key, the sample would return here.
    install();

    EXPECT_FALSE(QFileInfo::exists(copy(kG2 + QStringLiteral(".xml"))));
    EXPECT_FALSE(QFileInfo::exists(copy(kG2 + QStringLiteral("_icon.jpg"))));
    EXPECT_FALSE(QFileInfo::exists(copy(kG2)));
    EXPECT_TRUE(storeKeys().contains(kG2));
}

TEST_F(SampleSceneInstallerTest, LostKeysAreSetAgainWithoutRewritingTheCopyAndMissingPartsAreCopied)
{
    install();
    writeStorage(QStringLiteral("scene/") + kG2 + QStringLiteral(".xml"), "the user's own version");
    ASSERT_TRUE(QFile::remove(copy(kG2 + QStringLiteral("_icon.jpg"))));
    ASSERT_TRUE(QDir(copy(kG2)).removeRecursively());
    ASSERT_TRUE(QFile::remove(storeFile()));  // app data reset

    // With no store, each sample counts as not yet installed. A scene file already in the gallery
    // is kept, while the missing thumbnail and folder are copied, and the three keys are written
    // again.
    install();

    EXPECT_EQ(readBytes(copy(kG2 + QStringLiteral(".xml"))), QByteArray("the user's own version"));
    EXPECT_EQ(readBytes(copy(kG2 + QStringLiteral("_icon.jpg"))), readBytes(sample(kG2 + QStringLiteral("_icon.jpg"))));
    EXPECT_TRUE(QFileInfo(copy(kG2 + QLatin1Char('/') + kHead)).isFile());
    EXPECT_EQ(storeKeys(), (QStringList{kG1, kG2, kG3}));
}

// What to install is decided for each GUID, not by one flag for the first start: three keys are
// already recorded and the fourth sample is still copied.
TEST_F(SampleSceneInstallerTest, ASampleShippedByALaterVersionIsInstalledAtTheNextStart)
{
    install();
    writeApp(QStringLiteral("assets/scene/") + kG4 + QStringLiteral(".xml"),
             balloonScene(kG4, {QStringLiteral("[SCENA04A]")}));

    install();

    EXPECT_EQ(balloonTexts(readBytes(copy(kG4 + QStringLiteral(".xml")))),
              QStringList{QStringLiteral("QUESTA CITTÀ È TROPPO PICCOLA PER TUTTI E DUE!")});
    EXPECT_EQ(storeKeys(), (QStringList{kG1, kG2, kG3, kG4}));
}

TEST_F(SampleSceneInstallerTest, CatalogueTextsGoInInCapitalsEscapedAndReadBackIntact)
{
    // In this test ID153 to ID157 fill [SCENA01A], [SCENA01B], [SCENA02A], [SCENA02B] and
    // [SCENA03A], and ID162 fills [SCENA08A]. #RET# becomes a line break, and ß grows to SS in
    // capitals.
    loadCatalogue(
        "<ID153><en_uk>perché è così? àù</en_uk></ID153>"
        "<ID154><en_uk>Tom &amp; &lt;Jerry&gt; \"ok\"</en_uk></ID154>"
        "<ID155><en_uk>straße</en_uk></ID155>"
        "<ID156><en_uk>due#RET#righe</en_uk></ID156>"
        "<ID157><en_uk>say [scena08a]</en_uk></ID157>"
        "<ID162><en_uk>who?</en_uk></ID162>");
    writeApp(
        QStringLiteral("assets/scene/") + kG4 + QStringLiteral(".xml"),
        balloonScene(kG4, {QStringLiteral("[SCENA01A]"), QStringLiteral("[SCENA01B]"), QStringLiteral("[SCENA02A]"),
                           QStringLiteral("[SCENA02B]"), QStringLiteral("[SCENA03A]"), QStringLiteral("[SCENA08A]")}));

    install();

    const QByteArray copied = readBytes(copy(kG4 + QStringLiteral(".xml")));
    EXPECT_TRUE(copied.contains(QStringLiteral("<testo>PERCHÉ È COSÌ? ÀÙ</testo>").toUtf8()));
    // Capitals have to come before escaping: the other way round, &amp; would turn into &AMP;,
    // which XML does not know. Double quotes need no escaping in element text and stay as they
    // are.
    EXPECT_TRUE(copied.contains("<testo>TOM &amp; &lt;JERRY&gt; \"OK\"</testo>"));
    // A text holding a placeholder keeps it: only the shipped text is searched.
    EXPECT_EQ(balloonTexts(copied),
              (QStringList{QStringLiteral("PERCHÉ È COSÌ? ÀÙ"), QStringLiteral("TOM & <JERRY> \"OK\""),
                           QStringLiteral("STRASSE"), QStringLiteral("DUE\nRIGHE"), QStringLiteral("SAY [SCENA08A]"),
                           QStringLiteral("WHO?")}));
    // The filled copy must also be accepted by the app's own scene reader. On failure, the text in
    // why is printed.
    QString why;
    EXPECT_NE(Code::LibreriaRecords::sceneFromXml(kG4 + QStringLiteral(".xml"), copied, false, why), nullptr)
        << why.toStdString();

    // Installed once: a later start in another language leaves the texts.
    harness::resetMessageCatalogue();
    install();
    EXPECT_EQ(readBytes(copy(kG4 + QStringLiteral(".xml"))), copied);
}

TEST_F(SampleSceneInstallerTest, OnlyTheFirstOccurrenceOfAPlaceholderIsReplaced)
{
    writeApp(QStringLiteral("assets/scene/") + kG4 + QStringLiteral(".xml"),
             balloonScene(kG4, {QStringLiteral("[SCENA05A]"), QStringLiteral("[SCENA05A]")}));

    install();

    EXPECT_EQ(
        balloonTexts(readBytes(copy(kG4 + QStringLiteral(".xml")))),
        (QStringList{QStringLiteral("BRRR! HO UN FREDDO CHE MI ENTRA NELLE OSSA!"), QStringLiteral("[SCENA05A]")}));
}

TEST(SampleScenePlaceholdersTest, FillReplacesByPositionInTheShippedBytesOnly)
{
    using Code::SampleScenePlaceholders::fill;
    using Code::SampleScenePlaceholders::Filled;
    // The second text is itself a placeholder, which shows whether filled text is searched again.
    // In "[SCENA01A][SCENA01B]" the first becomes A&amp;B and the second becomes [SCENA01A], which
    // then stays.
    const std::vector<Filled> texts{{QStringLiteral("[SCENA01A]"), QStringLiteral("A&B")},
                                    {QStringLiteral("[SCENA01B]"), QStringLiteral("[SCENA01A]")}};
    struct Case {
        // Byte arrays, because a round trip through QString would not keep 0xff, 0xfe or a lone
        // 0xc3.
        QByteArray shipped;
        QByteArray filled;
    };
    const Case cases[] = {
        {"", ""},
        {"no placeholders", "no placeholders"},
        {"[SCENA01A][SCENA01B]", "A&amp;B[SCENA01A]"},
        {"[SCENA01B] then [SCENA01A]", "[SCENA01A] then A&amp;B"},
        {"[SCENA01A] [SCENA01A]", "A&amp;B [SCENA01A]"},
        {"\xff\xfe [SCENA01A] \xc3", "\xff\xfe A&amp;B \xc3"},  // bytes that are not UTF-8 stay as they are
        {"[scena01a]", "[scena01a]"},
    };
    for (const Case& c : cases) EXPECT_EQ(fill(c.shipped, texts), c.filled) << c.shipped.toStdString();
}

TEST_F(SampleSceneInstallerTest, ExtensionInAnyCaseCountsAndANameThatIsNoGuidIsSkipped)
{
    writeApp(QStringLiteral("assets/scene/") + kG4 + QStringLiteral(".XML"),
             balloonScene(kG4, {QStringLiteral("[SCENA06A]")}));
    writeApp(QStringLiteral("assets/scene/notes.xml"), balloonScene(QStringLiteral("notes"), {}));

    install();

    // The copy keeps the spelling of its extension, while the store key is the bare GUID.
    EXPECT_EQ(balloonTexts(readBytes(copy(kG4 + QStringLiteral(".XML")))),
              QStringList{QStringLiteral("EHI! QUELLA CAROTA ERA PER LA MIA RENNA!")});
    EXPECT_FALSE(QFileInfo::exists(copy(QStringLiteral("notes.xml"))));
    EXPECT_EQ(storeKeys(), (QStringList{kG1, kG2, kG3, kG4}));
    EXPECT_EQ(logCount(QStringLiteral("\"notes.xml\" skipped")), 1);
}

TEST_F(SampleSceneInstallerTest, AFailedCopyStopsTheRunLeavesNoHalfFolderAndTheNextStartFinishes)
{
    // A dangling link in the second sample's folder cannot be copied.
    const QString link = sample(kG2 + QStringLiteral("/dangling.png"));
    // The link's target does not exist, so opening it for copying fails even though the folder
    // lists it.
    ASSERT_TRUE(QFile::link(tempPath(QStringLiteral("nowhere.png")), link));

    install();

    EXPECT_EQ(logCount(QStringLiteral("Sample-scene installer stopped")), 1);
    EXPECT_TRUE(QFileInfo::exists(copy(kG1 + QStringLiteral(".xml"))));
    // The scene file is copied before the folder, so it is there although its sample did not
    // finish.
    EXPECT_TRUE(QFileInfo::exists(copy(kG2 + QStringLiteral(".xml"))));
    EXPECT_FALSE(QFileInfo::exists(copy(kG2)));
    EXPECT_FALSE(QFileInfo::exists(copy(kG3 + QStringLiteral(".xml")))) << "the installer ends at the failure";
    // Hidden entries are listed too, so a temporary folder with "installing" in its name cannot go
    // unnoticed.
    const QStringList leftovers = QDir(galleryDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    EXPECT_FALSE(std::any_of(leftovers.begin(), leftovers.end(), [](const QString& n) {
        return n.contains(QLatin1String("installing"));
    })) << leftovers.join(QLatin1Char(' ')).toStdString();
    EXPECT_FALSE(QFileInfo::exists(storeFile())) << "nothing of a failed run is recorded";

    writeStorage(QStringLiteral("scene/") + kG1 + QStringLiteral(".xml"), "changed meanwhile");
    ASSERT_TRUE(QFile::remove(link));
    // Since nothing was recorded, this run goes through the first sample again. Its changed scene
    // file is kept, and the second and third samples are completed.
    install();

    EXPECT_EQ(readBytes(copy(kG1 + QStringLiteral(".xml"))), QByteArray("changed meanwhile"));
    EXPECT_TRUE(QFileInfo(copy(kG2 + QLatin1Char('/') + kHead)).isFile());
    EXPECT_TRUE(QFileInfo::exists(copy(kG3 + QStringLiteral(".xml"))));
    EXPECT_EQ(storeKeys(), (QStringList{kG1, kG2, kG3}));
}

TEST_F(SampleSceneInstallerTest, AStoreThatCannotBeWrittenIsLoggedAndTheCopiesStay)
{
    // A file where the stores folder belongs.
    writeStorage(QStringLiteral("stores"), "in the way");

    install();

    EXPECT_EQ(logCount(QStringLiteral("Sample-scene installer stopped")), 1);
    EXPECT_TRUE(QFileInfo::exists(copy(kG3 + QStringLiteral(".xml"))));
    EXPECT_TRUE(storeKeys().isEmpty());
}

TEST_F(SampleSceneInstallerTest, NoSampleFolderIsLoggedAndInstallsNothing)
{
    ASSERT_TRUE(QDir(samplesDir).removeRecursively());

    install();

    EXPECT_EQ(logCount(QStringLiteral("No sample scenes to install")), 1);
    // SetUp has already made the gallery folder, so this checks that nothing was put into it.
    EXPECT_TRUE(QDir(galleryDir).isEmpty());
    EXPECT_FALSE(QFileInfo::exists(storeFile()));
}
