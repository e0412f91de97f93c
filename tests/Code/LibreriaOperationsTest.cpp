/*
 * Checks the catalogue's in-memory edits: adding, replacing, removing and looking up puppets,
 * backgrounds and gallery entries. The fixture loads one stored custom puppet beside the 56
 * built-in ones, so a test starts with the custom record at index 0 and a built-in one at index 1.
 * The tests then fill the public lists directly or call an operation, and compare shared pointers
 * where it matters which object was kept.
 */
#include "LibreriaTestEnv.h"

using Code::Libreria;

class LibreriaOperationsTest : public LibreriaTestEnv {
protected:
    void SetUp() override
    {
        LibreriaTestEnv::SetUp();
        // The file has to be in storage before load runs; its puppet is the extra one in the 56 +
        // 1 = 57 checked below.
        writeStorage("puppets/" + guidN(1) + ".xml", customPuppetFile(guidN(1), 100));
        lib.load();
        // The listings report asynchronously, so the lists can be checked only once settle
        // succeeds; a fatal failure here makes GoogleTest skip the test body.
        ASSERT_TRUE(settle(lib));
        ASSERT_EQ(lib.puppets.size(), 57u);
    }

    static std::shared_ptr<Code::InfoPuppet> customRecord(const QString& guid)
    {
        auto p = std::make_shared<Code::InfoPuppet>();
        p->setCustom(true);
        p->guid = guid;
        return p;
    }
    static std::shared_ptr<Code::InfoScena> galleryEntry(const QString& guid, bool landscape)
    {
        auto s = std::make_shared<Code::InfoScena>();
        s->guid = guid;
        s->horizzontal = landscape;
        return s;
    }

    Libreria lib;
};

TEST_F(LibreriaOperationsTest, AddNewPuppetPutsANewPuppetFirstWithoutSorting)
{
    auto fresh = customRecord(guidN(2));
    fresh->time = 1;  // older than the listed one: sorting would put it second
    lib.AddNewPuppet(fresh);
    ASSERT_EQ(lib.puppets.size(), 58u);
    EXPECT_EQ(lib.puppets[0], fresh);
    EXPECT_EQ(lib.puppets[1]->guid, guidN(1));
}

TEST_F(LibreriaOperationsTest, AddNewPuppetReplacesTheEntryOfTheSameGuidInPlace)
{
    lib.AddNewPuppet(customRecord(guidN(2)));
    auto again = customRecord(guidN(1));
    // The first add pushed guidN(1) from index 0 to 1. The replacement must stay at 1 rather than
    // move to the front, and the size stays 57 + 1 = 58.
    lib.AddNewPuppet(again);
    ASSERT_EQ(lib.puppets.size(), 58u);
    EXPECT_EQ(lib.puppets[0]->guid, guidN(2));
    EXPECT_EQ(lib.puppets[1], again);
}

TEST_F(LibreriaOperationsTest, AddNewPuppetRefusesARecordWithoutGuidAndLeavesBuiltInsAlone)
{
    auto builtIn = lib.puppets[1];
    lib.AddNewPuppet(customRecord(QString()));
    lib.AddNewPuppet(nullptr);
    EXPECT_EQ(lib.puppets.size(), 57u);
    // The same pointer at index 1 shows that an empty GUID was not matched to a built-in entry and
    // overwritten there.
    EXPECT_EQ(lib.puppets[1], builtIn);
    EXPECT_EQ(logCount("AddNewPuppet"), 2);
}

TEST_F(LibreriaOperationsTest, AddNewPuppetSetsTheCustomPuppetFolderWhenItNamesNoFolder)
{
    lib.dirCustomPuppets = tempPath("gone");
    lib.AddNewPuppet(customRecord(guidN(3)));
    EXPECT_EQ(lib.dirCustomPuppets, platform::AppPaths::inStorage("puppets"));
}

TEST_F(LibreriaOperationsTest, RemovePuppetRemovesTheFirstEntryOfItsGuidOnly)
{
    lib.AddNewPuppet(customRecord(guidN(2)));
    lib.puppets.push_back(customRecord(guidN(2)));  // a duplicate further down
    // The argument is a new object, so the match is by GUID and not by pointer. Of 57 + 2 entries
    // the front one goes, which brings guidN(1) back to index 0 and leaves the duplicate last.
    lib.RemovePuppet(*customRecord(guidN(2)));
    ASSERT_EQ(lib.puppets.size(), 58u);
    EXPECT_EQ(lib.puppets[0]->guid, guidN(1));
    EXPECT_EQ(lib.puppets.back()->guid, guidN(2));

    lib.RemovePuppet(*customRecord(guidN(9)));  // not held
    lib.RemovePuppet(Code::InfoPuppet{});       // no GUID: never a built-in puppet
    EXPECT_EQ(lib.puppets.size(), 58u);
}

TEST_F(LibreriaOperationsTest, RemovebackgroundRemovesTheFirstOfThatNameAndTouchesNoFile)
{
    writeStorage("background/back1.jpg");
    auto a = std::make_shared<Code::InfoBackground>();
    a->nome = "back1";
    auto b = std::make_shared<Code::InfoBackground>();
    b->nome = "back1";
    lib.backgrounds = {a, b};
    // Passing b still removes a, because the name decides and a comes first in the list.
    lib.Removebackground(*b);
    ASSERT_EQ(lib.backgrounds.size(), 1u);
    EXPECT_EQ(lib.backgrounds[0], b);
    EXPECT_EQ(lib.getInfoBackgroundFromName("back1"), b);
    Code::InfoBackground other;
    other.nome = "none";
    lib.Removebackground(other);
    EXPECT_EQ(lib.backgrounds.size(), 1u);
    EXPECT_EQ(lib.getInfoBackgroundFromName("none"), nullptr);
    EXPECT_TRUE(QFileInfo::exists(platform::AppPaths::inStorage("background/back1.jpg")));
}

TEST_F(LibreriaOperationsTest, WithTwoEntriesOfOneGuidGetFindsTheEarlierAndRemoveTakesTheLater)
{
    auto first = galleryEntry(guidN(5), false);
    auto other = galleryEntry(guidN(6), false);
    auto second = galleryEntry(guidN(5), true);
    lib.scene = {first, other, second};
    EXPECT_EQ(lib.getInfoScena(guidN(5)), first);
    EXPECT_EQ(lib.getInfoScena(guidN(7)), nullptr);
    // The search for removal ends at index 2, not 0, so the entry that getInfoScena returns for
    // this GUID is still the same afterwards.
    lib.removeInfoScena(guidN(5));
    ASSERT_EQ(lib.scene.size(), 2u);
    EXPECT_EQ(lib.scene[0], first);
    EXPECT_EQ(lib.scene[1], other);
    lib.removeInfoScena(guidN(7));
    EXPECT_EQ(lib.scene.size(), 2u);
}

TEST_F(LibreriaOperationsTest, ANewGalleryEntryGoesFirstAndNullIsIgnored)
{
    auto older = galleryEntry(guidN(1), false);
    auto newer = galleryEntry(guidN(2), true);
    lib.scene = {older};
    lib.addInfoScena(newer);
    lib.addInfoScena(nullptr);
    ASSERT_EQ(lib.scene.size(), 2u);
    EXPECT_EQ(lib.scene[0], newer);
    EXPECT_EQ(lib.scene[1], older);
    EXPECT_EQ(lib.getInfoScena(guidN(2)), newer);
}

TEST_F(LibreriaOperationsTest, ANewOwnPhotoSortsFirstWithTheBackgroundOrder)
{
    writeApp("assets/background/beach.jpg");
    // The fixture's lib was loaded before beach.jpg was written, so a second catalogue is loaded
    // to list it.
    Libreria fresh;
    fresh.load();
    ASSERT_TRUE(settle(fresh));
    auto photo = std::make_shared<Code::InfoBackground>();
    photo->nome = "back0001767225600000";
    photo->custom = true;
    fresh.backgrounds.push_back(photo);
    Code::LibreriaSort::sortBackgrounds(fresh.backgrounds);
    EXPECT_EQ(fresh.backgrounds.front(), photo);
}
