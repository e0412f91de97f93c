/*
 * Runs the catalogue's load against temporary app and storage folders and checks what it lists, in
 * which order, and what it skips. Each test writes its files first, creates a Libreria, calls load
 * and lets it settle. Load only starts the folder listings: workers read the folders, and the
 * reports reach the catalogue later on the app thread, so the lists must not be inspected before
 * settling. Faulty files and folders are expected to leave a log line while the rest of the load
 * completes.
 */
#include "LibreriaTestEnv.h"
#include "ParamName.h"

#include "Code/InfoPuppet.h"

#include <QDateTime>
#include <QFile>

using Code::Libreria;

namespace {

// Custom puppets appear by GUID, since their name may be unset or shared, and built-in ones by
// name.
QStringList puppetNames(const Libreria& lib)
{
    QStringList out;
    for (const auto& p : lib.puppets) out << (p->custom() ? p->guid : p->nome.value_or(QString()));
    return out;
}

}  // namespace

class LibreriaLoadTest : public LibreriaTestEnv {};

// The four listings are the app's puppets, objects and backgrounds plus the scene folder in
// storage. Load creates that scene folder itself but leaves the other two storage folders
// uncreated and does not list them while they are missing.
TEST_F(LibreriaLoadTest, FirstStartRunsFourListingsAndReportsOnlyLater)
{
    writeApp("assets/background/beach.jpg");
    Libreria lib;
    lib.load();
    // "background" and "puppets" do not exist in storage yet; "scene" was just made.
    EXPECT_EQ(lib.operationWorking(), 4);
    EXPECT_TRUE(QFileInfo(platform::AppPaths::inStorage("scene")).isDir());
    EXPECT_FALSE(QFileInfo(platform::AppPaths::inStorage("puppets")).exists());
    EXPECT_FALSE(lib.Ready());
    EXPECT_TRUE(lib.puppets.empty());
    EXPECT_TRUE(lib.backgrounds.empty());

    ASSERT_TRUE(settle(lib));
    EXPECT_TRUE(lib.Ready());
    EXPECT_EQ(lib.puppets.size(), 56u);
    ASSERT_EQ(lib.backgrounds.size(), 1u);
    EXPECT_TRUE(lib.scene.empty());
    EXPECT_EQ(lib.dirCustomScene, platform::AppPaths::inStorage("scene"));
    EXPECT_EQ(lib.dirDefaultScene, platform::AppPaths::inAppDir("assets/scene"));
    EXPECT_EQ(lib.dirCustomPuppets, platform::AppPaths::inStorage("puppets"));
    EXPECT_EQ(lib.dirCustomBackground, platform::AppPaths::inStorage("background"));
    EXPECT_EQ(lib.dirPuppets, platform::AppPaths::inAppDir("assets/puppets"));
    EXPECT_EQ(lib.dirOggetti, platform::AppPaths::inAppDir("assets/objects"));
    EXPECT_EQ(lib.dirBackground, platform::AppPaths::inAppDir("assets/background"));
}

// The two storage folders that were missing on a first start now add one listing each, taking the
// count from four to six.
TEST_F(LibreriaLoadTest, WithEveryStorageFolderPresentSixListingsRun)
{
    QDir().mkpath(platform::AppPaths::inStorage("background"));
    QDir().mkpath(platform::AppPaths::inStorage("puppets"));
    Libreria lib;
    lib.load();
    EXPECT_EQ(lib.operationWorking(), 6);
    EXPECT_TRUE(settle(lib));
}

// The installer is called after the scene folder exists and before any listing begins. In that
// order the files it copies are found by the same load; if it ran later they would show up only
// after the next start.
TEST_F(LibreriaLoadTest, SampleSceneInstallerRunsFirstAndItsCopiesAreListed)
{
    const QString guid = guidN(1);
    int calls = 0;
    Code::LibreriaHooks hooks;
    hooks.installSampleScenes = [&](Libreria& lib) {
        ++calls;
        EXPECT_EQ(lib.operationWorking(), 0) << "no listing has started yet";
        EXPECT_TRUE(QFileInfo(lib.dirCustomScene).isDir());
        writeFile(lib.dirCustomScene, guid + ".xml", sceneFile(guid, "<layout landscape=\"false\"/>"));
    };
    Libreria lib(hooks);
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(lib.scene.size(), 1u);
    EXPECT_EQ(lib.scene[0]->guid, guid);
}

// An exception from the hook must not leave load, or none of the listings would start. Its message
// is logged and the built-in puppets still appear.
TEST_F(LibreriaLoadTest, AFailingInstallerIsLoggedAndTheLoadGoesOn)
{
    Code::LibreriaHooks hooks;
    hooks.installSampleScenes = [](Libreria&) { throw std::runtime_error("sample store unreadable"); };
    Libreria lib(hooks);
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_EQ(logCount("sample store unreadable"), 1);
    EXPECT_EQ(lib.puppets.size(), 56u);
}

// Custom puppets are sorted by the time inside their files, largest first: 1400000000000,
// 1321912307848, 1000 gives GUIDs 2, 1, 3. The built-in ones follow from index 3 to 58 with ordine
// counting from 0. Only the first puppet has picture files, so a missing head or icon does not
// keep a record off the list.
TEST_F(LibreriaLoadTest, CustomPuppetsComeNewestFirstThenThe56InTableOrder)
{
    writeStorage("puppets/" + guidN(1) + ".xml", customPuppetFile(guidN(1), 1321912307848));
    writeStorage("puppets/" + guidN(2) + ".xml", customPuppetFile(guidN(2), 1400000000000));
    writeStorage("puppets/" + guidN(3) + ".xml", customPuppetFile(guidN(3), 1000));
    writeStorage("puppets/" + guidN(1) + "_head.png", "png");
    writeStorage("puppets/" + guidN(1) + "_icon.png", "png");
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    ASSERT_EQ(lib.puppets.size(), 59u);
    EXPECT_EQ(puppetNames(lib).mid(0, 3), (QStringList{guidN(2), guidN(1), guidN(3)}));
    for (int i = 0; i < 56; ++i) {
        const auto& p = lib.puppets[static_cast<std::size_t>(3 + i)];
        EXPECT_FALSE(p->custom());
        EXPECT_EQ(p->ordine, i);
        EXPECT_EQ(p->className.value_or(""), QStringLiteral("puppet_") + p->nome.value_or(""));
        EXPECT_EQ(p->fileMiniatura.value_or(""), "assets/puppets/" + p->nome.value_or("") + "_icon.png");
        EXPECT_TRUE(p->guid.isEmpty());
        EXPECT_EQ(p->time, 0);
    }
    EXPECT_EQ(lib.puppets[3]->nome.value_or(""), QStringLiteral("burattino"));
    EXPECT_EQ(lib.puppets[3]->categoria.value_or(""), QStringLiteral("Base"));
    EXPECT_EQ(lib.puppets[58]->nome.value_or(""), QStringLiteral("panda"));
    EXPECT_EQ(lib.puppets[58]->categoria.value_or(""), QStringLiteral("Vari"));
    const auto& newest = lib.puppets[0];
    EXPECT_EQ(newest->TestaFile, guidN(2) + "_head.png");
    EXPECT_EQ(newest->className.value_or(""), QStringLiteral("puppet_clown"));
}

// The 56 built-in puppets do not depend on what the icon folder holds; its failed listing costs
// one log line and nothing else.
TEST_F(LibreriaLoadTest, PuppetsAreListedEvenWhenThePuppetIconFolderIsMissing)
{
    QDir(appDir + "/assets/puppets").removeRecursively();
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_EQ(lib.puppets.size(), 56u);
    EXPECT_EQ(logCount("Could not list"), 1);
}

// The older form keeps its values in child elements instead of attributes. It says nothing about
// being custom or about a category, so the reader supplies both, and headX, headY and headScale
// become testaShiftX, testaShiftY and testaScale. Without placement values, testaBtSetPosition
// stays false and its companions keep their defaults.
TEST_F(LibreriaLoadTest, OlderElementFormListsAsCustomWithItsIconAndAnAutoFittedFace)
{
    const QString guid = guidN(4);
    writeStorage(
        "puppets/" + guid + ".xml",
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><puppet><guid>%1</guid><time>1300000000000</time>"
                       "<name>Zio</name><classname>puppet_frate</classname><headScale>0.75</headScale>"
                       "<headX>-3.5</headX><headY>12</headY><headFile>%1_head.png</headFile>"
                       "<iconFile>%1_icon.png</iconFile></puppet>")
            .arg(guid)
            .toUtf8());
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    ASSERT_EQ(lib.puppets.size(), 57u);
    const auto& p = lib.puppets[0];
    EXPECT_TRUE(p->custom());
    EXPECT_EQ(p->guid, guid);
    EXPECT_EQ(p->time, 1300000000000.0);
    EXPECT_EQ(p->categoria.value_or(""), QStringLiteral("custom"));
    EXPECT_EQ(p->nome.value_or(""), QStringLiteral("Zio"));
    EXPECT_EQ(p->className.value_or(""), QStringLiteral("puppet_frate"));
    EXPECT_EQ(p->testaScale, 0.75);
    EXPECT_EQ(p->testaShiftX, -3.5);
    EXPECT_EQ(p->testaShiftY, 12);
    EXPECT_EQ(p->TestaFile, guid + "_head.png");
    EXPECT_EQ(p->fileMiniatura.value_or(""), guid + "_icon.png");
    EXPECT_FALSE(p->testaBtSetPosition);
    EXPECT_EQ(p->testaBtPosX, 0);
    EXPECT_EQ(p->testaBtPosY, 0);
    EXPECT_EQ(p->testaBtScale, 1);

    // Its numbers follow the same rule: one that is none reads as its default.
    writeStorage("puppets/" + guidN(5) + ".xml",
                 QStringLiteral("<puppet><guid>%1</guid><time>NaN</time><headScale>Infinity</headScale>"
                                "<headX> 12abc </headX></puppet>")
                     .arg(guidN(5))
                     .toUtf8());
    // A catalogue loads only once, so a second one is needed to see the file just added. It also
    // lists the first puppet again, hence the search by GUID instead of by position.
    Libreria again;
    again.load();
    ASSERT_TRUE(settle(again));
    const auto junk =
        std::find_if(again.puppets.begin(), again.puppets.end(), [](const auto& r) { return r->guid == guidN(5); });
    ASSERT_NE(junk, again.puppets.end());
    EXPECT_EQ((*junk)->time, 0);
    EXPECT_EQ((*junk)->testaScale, 1);
    EXPECT_EQ((*junk)->testaShiftX, 0);
    // One line each for the time, the scale and headX. The text "12abc" counts as no number at all
    // and is not read as 12.
    EXPECT_EQ(logCount("is not a number"), 3);
}

// The category is the first folder below "assets/objects", however deep the clip lies. A leading
// "o_" is dropped from the name and from the icon but stays in the file path. The .svg ending
// counts in any letter case, and pictures or text files beside the clips are not objects.
TEST_F(LibreriaLoadTest, ObjectsFollowTheirFirstFolderAndTheNewPrefixRule)
{
    writeApp("assets/objects/props/o_lamp.svg", "<svg/>");
    writeApp("assets/objects/props/chair.SVG", "<svg/>");
    writeApp("assets/objects/props/chair_icon.png", "png");
    writeApp("assets/objects/props/notes.txt", "x");
    writeApp("assets/objects/animals/deep/cat.svg", "<svg/>");
    writeApp("assets/objects/star.svg", "<svg/>");
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    ASSERT_EQ(lib.oggetti.size(), 4u);
    // The empty category (a clip directly in "assets/objects") sorts first.
    EXPECT_EQ(lib.oggetti[0]->categoria, QString());
    EXPECT_EQ(lib.oggetti[0]->nome, QStringLiteral("star"));
    // The path is joined as folder, category and file name, so an empty category leaves two
    // slashes in a row.
    EXPECT_EQ(lib.oggetti[0]->file, QStringLiteral("assets/objects//star.svg"));
    EXPECT_EQ(lib.oggetti[1]->categoria, QStringLiteral("animals"));
    EXPECT_EQ(lib.oggetti[1]->file, QStringLiteral("assets/objects/animals/cat.svg"));
    // The two objects of this category are looked up by name, so the test does not depend on their
    // order within it.
    std::map<QString, std::shared_ptr<Code::InfoOggetto>> props;
    for (const auto& o : lib.oggetti) {
        if (o->categoria == QLatin1String("props")) props[o->nome] = o;
    }
    ASSERT_EQ(props.size(), 2u);
    EXPECT_EQ(props["lamp"]->file, QStringLiteral("assets/objects/props/o_lamp.svg"));
    EXPECT_EQ(props["lamp"]->fileMiniatura, QStringLiteral("assets/objects/props/lamp_icon.png"));
    EXPECT_EQ(props["chair"]->file, QStringLiteral("assets/objects/props/chair.SVG"));
    EXPECT_EQ(props["chair"]->fileMiniatura, QStringLiteral("assets/objects/props/chair_icon.png"));
}

// The link inside "props" points back to the folder where the walk began. A walk that did not
// recognise folders it had already seen would descend through it again and again and list the
// chair each time.
TEST_F(LibreriaLoadTest, ObjectWalkEndsOnAFolderLinkLoop)
{
    writeApp("assets/objects/props/chair.svg", "<svg/>");
    ASSERT_TRUE(QFile::link(appDir + "/assets/objects", appDir + "/assets/objects/props/loop"));
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_EQ(lib.oggetti.size(), 1u);
    EXPECT_GE(logCount("already listed"), 1);
}

TEST_F(LibreriaLoadTest, BackgroundsTakeJpgInAnyCaseButNeverIconsOrOtherSpellings)
{
    writeApp("assets/background/beach.jpg");
    writeApp("assets/background/beach_icon.jpg");
    writeApp("assets/background/CITY.JPG");
    writeApp("assets/background/forest.jpeg");
    writeApp("assets/background/sky.png");
    writeApp("assets/background/gradientSea.jpg");
    writeApp("assets/background/GRADIENT_sun.Jpg");
    // A folder whose name ends in .jpg must not be taken for a picture.
    QDir().mkpath(appDir + "/assets/background/folder.jpg");
    writeStorage("background/back0000001700000000001.jpg");
    writeStorage("background/back0000001700000000001_icon.jpg");
    writeStorage("background/back0000001800000000001.jpg");
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    QStringList names;
    for (const auto& b : lib.backgrounds) names << b->nome;
    // Own photos come first, the higher number ahead, then names beginning with "gradient" in any
    // letter case, then the others. Plain names compare by character code, which puts "CITY"
    // before "beach" because upper-case letters have the lower codes.
    EXPECT_EQ(names, (QStringList{"back0000001800000000001", "back0000001700000000001", "GRADIENT_sun", "gradientSea",
                                  "CITY", "beach"}));
    const auto city = lib.getInfoBackgroundFromName("CITY");
    ASSERT_NE(city, nullptr);
    EXPECT_EQ(city->file, QStringLiteral("assets/background/CITY.JPG"));
    // The icon name is built from the base name and always ends in lower-case ".jpg", even for a
    // picture ending in ".JPG". It is filled in although no such icon file exists here.
    EXPECT_EQ(city->fileMiniatura, QStringLiteral("assets/background/CITY_icon.jpg"));
    EXPECT_FALSE(city->custom);
    EXPECT_EQ(city->colore, Code::InfoBackground::kWhite);
    const auto own = lib.backgrounds[0];
    EXPECT_TRUE(own->custom);
    // An own photo is recorded by its bare file name, whereas a built-in one carries its path from
    // "assets" on.
    EXPECT_EQ(own->file, QStringLiteral("back0000001800000000001.jpg"));
    EXPECT_EQ(own->fileMiniatura, QStringLiteral("back0000001800000000001_icon.jpg"));
}

TEST_F(LibreriaLoadTest, ScenesTakeTheirOrientationFromLayoutAndAreListedNewestFirst)
{
    struct Case {
        int n;
        const char* layout;
        bool landscape;
    };
    const Case cases[] = {
        {1, "<layout landscape=\"true\" screenwidth=\"1536\" screenheight=\"1152\"/>", true},
        {2, "<layout landscape=\"false\"/>", false},
        {3, "", false},                              // no layout: portrait
        {4, "<layout landscape=\"TRUE\"/>", false},  // only exactly "true"
        {5, "<background/><layout landscape=\"true\"/>", true},
    };
    // Every file gets its own time, a second apart and in the past, because files written in quick
    // succession could share a time and leave the order open. Case 5 becomes the newest.
    const qint64 base = QDateTime::currentMSecsSinceEpoch() - 100000;
    for (const Case& c : cases) {
        const QString name = guidN(c.n) + ".xml";
        writeStorage("scene/" + name, sceneFile(guidN(c.n), c.layout));
        QFile f(platform::AppPaths::inStorage("scene/" + name));
        // The file must be open for its time to be set. Read-write mode keeps the content, where
        // write-only would empty it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.setFileTime(QDateTime::fromMSecsSinceEpoch(base + c.n * 1000), QFileDevice::FileModificationTime);
    }
    // The scene's icon and a folder with the scene's GUID sit beside the XML files and must not
    // add entries.
    writeStorage("scene/" + guidN(1) + "_icon.jpg");
    QDir().mkpath(platform::AppPaths::inStorage("scene/" + guidN(1)));
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    ASSERT_EQ(lib.scene.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[std::size(cases) - 1 - i];  // newest file first
        const auto& s = lib.scene[i];
        SCOPED_TRACE(c.n);
        EXPECT_EQ(s->guid, guidN(c.n));
        EXPECT_EQ(s->file, guidN(c.n) + ".xml");
        EXPECT_EQ(s->fileMiniatura, guidN(c.n) + "_icon.jpg");
        EXPECT_TRUE(s->custom);
        EXPECT_EQ(s->horizzontal, c.landscape);
    }
}

// Covers a tag that is never closed, an empty file, mismatched tags and bytes that are no XML.
// These give the four log lines expected below; the folder named like a puppet file is passed over
// without adding a fifth. The good file beside the broken ones is still listed in both folders,
// which gives 1 + 56 puppets and one scene.
TEST_F(LibreriaLoadTest, BrokenFilesAreLoggedAndSkippedAndTheCountStillReachesZero)
{
    writeStorage("puppets/" + guidN(1) + ".xml", "<puppet custom=\"true\"");
    writeStorage("puppets/" + guidN(2) + ".xml", "");
    writeStorage("puppets/" + guidN(3) + ".xml", customPuppetFile(guidN(3), 5));
    writeStorage("scene/" + guidN(4) + ".xml", "<scena><layout landscape=\"true\"></scena>");
    writeStorage("scene/" + guidN(5) + ".xml", "\xff\xfe not xml at all");
    writeStorage("scene/" + guidN(6) + ".xml", sceneFile(guidN(6), ""));
    QDir().mkpath(platform::AppPaths::inStorage("puppets/" + guidN(7) + ".xml"));  // a folder, not a file
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_TRUE(lib.Ready());
    ASSERT_EQ(lib.puppets.size(), 57u);
    EXPECT_EQ(lib.puppets[0]->guid, guidN(3));
    ASSERT_EQ(lib.scene.size(), 1u);
    EXPECT_EQ(lib.scene[0]->guid, guidN(6));
    EXPECT_EQ(logCount("not well-formed XML"), 4);
    // The files themselves are left as they were.
    EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inStorage("puppets/" + guidN(1) + ".xml")));
}

// A listing that fails must still be counted as finished. Otherwise the number of open operations
// would never reach zero and the catalogue would never be ready.
TEST_F(LibreriaLoadTest, AnObjectFolderThatCannotBeListedIsLoggedAndTheLoadCompletes)
{
    QDir(appDir + "/assets/objects").removeRecursively();
    QDir(appDir + "/assets/background").removeRecursively();
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_TRUE(lib.Ready());
    EXPECT_TRUE(lib.oggetti.empty());
    EXPECT_TRUE(lib.backgrounds.empty());
    EXPECT_EQ(lib.puppets.size(), 56u);
    EXPECT_EQ(logCount("Could not list"), 2);
}

// Repeating the listings would add every record twice, so a second call does nothing but log.
TEST_F(LibreriaLoadTest, LoadRunsOnce)
{
    Libreria lib;
    lib.load();
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_EQ(lib.puppets.size(), 56u);
    EXPECT_EQ(logCount("second load is ignored"), 1);
}

// Reports are delivered through the lister, so once it is gone none may arrive, neither for the
// folder that exists nor for the missing one. The counter lives outside the inner scope so that a
// late report would still be seen.
TEST_F(LibreriaLoadTest, AListerDestroyedWhileListingsAreOutDropsTheirReports)
{
    int reports = 0;
    {
        Code::FolderLister lister;
        lister.list({appDir, false, Code::ListingOrder::ByName}, [&](const Code::ListingResult&) { ++reports; });
        lister.list({appDir + "/missing", false, Code::ListingOrder::ByName},
                    [&](const Code::ListingResult&) { ++reports; });
    }
    Code::FolderLister::waitForWorkers();
    // The workers are finished by now, so any report they posted would be delivered here or in the
    // two frames that follow.
    QCoreApplication::sendPostedEvents();
    rt().advanceFrames(2);
    EXPECT_EQ(reports, 0);
}

// A missing folder takes the same path as a good one: the callback is not run inside list, nor
// when the worker ends, but only when this thread handles its events. Callers can therefore finish
// their own setup after calling list.
TEST_F(LibreriaLoadTest, AListerReportsLaterOnTheAppThreadAlsoForAMissingFolder)
{
    Code::FolderLister lister;
    std::vector<Code::ListingResult> results;
    lister.list({appDir + "/missing", false, Code::ListingOrder::ByName},
                [&](const Code::ListingResult& r) { results.push_back(r); });
    Code::FolderLister::waitForWorkers();
    EXPECT_TRUE(results.empty()) << "the report waits for the app thread";
    QCoreApplication::sendPostedEvents();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0].ok);
    EXPECT_FALSE(results[0].error.isEmpty());
    EXPECT_EQ(lister.pendingCount(), 0u);
}

// Names read from a custom puppet file that would lead out of its folder.
class LibreriaHostileNameTest : public LibreriaTestEnv,
                                public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// One field of an otherwise valid record is replaced by the bad value, and the record is written
// in both file forms under proper file names. Only the content can then be the reason for refusing
// it. Both forms must be dropped as a whole, each with its own log line.
TEST_P(LibreriaHostileNameTest, RecordIsRefusedAndLogged)
{
    const auto [field, value] = GetParam();
    Code::InfoPuppet p;
    p.setCustom(true);
    p.guid = guidN(1);
    p.time = 10;
    p.className = QStringLiteral("puppet_clown");
    p.TestaFile = guidN(1) + "_head.png";
    p.fileMiniatura = guidN(1) + "_icon.png";
    const QString v = QString::fromUtf8(value);
    if (QLatin1String(field) == QLatin1String("guid")) p.guid = v;
    if (QLatin1String(field) == QLatin1String("TestaFile")) p.TestaFile = v;
    if (QLatin1String(field) == QLatin1String("fileMiniatura")) p.fileMiniatura = v;
    writeStorage("puppets/" + guidN(1) + ".xml", puppetFile(p));
    // The same name in the older element form.
    const char* olderTag = QLatin1String(field) == QLatin1String("guid")        ? "guid"
                           : QLatin1String(field) == QLatin1String("TestaFile") ? "headFile"
                                                                                : "iconFile";
    QString older =
        QStringLiteral("<puppet><guid>%1</guid><headFile>h.png</headFile><iconFile>i.png</iconFile></puppet>")
            .arg(guidN(2));
    // Swaps the content of the chosen element for the bad value. Escaping keeps the file
    // well-formed, so it is refused for the name and not for broken XML.
    older.replace(QRegularExpression(QStringLiteral("<%1>[^<]*</%1>").arg(QLatin1String(olderTag))),
                  QStringLiteral("<%1>%2</%1>").arg(QLatin1String(olderTag), v.toHtmlEscaped()));
    writeStorage("puppets/" + guidN(2) + ".xml", older.toUtf8());

    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    EXPECT_EQ(lib.puppets.size(), 56u) << "neither record is listed";
    for (const auto& puppet : lib.puppets) EXPECT_FALSE(puppet->custom());
    EXPECT_EQ(logCount("Skipped"), 2);
}

// The GUID rows also hold an empty text and a lower-case GUID, which lead nowhere but do not have
// the required form. The last argument names the cases, because GoogleTest accepts only letters,
// digits and underscores there and values such as "../x" have others.
INSTANTIATE_TEST_SUITE_P(
    Names, LibreriaHostileNameTest,
    ::testing::Values(std::pair{"guid", "../x"}, std::pair{"guid", "/etc/passwd"}, std::pair{"guid", "a/b.jpg"},
                      std::pair{"guid", "00000001-AAAA-BBBB-CCCC-DDDDEEEE/../"},
                      std::pair{"guid", "00000001-aaaa-bbbb-cccc-ddddeeeeffff"}, std::pair{"guid", ""},
                      std::pair{"TestaFile", "../x"}, std::pair{"TestaFile", "/etc/passwd"},
                      std::pair{"TestaFile", "a/b.jpg"}, std::pair{"TestaFile", "C:\\head.png"},
                      std::pair{"fileMiniatura", "../x"}, std::pair{"fileMiniatura", "/etc/passwd"},
                      std::pair{"fileMiniatura", "a/b.jpg"}, std::pair{"fileMiniatura", ".."}),
    [](const auto& info) { return testnames::word(info.param.first) + "_" + testnames::word(info.param.second); });

// Only the name the editor opens a scene by ("scene/" + GUID + ".xml") is
// listed: an entry of any other name would open an empty editor.
TEST_F(LibreriaLoadTest, SceneFilesNotNamedByAGuidAreSkipped)
{
    // The four refused names are a plain word, a GUID in lower case and two GUIDs whose ending is
    // not lower-case ".xml". The ending is compared exactly here, unlike those of objects and
    // backgrounds, which may be in any letter case.
    writeStorage("scene/notes.xml", sceneFile("notes", ""));
    writeStorage("scene/00000001-aaaa-bbbb-cccc-ddddeeeeffff.xml", sceneFile("x", ""));
    writeStorage("scene/" + guidN(1) + ".XML", sceneFile(guidN(1), ""));
    writeStorage("scene/" + guidN(2) + ".Xml", sceneFile(guidN(2), ""));
    writeStorage("scene/" + guidN(3) + ".xml", sceneFile(guidN(3), ""));
    Libreria lib;
    lib.load();
    ASSERT_TRUE(settle(lib));
    ASSERT_EQ(lib.scene.size(), 1u);
    EXPECT_EQ(lib.scene[0]->file, guidN(3) + ".xml");
    EXPECT_EQ(logCount("is not a GUID followed by \".xml\""), 4);
}

// The generator gets the source file, the icon to make and a flag that is true for objects with
// the "o_" prefix. The photo in storage is not offered, as only built-in files are.
TEST_F(LibreriaLoadTest, OnADesktopRunEveryBuiltInObjectAndBackgroundIsOfferedToTheIconGenerator)
{
    setDesktopRun(true);
    writeApp("assets/objects/props/o_lamp.svg", "<svg/>");
    writeApp("assets/objects/props/chair.svg", "<svg/>");
    writeApp("assets/background/beach.jpg");
    writeStorage("background/back0000001700000000001.jpg");
    std::vector<std::tuple<QString, QString, bool>> asked;
    Code::LibreriaHooks hooks;
    hooks.createIcon = [&](const QString& file, const QString& icon, bool isNew) {
        asked.emplace_back(file, icon, isNew);
    };
    Libreria lib(hooks);
    lib.load();
    ASSERT_TRUE(settle(lib));
    // The folders are listed independently, so the requests may come in any order. Sorting the
    // tuples, first by file, makes the comparison stable.
    std::sort(asked.begin(), asked.end());
    const std::vector<std::tuple<QString, QString, bool>> expected = {
        {"assets/background/beach.jpg", "assets/background/beach_icon.jpg", false},
        {"assets/objects/props/chair.svg", "assets/objects/props/chair_icon.png", false},
        {"assets/objects/props/o_lamp.svg", "assets/objects/props/lamp_icon.png", true},
    };
    EXPECT_EQ(asked, expected);
}

TEST_F(LibreriaLoadTest, OnADeviceTheIconGeneratorIsNeverAsked)
{
    writeApp("assets/objects/props/o_lamp.svg", "<svg/>");
    writeApp("assets/background/beach.jpg");
    int calls = 0;
    Code::LibreriaHooks hooks;
    hooks.createIcon = [&](const QString&, const QString&, bool) { ++calls; };
    Libreria lib(hooks);
    lib.load();
    ASSERT_TRUE(settle(lib));
    // One listed object proves that the walk took place, so the zero below means the hook was held
    // back and not that there was nothing to offer.
    EXPECT_EQ(lib.oggetti.size(), 1u);
    EXPECT_EQ(calls, 0);
}
