// The puppet grid: its settings, its three events, removal and the cache
// its two hosts share.
#include "Code/VLEvent.h"
#include "Components/PuppetSelector.h"
#include "GridTestEnv.h"

using Components::IconPuppet;
using Components::PuppetSelector;

// Drives the puppet selector through real taps and frames on a 600-unit stage. Tests put records
// into the catalogue with fillCatalogue before the icons are built, since the cells come from the
// catalogue at that moment. Listening selectors write their event types into the one events list,
// so a test with several steps clears it between them. The icon cache is shared too: it outlives a
// disposed selector and is emptied by the base fixture.
class PuppetSelectorTest : public GridTestEnv {
protected:
    std::shared_ptr<PuppetSelector> makeSelector(bool listen = true)
    {
        // The width is in place before the caller builds: 600 over a target of 180 is 3.33, hence
        // 3 columns.
        auto s = PuppetSelector::create();
        s->setLayoutSize(kStageW, 0);
        stage->addChild(s);
        if (listen)
            for (const QString& type :
                 {Code::VLEvent::SELECTION_CHANGED, Code::VLEvent::ITEM_SELECTED, Code::VLEvent::LOAD_COMPLETE})
                s->addEventListener(type, [this](platform::Event& e) { events << e.type(); });
        return s;
    }
    // Custom puppets go in first, so they would take the first cells if nothing hid them. No
    // thumbnail file is written for them here.
    void fillCatalogue(int builtIn, int custom = 0)
    {
        for (int i = 0; i < custom; ++i) lib->puppets.push_back(customPuppet(QStringLiteral("c%1_icon.png").arg(i)));
        for (int i = 0; i < builtIn; ++i) lib->puppets.push_back(builtInPuppet());
    }
    int countOf(const QString& type) const { return static_cast<int>(events.count(type)); }
    // The selection and choice events, in order (loads end while taps take time).
    QStringList choices() const
    {
        QStringList out = events;
        out.removeAll(Code::VLEvent::LOAD_COMPLETE);
        return out;
    }

    QStringList events;
};

TEST_F(PuppetSelectorTest, ATapSelectsOnceAndOnlyADoubleTapOrSingleClickModeChooses)
{
    fillCatalogue(4);
    auto s = makeSelector();
    s->createIcons();
    const auto cells = s->cells();
    ASSERT_EQ(cells.size(), 4u);

    injector->tap(centreOf(*cells[1]));
    EXPECT_EQ(s->Selezione(), cells[1].get());
    EXPECT_TRUE(cells[1]->Selezionato());
    EXPECT_EQ(choices(), QStringList{Code::VLEvent::SELECTION_CHANGED});

    // A second of quiet keeps the next tap from pairing with the last one as a double tap.
    rt().advanceTime(1000);
    events.clear();
    injector->tap(centreOf(*cells[1]));
    EXPECT_TRUE(choices().isEmpty()) << "a tap on the selected cell changes nothing";

    rt().advanceTime(1000);
    s->SingleClickMode = true;
    injector->tap(centreOf(*cells[1]));
    // The list was cleared before the previous tap, so this also shows that no selection change
    // came with the choice.
    EXPECT_EQ(choices(), QStringList{Code::VLEvent::ITEM_SELECTED}) << "single-tap mode reports it all the same";

    rt().advanceTime(1000);
    s->SingleClickMode = false;
    events.clear();
    doubleTap(centreOf(*cells[2]));
    // The first tap of the pair selects the cell, and the second finds it already selected, so
    // there is one selection change ahead of the choice.
    EXPECT_EQ(choices(), (QStringList{Code::VLEvent::SELECTION_CHANGED, Code::VLEvent::ITEM_SELECTED}));
    EXPECT_EQ(s->Selezione(), cells[2].get());
}

TEST_F(PuppetSelectorTest, LoadCompleteComesOnceForAnEmptyGridAndAtEveryEmptyStepOtherwise)
{
    auto empty = makeSelector();
    empty->createIcons();
    rt().advanceFrames(3);
    EXPECT_EQ(countOf(Code::VLEvent::LOAD_COMPLETE), 1);
    EXPECT_TRUE(empty->LoadCompleted());
    // Both selectors write to the same list; the first one is put away before the second is
    // counted.
    empty->Dispose();

    events.clear();
    fillCatalogue(7);
    auto s = makeSelector();
    s->createIcons();
    // Completion turns true while the last loads still run, and their ends send further events, so
    // the wait covers both conditions.
    ASSERT_TRUE(runUntil([&] { return s->LoadCompleted() && s->grid().loadsUnderWay() == 0; }));
    EXPECT_GT(countOf(Code::VLEvent::LOAD_COMPLETE), 1);
}

TEST_F(PuppetSelectorTest, HiddenCustomPuppetsAndTheIconScaleApplyAtTheBuild)
{
    fillCatalogue(3, 2);
    auto s = makeSelector();
    s->hideCustomPuppet = true;
    s->ScalaIcone = 1.5;  // target 270: 600 / 270 = 2.2 -> 2 columns
    s->createIcons();
    EXPECT_EQ(s->colonne(), 2);
    ASSERT_EQ(s->cells().size(), 3u);
    for (const auto& c : s->cells()) EXPECT_FALSE(c->infoPuppet()->custom());
    // Two columns share 600 units: 300 each, less the shrink of 12, gives cells 288 wide and 345.6
    // high.
    EXPECT_DOUBLE_EQ(s->cells()[0]->layoutWidth(), 300 - 12);
    EXPECT_DOUBLE_EQ(s->cells()[0]->layoutHeight(), (300 - 12) * 1.2);
    s->createIcons();
    EXPECT_EQ(s->cells().size(), 3u) << "built once";
}

TEST_F(PuppetSelectorTest, AutoLoadIconsBuildsOnceTheGridIsMadeAndHasAWidth)
{
    fillCatalogue(2);
    auto s = PuppetSelector::create();
    s->AutoLoadIcons = true;
    stage->addChild(s);
    rt().advanceFrames(1);
    EXPECT_FALSE(s->isBuilt()) << "no width yet";
    // The build happens within this call; no frame passes before the checks.
    s->setLayoutSize(kStageW, 0);
    EXPECT_TRUE(s->isBuilt());
    EXPECT_EQ(s->cells().size(), 2u);
}

TEST_F(PuppetSelectorTest, RemovingTheSelectedCellReportsTheSelectionAndIgnoresStrangers)
{
    fillCatalogue(3);
    auto s = makeSelector();
    s->createIcons();
    // This copy keeps the removed cell alive, so its pointer can be passed to removeIcon a second
    // time below.
    auto cells = s->cells();
    s->Seleziona(cells[0].get());
    events.clear();
    s->removeIcon(cells[0].get(), true);
    // The whole list is compared, load events included: no frame has run since the build, so no
    // load step could add one.
    EXPECT_EQ(events, QStringList{Code::VLEvent::SELECTION_CHANGED});
    EXPECT_EQ(s->Selezione(), nullptr);
    EXPECT_EQ(s->cells().size(), 2u);

    auto stranger = std::make_shared<IconPuppet>(builtInPuppet());
    events.clear();
    s->removeIcon(stranger.get(), true);
    s->removeIcon(cells[0].get(), true);
    EXPECT_EQ(s->cells().size(), 2u);
    EXPECT_TRUE(choices().isEmpty());
    EXPECT_EQ(IconPuppet::cacheIcone().size(), 0u) << "a deleted puppet's cell never goes into the cache";
}

TEST_F(PuppetSelectorTest, BothHostsShareTheCache)
{
    fillCatalogue(5, 1);
    auto picker = makeSelector();
    picker->createIcons();
    ASSERT_TRUE(runUntil([&] { return picker->LoadCompleted() && picker->grid().loadsUnderWay() == 0; }));
    picker->Dispose();
    EXPECT_EQ(IconPuppet::cacheIcone().size(), 6u);
    EXPECT_TRUE(picker->cells().empty());

    // The custom-puppet editor's body step: no custom puppets, single taps.
    auto bodyStep = makeSelector(false);
    bodyStep->hideCustomPuppet = true;
    bodyStep->createIcons();
    EXPECT_EQ(bodyStep->grid().queuedCount(), 0);
    // Of the 6 cached cells, the body step took the 5 built-in ones.
    EXPECT_EQ(IconPuppet::cacheIcone().size(), 1u) << "the custom puppet's cell waits for the picker";
    bodyStep->Dispose();

    auto again = makeSelector(false);
    again->createIcons();
    // The custom cell counts here as well: its load has ended, so it is not queued again although
    // fillCatalogue wrote no file for it.
    EXPECT_EQ(again->grid().queuedCount(), 0);
    EXPECT_EQ(again->cells().size(), 6u);
}
