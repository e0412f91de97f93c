// Loading a scene: rescaling to the current screen, the reports of the
// background and the puppets, the safety timer, completion once per load,
// late reports, loads that stop early and what they mean for the next save.
#include "Code/Core.h"
#include "Code/GuidForm.h"
#include "Code/InfoScena.h"
#include "Code/ScenaFilePaths.h"
#include "Components/ObjectCtrl.h"
#include "ScenaFileTestEnv.h"

#include <cmath>

using Code::Core;

namespace {

// Puts scene files into storage, loads them through Scena::LoadFromFile and checks the items
// built, the number of completions and the log. A test moves time itself: puppets and the
// background picture report during rt().advanceFrames or rt().advanceTime, so checks before and
// after such a call see different stages of one load. load() empties the scene and zeroes
// completions first; tests about what an earlier scene or load leaves behind call LoadFromFile
// directly.
class ScenaFileLoadTest : public ScenaFileTestEnv {
protected:
    platform::DisplayObject& item(int i) const { return *scena->container()->getChildAt(i); }
    int items() const { return scena->container()->numChildren(); }
};

TEST_F(ScenaFileLoadTest, RescalesToTheCurrentScreen)
{
    // Positions keep their offset from the screen's centre, multiplied by k. In the first case the
    // second item stands 192 left of 384 at k = 2/3, so 288 on the saved screen; at k = 0.75 that
    // becomes 216, and 768 - 216 = 552. A saved scale of 1.5 gives 1 and then 1.125. The
    // background's 1.5 gives 1 with 2/3 and 2 with 1536 / 1152 = 4/3.
    struct Case {
        QSize pixels;  // factor 0.75
        QPointF first, second;
        double firstScale, secondScale;
        QPointF background;
        double backgroundScale;
    };
    // Saved on 1152 x 1536 units. On 768 x 1024 everything is two thirds; on
    // 1536 x 1152 k = 0.75 while the background scales by the larger ratio.
    for (const Case& c : {Case{{1024, 1365}, {384, 512}, {192, 512}, 1, 2.0 / 3, {384, 512}, 1},
                          Case{{2048, 1536}, {768, 576}, {552, 576}, 1.125, 0.75, {768, 576}, 2}}) {
        startOn(c.pixels);
        installFixture("rescale.xml", kGuid);
        load(kGuid);
        rt().advanceFrames(2);  // the background picture arrives on a later frame
        ASSERT_EQ(items(), 2);
        EXPECT_EQ(completions, 1);
        EXPECT_NEAR(item(0).x(), c.first.x(), 1e-9);
        EXPECT_NEAR(item(0).y(), c.first.y(), 1e-9);
        EXPECT_NEAR(item(0).scaleX(), c.firstScale, 1e-9);
        EXPECT_NEAR(item(1).x(), c.second.x(), 1e-9);
        EXPECT_NEAR(item(1).y(), c.second.y(), 1e-9);
        EXPECT_NEAR(item(1).scaleX(), c.secondScale, 1e-9);
        EXPECT_EQ(item(0).rotation(), 30);
        EXPECT_TRUE(Code::asOggettoScena(&item(0))->RiflettiOrizzontale());
        EXPECT_NEAR(scena->background()->x(), c.background.x(), 1e-9);
        EXPECT_NEAR(scena->background()->y(), c.background.y(), 1e-9);
        EXPECT_NEAR(scena->background()->scaleX(), c.backgroundScale, 1e-9);
    }
}

TEST_F(ScenaFileLoadTest, NameRule)
{
    const QString s = platform::AppPaths::storageDir();
    struct Case {
        QString name, path;
    };
    // A name without a slash belongs to the "scene" folder, one with a slash is taken from the
    // storage root. The extension is added when missing, and "XML" in capitals counts as present.
    for (const Case& c : {Case{kGuid, s + "/scene/" + kGuid + ".xml"}, Case{"a.XML", s + "/scene/a.XML"},
                          Case{"other/a", s + "/other/a.xml"}, Case{"other/b.xml", s + "/other/b.xml"}})
        EXPECT_EQ(QDir::cleanPath(Code::ScenaFilePaths::resolveLoadPath(c.name)), c.path) << c.name.toStdString();
}

TEST_F(ScenaFileLoadTest, AMissingFileCompletesAtOnceAndLeavesTheScene)
{
    // An item and a GUID from before the load, to show that a missing file changes neither.
    scena->AddObject(std::make_shared<Code::InfoOggetto>());
    const QString guid = scena->Guid();
    int calls = 0;
    // Called directly, since load() would empty the scene first. The callback has to run inside
    // this call: no frame passes before the count is checked.
    scena->LoadFromFile("no-such-scene", [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(scena->isLoadPending());
    EXPECT_FALSE(scena->ScenaLoading);
    EXPECT_EQ(items(), 1);
    EXPECT_EQ(scena->Guid(), guid);
    rt().advanceTime(2000);
    EXPECT_EQ(calls, 1);
}

TEST_F(ScenaFileLoadTest, WithoutPuppetsTheLoadCompletesAtTheEndOfTheBuild)
{
    installFixture("unknown_type.xml", kGuid);
    load(kGuid);
    EXPECT_EQ(completions, 1) << "no safety timer: nothing was pending";
    EXPECT_FALSE(scena->Modificato);
    EXPECT_EQ(scena->infoBackground()->colore, 255u);
    // The unknown type is skipped, the rest loads, and the load counts as whole.
    EXPECT_EQ(items(), 2);
    EXPECT_EQ(logCount("unknown type \"sticker\""), 1);
    EXPECT_FALSE(scena->loadStoppedEarly());
    ASSERT_EQ(madeBalloons.size(), 1u);
    EXPECT_EQ(madeBalloons[0]->testo, "UNO");
    // StateBalloon::LoadFromXML leaves layouts alone, so the 1 comes from a single aggiorna() call
    // made during the load.
    EXPECT_EQ(madeBalloons[0]->layouts, 1);
    // Read before a frame has passed, so that the refresh still due is counted below. The 2000 ms
    // cover that frame and the moment a safety timer would have fired.
    const int refreshes = scena->layerRefreshCount();
    rt().advanceTime(2000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes + 1) << "one refresh on the frame after completion";
    EXPECT_FALSE(scena->Modificato);
}

TEST_F(ScenaFileLoadTest, PuppetsGetTheirPoseAndTheVariantsTheyHaveThenShow)
{
    installFixture("variants.xml", kGuid);
    load(kGuid);
    ASSERT_EQ(madePuppets.size(), 1u);
    StatePuppet& p = *madePuppets[0];
    EXPECT_EQ(completions, 0) << "waits for the puppet";
    EXPECT_FALSE(p.visible());
    EXPECT_NE(scena->selezione(), scena->container()->getChildAt(0)) << "loaded puppets are not selected";
    EXPECT_TRUE(p.mirrored);
    EXPECT_EQ(p.rotation(), -20);

    // The puppet reports on this frame, and the last report pending completes the load without
    // waiting for the safety timer.
    rt().advanceFrames(1);
    EXPECT_EQ(completions, 1);
    // The vectors are compared with no tolerance: the list in the file must be read to the same
    // doubles, down to the last digit of 0.44999999999999996.
    EXPECT_EQ(p.pose, (std::vector<double>{0, 0, 12.5, -3.25, 0.44999999999999996, 7}));
    ASSERT_EQ(p.varianti.size(), 2u) << "no group is added for a name the puppet lacks";
    EXPECT_EQ(p.varianti[0].corrente, 3);
    EXPECT_EQ(p.varianti[1].corrente, 2) << "found in any letter case, fraction dropped";
    EXPECT_EQ(logCount("no variant group \"cappello\""), 1);
    EXPECT_FALSE(scena->Modificato);
}

TEST_F(ScenaFileLoadTest, TheSafetyTimerCompletesAndALateReportStillActs)
{
    installFixture("silent_puppet.xml", kGuid);
    load(kGuid);
    ASSERT_EQ(madePuppets.size(), 1u);
    // 999 and then 1 more pin the limit to 1000 ms after the load.
    rt().advanceTime(999);
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(scena->ScenaLoading);
    rt().advanceTime(1);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(scena->ScenaLoading);
    EXPECT_FALSE(madePuppets[0]->visible()) << "stays hidden until it reports";
    rt().advanceFrames(1);  // the completion's own refresh

    // Counted after the completion's refresh has run; taken earlier, that refresh would pass for
    // the one the late report asks for.
    const int refreshes = scena->layerRefreshCount();
    madePuppets[0]->reportNow();
    EXPECT_EQ(madePuppets[0]->pose, (std::vector<double>{0, 0, 4, 5}));
    rt().advanceFrames(1);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes + 1);
    EXPECT_EQ(completions, 1) << "completion happens once per load";
}

TEST_F(ScenaFileLoadTest, ASaveBeforeAPuppetReportedKeepsItsPoseFromTheFile)
{
    installFixture("silent_puppet.xml", kGuid);
    load(kGuid);
    rt().advanceTime(1000);
    scena->SaveToFile();
    const QByteArray saved = savedFile();
    // The puppet's own pose list is still empty and it has no variant groups, so both texts must
    // come from what the load read and still holds for it.
    EXPECT_TRUE(saved.contains("<puppetstate>0,0,4,5</puppetstate>")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("<variante name=\"vestito\" cur=\"2\"/>")) << saved.toStdString();

    // The save forgets nothing the puppet still waits for: reporting later,
    // it takes its pose from the file and shows.
    ASSERT_EQ(madePuppets.size(), 1u);
    madePuppets[0]->reportNow();
    EXPECT_EQ(madePuppets[0]->pose, (std::vector<double>{0, 0, 4, 5}));
    EXPECT_TRUE(madePuppets[0]->visible());
}

TEST_F(ScenaFileLoadTest, ANewLoadAbandonsTheEarlierOnesCallbackAndTimer)
{
    installFixture("silent_puppet.xml", kGuid);
    installFixture("rescale.xml", "B0000000-0000-0000-0000-000000000000");
    int first = 0, second = 0;
    // No NewScena stands between the two loads, so dropping the first callback is the second
    // load's own work. The pointer kept in "earlier" lets the puppet report after the scene has
    // removed it.
    scena->LoadFromFile(kGuid, [&] { ++first; });
    auto earlier = madePuppets.at(0);
    scena->LoadFromFile("B0000000-0000-0000-0000-000000000000", [&] { ++second; });
    rt().advanceFrames(2);  // its background picture arrives on a later frame
    EXPECT_EQ(second, 1);
    earlier->reportNow();  // a late report of a puppet the new load removed
    rt().advanceTime(2000);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(items(), 2);
}

// Each stops the load early: it completes at once, keeps what was built, and
// its next save goes under a new GUID so that the original file stays as it was.
TEST_F(ScenaFileLoadTest, ALoadThatStopsEarlyIsNeverSavedOverItsFile)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        int itemsBuilt;
    };
    for (const Case& c : {Case{"broken element", fixture("broken_element.xml"), 1},
                          Case{"unknown rig class", fixture("unknown_class.xml"), 2},
                          Case{"not XML", "<?xml version=\"1.0\"?><scena guid=\"x\"><layout", 0},
                          Case{"not a scene", "<?xml version=\"1.0\"?><puppet guid=\"x\"/>", 0}}) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case; storage is kept, so the write below replaces the file of
        // the case before.
        startOn(QSize(1536, 2048));
        writeFile(storage("scene/" + kGuid + ".xml"), c.bytes);
        load(kGuid);
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(scena->ScenaLoading);
        EXPECT_TRUE(scena->loadStoppedEarly());
        EXPECT_EQ(items(), c.itemsBuilt);
        EXPECT_GE(logCount("Exception"), 1);

        // This save gives the scene a new GUID before writing and ends the stopped state, while
        // the file that was loaded keeps its bytes.
        scena->SaveToFile();
        EXPECT_NE(scena->Guid(), kGuid);
        EXPECT_EQ(readFile(storage("scene/" + kGuid + ".xml")), c.bytes);
        EXPECT_FALSE(scena->loadStoppedEarly());
        rt().advanceTime(2000);
        EXPECT_EQ(completions, 1);
        // Without this, the next case's check for "Exception" could be met by this case's lines.
        logLines.clear();
    }
}

TEST_F(ScenaFileLoadTest, BadNumbersAndNamesAreReadAsDefaultsAndLogged)
{
    installFixture("bad_numbers.xml", kGuid);
    load(kGuid);
    rt().advanceFrames(1);
    ASSERT_EQ(items(), 2);
    // No screen size: read as made on this screen (k = 1), no division by zero.
    EXPECT_EQ(item(0).x(), 0);
    EXPECT_EQ(item(0).y(), 768);
    EXPECT_EQ(item(0).scaleX(), 1);
    EXPECT_EQ(item(0).rotation(), 0);
    EXPECT_EQ(item(1).x(), 576);
    EXPECT_EQ(madePuppets.at(0)->pose, (std::vector<double>{1, 2})) << "the pose list ends before junk";
    // Ten lines in all: a value reported twice fails here just as one not reported does.
    EXPECT_EQ(logCount("is not a number"), 3 + 7) << "the item's three, the puppet record's seven, each once";
    EXPECT_EQ(logCount("no screen size"), 1);
    // The guid inside never becomes a path: the file's name is the scene's GUID.
    EXPECT_EQ(logCount("it is loaded as " + kGuid), 1);
    EXPECT_TRUE(scena->DirectoryScena.isEmpty());
    // The save writes from the scene, so its bytes show whether the defaults really replaced the
    // bad values there.
    scena->SaveToFile();
    EXPECT_EQ(scena->Guid(), kGuid);
    const QByteArray saved = savedFile();
    EXPECT_FALSE(saved.contains("NaN") || saved.contains("Infinity") || saved.contains("abc")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("time=\"0\" ") &&
                saved.contains("testaShiftX=\"0\" testaShiftY=\"0\" testaScale=\"1\" ") &&
                saved.contains("testaBtPosX=\"0\" testaBtPosY=\"0\" testaBtScale=\"1\""))
        << "the puppet's numbers that were no numbers are saved as their defaults";
    // The storage root is one level above "scene"; a file here would mean that a name had left the
    // folder.
    EXPECT_FALSE(QFile::exists(storage("outside.xml")));
}

TEST_F(ScenaFileLoadTest, NewScenaEmptiesEverything)
{
    installFixture("variants.xml", kGuid);
    // writeFile creates the folder too, which gives DirectoryScena something to point to after the
    // load.
    writeFile(storage("scene/" + kGuid + "/keep.txt"), "k");
    load(kGuid);
    rt().advanceFrames(1);
    EXPECT_EQ(scena->DirectoryScena, storage("scene/" + kGuid));
    scena->Modificato = true;
    scena->NewScena();
    EXPECT_EQ(items(), 0);
    EXPECT_TRUE(scena->puppets().empty());
    EXPECT_TRUE(scena->DirectoryScena.isEmpty());
    EXPECT_EQ(scena->infoBackground(), nullptr);
    EXPECT_FALSE(scena->Modificato);
    EXPECT_NE(scena->Guid(), kGuid);
}

}  // namespace
