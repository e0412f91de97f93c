// The grid behaviour all four grids share: staged loading, failed
// thumbnails, the cache across openings, the departed grid, placement with
// its slides, the selection and removal.
#include "Components/grid/GridCells.h"
#include "Components/grid/ThumbnailGrid.h"
#include "GridTestEnv.h"
#include "harness/GridCellReference.h"
#include "platform/Diagnostics.h"
#include "platform/Tweener.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Scroller.h"

#include <algorithm>

using Components::GridSizing;
using Components::IconCell;
using Components::IconPuppet;
using Components::IconScena;
using Components::ThumbnailGrid;
using Thumb = Components::IconCell::Thumbnail;

namespace {
// The puppet grid's values: at 600 units, 3 columns of 188 x 225.6.
constexpr GridSizing kPuppets{180, 12, 1.2, 10};
// The cell's present position in the container, in the same units as GridGeometry::place(). During
// a slide it lies between two places.
QPointF at(const Components::IconCellPtr& cell) { return QPointF(cell->x(), cell->y()); }
}  // namespace

// Runs ThumbnailGrid directly on a bare container, without a selector around it. A test opens a
// grid over a list of records, lets frames pass so the queued thumbnails load, and then looks at
// cell states, positions and the hook counters. Releasing a grid's cells and opening another over
// the same records exercises the icon cache between them. The container and the counters are
// shared by the grids of one test, so a count that matters for a second grid is reset first.
class ThumbnailGridTest : public GridTestEnv {
protected:
    void SetUp() override
    {
        // The base fixture creates the stage that the container is added to, so it must run first.
        GridTestEnv::SetUp();
        container = platform::Group::create();
        container->setLayoutSize(kStageW, 0);
        stage->addChild(container);
    }

    // With loadsPerStep at 0 a load step starts up to a row of loads; 1 gives one load at a time.
    // The hooks are set before any build, so the first load step is already counted.
    std::unique_ptr<ThumbnailGrid> makeGrid(int loadsPerStep = 0)
    {
        auto grid = std::make_unique<ThumbnailGrid>(*container, kPuppets, loadsPerStep);
        ThumbnailGrid::Hooks hooks;
        hooks.tap = [this](IconCell& c) { taps.push_back(&c); };
        hooks.doubleTap = [this](IconCell& c) { doubleTaps.push_back(&c); };
        // Counts the steps announced as a grid's first, not the steps as such.
        hooks.loadStepStarts = [this](bool first) { firstSteps += first ? 1 : 0; };
        hooks.queueEmpty = [this] { ++emptySteps; };
        grid->setHooks(std::move(hooks));
        return grid;
    }
    // The whole opening in its required order: build() fixes the geometry for the width,
    // buildCells() adds a cell per record, from the cache or new, and endBuild() closes the build.
    // Loads wait for the next frame, so a test can check the queue right after this returns. The
    // container gets the same width as the grid and keeps its height.
    template <class Cell, class Records>
    std::unique_ptr<ThumbnailGrid> open(const Records& records, int loadsPerStep = 0, double width = kStageW)
    {
        container->setLayoutSize(width, container->layoutHeight());
        auto grid = makeGrid(loadsPerStep);
        grid->build(width, 1);
        Components::buildCells<Cell>(*grid, records);
        grid->endBuild();
        return grid;
    }
    // Each record is a new object, and the cache finds cells by the record's address. A test that
    // reopens a grid must therefore pass the same list again, not a second call's result.
    std::vector<std::shared_ptr<Code::InfoPuppet>> puppets(int n)
    {
        std::vector<std::shared_ptr<Code::InfoPuppet>> out;
        for (int i = 0; i < n; ++i)
            out.push_back(builtInPuppet(i % 2 ? QStringLiteral("clown") : QStringLiteral("boy")));
        return out;
    }
    // The queue is empty and no load is under way. (LoadComplete alone turns
    // true when a step finds the queue empty, while the last loads still run.)
    bool settled(const std::unique_ptr<ThumbnailGrid>& grid)
    {
        return runUntil([&] { return grid->LoadComplete() && grid->loadsUnderWay() == 0; });
    }
    // How many of the cells the grid holds now are in the given state; removed cells are not
    // counted.
    static int count(const ThumbnailGrid& grid, Thumb state)
    {
        const auto cells = grid.cells();
        return static_cast<int>(
            std::count_if(cells.begin(), cells.end(), [state](const auto& c) { return c->thumbnail() == state; }));
    }

    std::shared_ptr<platform::Group> container;
    std::vector<IconCell*> taps, doubleTaps;
    int firstSteps = 0, emptySteps = 0;
};

// Follows 12 cells at three a row: the first step starts 3 and leaves 9 queued, the ends of those
// 3 start 3 each, and the last 9 ends find nothing left to start.
TEST_F(ThumbnailGridTest, LoadsStartTheFrameAfterTheBuildARowPerStepAndGrowWithEachEnd)
{
    const auto records = puppets(12);
    auto grid = open<IconPuppet>(records);
    EXPECT_EQ(grid->colonne(), 3);
    EXPECT_EQ(grid->queuedCount(), 12);
    EXPECT_EQ(grid->loadsUnderWay(), 0) << "the opening frame waits for no picture";

    rt().advanceFrames(1);  // the first step: one row
    EXPECT_EQ(grid->loadsUnderWay(), 3);
    EXPECT_EQ(firstSteps, 1);
    rt().advanceFrames(1);  // three ends, each starting up to a row
    EXPECT_EQ(grid->loadsUnderWay(), 9);
    EXPECT_EQ(grid->queuedCount(), 0);
    // The queue is at 0, but no step has found it empty yet: the last step still had three cells
    // to take.
    EXPECT_FALSE(grid->LoadComplete());
    rt().advanceFrames(1);
    EXPECT_TRUE(grid->LoadComplete());
    EXPECT_EQ(count(*grid, Thumb::Loaded), 12);
    EXPECT_EQ(emptySteps, 9) << "every step that finds the queue empty says so";
    for (const auto& c : grid->cells()) EXPECT_TRUE(c->img()->bitmapData());
}

// The highest number of loads is sampled once a frame. Expecting exactly 1 also shows that loads
// were seen under way, which a limit of "at most 1" would not.
TEST_F(ThumbnailGridTest, OneAtATimeLoadsNeverOverlap)
{
    std::vector<std::shared_ptr<Code::InfoScena>> scenes;
    for (int i = 0; i < 5; ++i) scenes.push_back(savedScene(i));
    auto grid = open<IconScena>(scenes, 1);
    int most = 0;
    // LoadComplete is enough here: with one load at a time, the step that finds the queue empty
    // comes from the end of the last load.
    ASSERT_TRUE(runUntil([&] {
        most = std::max(most, grid->loadsUnderWay());
        return grid->LoadComplete();
    }));
    EXPECT_EQ(most, 1);
    EXPECT_EQ(count(*grid, Thumb::Loaded), 5);
}

TEST_F(ThumbnailGridTest, AnEmptyListGivesAnEmptyGridThatCompletesAtItsFirstStep)
{
    auto grid = open<IconPuppet>(std::vector<std::shared_ptr<Code::InfoPuppet>>{});
    // Having no cells does not complete the grid by itself; a load step has to run and find the
    // queue empty.
    EXPECT_FALSE(grid->LoadComplete());
    rt().advanceFrames(1);
    EXPECT_TRUE(grid->LoadComplete());
    EXPECT_EQ(emptySteps, 1);
    EXPECT_TRUE(grid->cells().empty());
    EXPECT_DOUBLE_EQ(container->layoutHeight(), 0);
}

TEST_F(ThumbnailGridTest, ABrokenThumbnailLeavesItsCellEmptyAndLoadingGoesOn)
{
    writeThumbnail(QStringLiteral("puppets/truncated_icon.png"), FileKind::Truncated);
    writeThumbnail(QStringLiteral("puppets/text_icon.png"), FileKind::NotAPicture);
    // Four ways to fail come first: no file, the first third of a PNG, plain text, and a name that
    // leads out of its folder. The two good puppets after them load only if the queue gets past
    // each failure.
    std::vector<std::shared_ptr<Code::InfoPuppet>> records = {customPuppet(QStringLiteral("missing_icon.png")),
                                                              customPuppet(QStringLiteral("truncated_icon.png")),
                                                              customPuppet(QStringLiteral("text_icon.png")),
                                                              customPuppet(QStringLiteral("../escape_icon.png")),
                                                              builtInPuppet(),
                                                              builtInPuppet(QStringLiteral("clown"))};
    // One at a time, so each failure must itself start the next load.
    auto grid = open<IconPuppet>(records, 1);
    ASSERT_TRUE(settled(grid));
    const auto cells = grid->cells();
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(cells[i]->thumbnail(), Thumb::Failed) << i;
        EXPECT_FALSE(cells[i]->img()->bitmapData()) << i;
    }
    EXPECT_EQ(cells[4]->thumbnail(), Thumb::Loaded);
    EXPECT_EQ(cells[5]->thumbnail(), Thumb::Loaded);
    EXPECT_GE(logCount(QStringLiteral("refused")), 1) << "a name that is not a plain file name is never read";
}

// A scene may have no thumbnail (the gallery's listing drops one that does
// not show its file): its cell stays empty and nothing is reported, unlike
// a thumbnail that is there but broken.
TEST_F(ThumbnailGridTest, ASceneWithoutThumbnailLeavesItsCellEmptyWithoutAnError)
{
    QStringList reports;  // the picture loader's, as the app logs them
    // The sink writes into a local list, so it must be taken off again before this test returns.
    platform::setDiagnosticSink([&](const QString& m) { reports << m; });
    std::vector<std::shared_ptr<Code::InfoScena>> scenes = {savedScene(1, FileKind::Missing), savedScene(2),
                                                            savedScene(3, FileKind::Truncated)};
    auto grid = open<IconScena>(scenes, 1, true);
    ASSERT_TRUE(settled(grid));
    platform::setDiagnosticSink({});
    const auto cells = grid->cells();
    EXPECT_EQ(cells[0]->thumbnail(), Thumb::Failed);
    EXPECT_FALSE(cells[0]->img()->bitmapData());
    EXPECT_EQ(cells[1]->thumbnail(), Thumb::Loaded);
    EXPECT_EQ(cells[2]->thumbnail(), Thumb::Failed);
    // Reports are matched by guid, which is part of the thumbnail's file name, so each one can be
    // tied to its scene.
    EXPECT_EQ(reports.filter(scenes[0]->guid).size(), 0) << "a missing thumbnail is no error";
    EXPECT_EQ(reports.filter(scenes[2]->guid).size(), 1) << "a broken one is";
}

TEST_F(ThumbnailGridTest, AFullyCachedOpeningStartsNoLoad)
{
    const auto records = puppets(7);
    auto first = open<IconPuppet>(records);
    ASSERT_TRUE(settled(first));
    // Holds the cells themselves, so the second opening can be compared by identity and not just
    // by number.
    const auto kept = first->cells();
    Components::releaseCells<IconPuppet>(*first);
    EXPECT_EQ(IconPuppet::cacheIcone().size(), 7u);
    EXPECT_TRUE(container->children().empty());

    auto second = open<IconPuppet>(records);
    EXPECT_EQ(second->queuedCount(), 0);
    EXPECT_EQ(second->cells(), kept) << "the same cells, in the records' order";
    // Even with nothing to load, one step must run before the grid counts as complete.
    rt().advanceFrames(1);
    EXPECT_TRUE(second->LoadComplete());
    EXPECT_EQ(second->loadsUnderWay(), 0);
    // Taking a cell for a grid removes it from the cache, so a cell is never in both.
    EXPECT_EQ(IconPuppet::cacheIcone().size(), 0u);
}

TEST_F(ThumbnailGridTest, AReplacedRecordGetsANewCellAndTheOldOneIsForgotten)
{
    auto records = puppets(3);
    auto first = open<IconPuppet>(records);
    ASSERT_TRUE(settled(first));
    const IconCell* oldCell = first->cells()[1].get();
    Components::releaseCells<IconPuppet>(*first);

    records[1] = builtInPuppet();  // an equal record, but another object
    auto second = open<IconPuppet>(records);
    const auto cells = second->cells();
    EXPECT_NE(cells[1].get(), oldCell);
    EXPECT_EQ(cells[1]->thumbnail(), Thumb::NotRequested);
    // The other two cells come back from the cache with their pictures, which leaves just the new
    // one to load.
    EXPECT_EQ(second->queuedCount(), 1);
    EXPECT_EQ(IconPuppet::cacheIcone().size(), 0u) << "the old record's cell left the cache";
    ASSERT_TRUE(settled(second));
    EXPECT_EQ(cells[1]->thumbnail(), Thumb::Loaded);
}

// Leaves a grid with 3 loads under way and 6 cells waiting. All 9 must go back into the cache as
// if never requested; a cell kept in the loading state would not be queued at the next opening and
// would stay empty.
TEST_F(ThumbnailGridTest, ADepartedGridStopsLoadingAndItsUnloadedCellsAreQueuedNextTime)
{
    const auto records = puppets(9);
    auto first = open<IconPuppet>(records);
    rt().advanceFrames(1);  // a row under way, two rows waiting
    ASSERT_EQ(first->loadsUnderWay(), 3);
    const int stepsBefore = first->loadStepCount();
    Components::releaseCells<IconPuppet>(*first);
    // Enough frames for the three loads to have ended, had they gone on; an end would normally
    // start another step.
    rt().advanceFrames(5);
    EXPECT_EQ(first->loadStepCount(), stepsBefore) << "no step of the departed grid runs";
    int requested = 0;
    for (const auto& record : records) {
        // take() removes the cell from the cache, so it is put back at the end of the loop for the
        // second grid to find.
        auto cell = IconPuppet::cacheIcone().take(record.get());
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->thumbnail(), Thumb::NotRequested);
        EXPECT_FALSE(cell->img()->isLoading());
        // Despite its name, this counts the cells that hold a picture.
        requested += cell->img()->bitmapData() ? 1 : 0;
        IconPuppet::cacheIcone().put(cell);
    }
    EXPECT_EQ(requested, 0);

    // The first grid already counted its own first step; from here the counter belongs to the
    // second.
    firstSteps = 0;
    auto second = open<IconPuppet>(records);
    EXPECT_EQ(second->queuedCount(), 9) << "cells cached before their load are queued again";
    ASSERT_TRUE(settled(second));
    EXPECT_EQ(count(*second, Thumb::Loaded), 9);
    EXPECT_EQ(firstSteps, 1);
}

// A kept cell is tied to its scene's timeCreation through its version. When the two differ at an
// opening, the cell is reused but its file is read again, past any picture held for the same
// address.
TEST_F(ThumbnailGridTest, ReSavedScenesReloadTheirKeptCellReadingTheFileAgain)
{
    auto a = savedScene(1, FileKind::Picture, 0xFFFF0000);
    auto b = savedScene(2, FileKind::Picture, 0xFF00FF00);
    const std::vector<std::shared_ptr<Code::InfoScena>> scenes = {a, b};
    auto first = open<IconScena>(scenes, 1);
    ASSERT_TRUE(settled(first));
    Components::releaseCells<IconScena>(*first);

    // `a` saved again: same address, new content, new time.
    writeThumbnail(QStringLiteral("scene/") + a->fileMiniatura, FileKind::Picture, 0xFF0000FF, {60, 45}, "JPG");
    // The changed time is what marks the scene as saved again; scene b keeps its time, and so its
    // picture.
    a->timeCreation = 1234;
    auto second = open<IconScena>(scenes, 1);
    EXPECT_EQ(second->queuedCount(), 1) << "only the re-saved scene reloads";
    ASSERT_TRUE(settled(second));
    const auto cells = second->cells();
    const auto& pic = cells[0]->img()->bitmapData();
    ASSERT_TRUE(pic);
    const QRgb centre = pic->pixel(pic->width() / 2, pic->height() / 2);
    // JPG does not keep colours exactly, hence limits in place of equality. The first file was
    // pure red, so a low red value rules out the old picture.
    EXPECT_GT(qBlue(centre), 200);
    EXPECT_LT(qRed(centre), 60);
    EXPECT_EQ(static_cast<IconScena*>(cells[0].get())->version, 1234);
}

// The first opening decodes for cells 188 wide. At 500 units, 500 / 180 is 2.78, still 3 columns,
// but each cell is 500 / 3 - 12 = 154.67 wide, so the old pictures no longer fit. The third
// opening has the second one's size and can keep everything.
TEST_F(ThumbnailGridTest, ACachedCellIsDecodedAgainForAnotherCellSizeAndKeptForTheSameOne)
{
    const auto records = puppets(6);
    auto first = open<IconPuppet>(records);
    ASSERT_TRUE(settled(first));
    Components::releaseCells<IconPuppet>(*first);

    // 500 units across: three columns of 154.7 units in place of 188 (the
    // screen turned, or another host of the same kind of grid).
    auto second = open<IconPuppet>(records, 0, 500);
    ASSERT_DOUBLE_EQ(second->cells()[0]->layoutWidth(), 500.0 / 3 - 12);
    EXPECT_EQ(second->queuedCount(), 6) << "no picture decoded for the old size is kept";
    for (const auto& c : second->cells()) EXPECT_FALSE(c->img()->bitmapData()) << "nor shown while the new one comes";
    ASSERT_TRUE(settled(second));
    std::size_t held = 0;
    for (const auto& c : second->cells()) {
        EXPECT_EQ(harness::cellPictureMismatch(*c, *stage).toStdString(), "");
        // Four bytes a pixel, summed over the cells; the third grid must arrive at the same total
        // from cached pictures alone.
        held += std::size_t(c->img()->bitmapData()->width()) * c->img()->bitmapData()->height() * 4;
    }
    Components::releaseCells<IconPuppet>(*second);

    auto third = open<IconPuppet>(records, 0, 500);
    EXPECT_EQ(third->queuedCount(), 0) << "decoded for exactly this size: kept";
    EXPECT_EQ(third->residentBytes(), held) << "kept pictures count in the grid's budget";
    for (const auto& c : third->cells()) EXPECT_EQ(harness::cellPictureMismatch(*c, *stage).toStdString(), "");
}

// Uses a cell without a grid. The resize comes between the request and its end, so the load starts
// again for 200 x 240, yet the callback must run once: a grid counting its loads would go wrong on
// a second call or on none.
TEST_F(ThumbnailGridTest, ACellResizedWhileItsThumbnailLoadsEndsWithThePictureForItsNewSize)
{
    auto cell = std::make_shared<IconPuppet>(builtInPuppet());
    stage->addChild(cell);
    cell->setCellSize(100, 120);
    int ends = 0;
    cell->loadThumbnail([&](bool ok) {
        ++ends;
        EXPECT_TRUE(ok);
    });
    cell->setCellSize(200, 240);
    ASSERT_TRUE(runUntil([&] { return ends > 0; }));
    // Two more frames, so that a second end would show up in the count.
    rt().advanceFrames(2);
    EXPECT_EQ(ends, 1) << "the load that started again ends once, for the grid waiting on it";
    EXPECT_EQ(harness::cellPictureMismatch(*cell, *stage).toStdString(), "");
}

// With the first of 15 cells gone, each remaining cell moves one place back. New cells 0 to 11
// slide to rows 0 to 3, while 12 and 13 belong to row 4, at 4 x 235.6 = 942, and jump.
TEST_F(ThumbnailGridTest, DeletingTheFirstCellSlidesTheOthersOnePlaceBackInTurnAndRowsBelowJump)
{
    const auto records = puppets(15);  // rows at 0, 235, 471, 706, 942: the last lies below the stage
    auto grid = open<IconPuppet>(records);
    auto cells = grid->cells();
    ASSERT_TRUE(grid->removeIcon(cells[0].get(), true));
    // Keeps the local list in step with the grid, so index i here is also the cell's new place.
    cells.erase(cells.begin());

    // Row 4 (y 942) is below the 800-unit stage: cells whose place is there
    // jump at once; the first of them is the new cell 12.
    for (int i = 12; i < 14; ++i) EXPECT_EQ(at(cells[i]), grid->geometry().place(i)) << i;
    // The others start in turn, 0.05 s apart, and each takes 0.4 s.
    rt().advanceTime(30);
    EXPECT_NE(at(cells[0]), grid->geometry().place(0));
    // It starts from x 198, the second column (188 + 10), and heads for 0.
    EXPECT_NE(cells[0]->x(), 198) << "the first has started";
    // The third cell starts after 2 x 0.05 s = 100 ms. At 30 ms it is still at its old place, the
    // start of row 1; at 130 ms it has left.
    EXPECT_EQ(at(cells[2]), QPointF(0, 235)) << "the third waits for its turn";
    rt().advanceTime(100);
    EXPECT_NE(at(cells[2]), QPointF(0, 235));
    // The last of the 12 sliding cells starts 11 x 50 = 550 ms after the first and needs 400 ms
    // more.
    rt().advanceTime(400 + 11 * 50);
    for (int i = 0; i < 14; ++i) EXPECT_EQ(at(cells[i]), grid->geometry().place(i)) << i;
    EXPECT_EQ(platform::Tweener::activeCount(), 0u);
    // Fourteen cells still take five rows, so the height stays 942 + 225.6 = 1167.6.
    EXPECT_DOUBLE_EQ(container->layoutHeight(), grid->geometry().contentHeight(14));
}

// The second removal comes 150 ms after the first, with slides running and others waiting for
// their turn. Cells must end at the places of the new order, not at the targets of the first
// round.
TEST_F(ThumbnailGridTest, ASecondDeleteDuringTheSlidesEndsWithEveryCellInPlace)
{
    const auto records = puppets(9);
    auto grid = open<IconPuppet>(records);
    auto cells = grid->cells();
    grid->removeIcon(cells[1].get(), true);
    rt().advanceTime(150);
    // The index refers to the list copied before the first removal, so this is the original fifth
    // cell.
    grid->removeIcon(cells[4].get(), true);
    EXPECT_FALSE(grid->removeIcon(cells[4].get(), true)) << "a cell it no longer holds";
    rt().advanceTime(1500);
    const auto left = grid->cells();
    ASSERT_EQ(left.size(), 7u);
    for (int i = 0; i < 7; ++i) EXPECT_EQ(at(left[i]), grid->geometry().place(i)) << i;
    // A slide that has ended leaves no target behind.
    for (const auto& c : left) EXPECT_FALSE(c->slideTarget());
}

// The one load under way belongs to the cell being removed. Its end would have started the next,
// so the grid must carry on without it or the other three would wait for good.
TEST_F(ThumbnailGridTest, DeletingWhileThumbnailsLoadKeepsLoadingToTheEnd)
{
    std::vector<std::shared_ptr<Code::InfoScena>> scenes;
    for (int i = 0; i < 4; ++i) scenes.push_back(savedScene(i));
    auto grid = open<IconScena>(scenes, 1);
    rt().advanceFrames(1);
    const auto cells = grid->cells();
    ASSERT_EQ(cells[0]->thumbnail(), Thumb::Loading) << "the one load under way";
    grid->removeIcon(cells[0].get(), true);
    ASSERT_TRUE(settled(grid));
    EXPECT_EQ(count(*grid, Thumb::Loaded), 3);
}

// A tap reaches the hook and changes no selection by itself in this fixture; Seleziona() does
// that, and returns true when the selection changed. Passing null clears it.
TEST_F(ThumbnailGridTest, TapsReachTheHooksAndTheSelectionFlagsFollowIt)
{
    const auto records = puppets(4);
    auto grid = open<IconPuppet>(records);
    const auto cells = grid->cells();
    injector->tap(centreOf(*cells[2]));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0], cells[2].get());

    EXPECT_TRUE(grid->Seleziona(cells[2].get()));
    EXPECT_FALSE(grid->Seleziona(cells[2].get())) << "already the selection";
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells[i]->Selezionato(), i == 2);
    EXPECT_TRUE(grid->Seleziona(nullptr));
    for (const auto& c : cells) EXPECT_FALSE(c->Selezionato());

    // Long enough that the earlier tap cannot count as half of the double tap.
    rt().advanceTime(1000);
    doubleTap(centreOf(*cells[1]));
    ASSERT_EQ(doubleTaps.size(), 1u);
    EXPECT_EQ(doubleTaps[0], cells[1].get());

    grid->Seleziona(cells[3].get());
    grid->removeIcon(cells[3].get(), false);
    EXPECT_EQ(grid->selection(), nullptr) << "a removed cell is no longer selected";
}

// Released cells live on in the cache and are handed to the next grid, so neither the handlers nor
// the selected flag of the old grid may stay on them.
TEST_F(ThumbnailGridTest, ReleasedCellsHearNoTapAndCarryNoSelection)
{
    const auto records = puppets(3);
    auto grid = open<IconPuppet>(records);
    const auto cells = grid->cells();
    grid->Seleziona(cells[0].get());
    Components::releaseCells<IconPuppet>(*grid);
    for (const auto& c : cells) EXPECT_FALSE(c->hasHandlers());
    auto again = open<IconPuppet>(records);
    for (const auto& c : again->cells()) EXPECT_FALSE(c->Selezionato());
}

// Three things are told apart here: cells drawn (in view), cells loaded whatever the budget
// (within half a screen of the view), and cells further off, which load or keep their pictures
// only as the budget allows.
TEST_F(ThumbnailGridTest, OnlyCellsInViewAreDrawnAndThePicturesStayWithinTheBudget)
{
    // A view of 800 units over 10 rows (235 units apart): rows 0-3 show.
    auto scroller = platform::Scroller::create();
    scroller->setLayoutSize(kStageW, 800);
    stage->removeChild(container.get());
    scroller->setContent(container);
    stage->addChild(scroller);
    const auto records = puppets(30);
    // The steps of open() are written out because the budget has to be set between build() and
    // endBuild(), before any load starts.
    auto grid = makeGrid();
    grid->build(kStageW, 1);
    Components::buildCells<IconPuppet>(*grid, records);
    grid->setResidentBudget(10 * 150 * 150 * 4);  // ten thumbnails of this grid
    grid->endBuild();
    // The rows begin at 0, 235, 471 and 706, all above 800, and the next at 942: four rows of
    // three cells.
    EXPECT_EQ(grid->shownCount(), 12);
    ASSERT_TRUE(settled(grid));
    auto cells = grid->cells();
    // Rows 0-5 lie within half a screen of the view: they load whatever the
    // budget; the rows past them wait.
    for (int i = 0; i < 18; ++i) EXPECT_EQ(cells[i]->thumbnail(), Thumb::Loaded) << i;
    // Half a screen past the view ends at 1200. Row 5 begins at 1178 and is near; row 6 begins at
    // 1413 and is not. The 18 near cells already exceed the budget of ten, so nothing further
    // starts.
    for (int i = 18; i < 30; ++i) EXPECT_EQ(cells[i]->thumbnail(), Thumb::NotRequested) << i;
    // Cells held back by the budget do not keep the grid from being complete.
    EXPECT_TRUE(grid->LoadComplete());

    // The content is 2120 + 225.6 = 2345.6 high, so the view now begins at 1545.6 and its near
    // zone at 1145.6. Row 4 ends at 1167.6 and is just inside: rows 4 to 9 are near, 18 cells
    // again.
    scroller->setScrollPosition(scroller->maxScrollPosition());
    EXPECT_FALSE(cells[0]->visible());
    EXPECT_TRUE(cells[29]->visible());
    ASSERT_TRUE(settled(grid));
    for (int i = 18; i < 30; ++i) EXPECT_EQ(cells[i]->thumbnail(), Thumb::Loaded) << i;
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(cells[i]->thumbnail(), Thumb::NotRequested) << "far from the view now: let go " << i;
        EXPECT_FALSE(cells[i]->img()->bitmapData()) << i;
    }
    // The 18 near cells may go over the budget of ten; the limit of 22 leaves room for four more.
    EXPECT_LE(grid->residentBytes(), 22u * 150 * 150 * 4);

    scroller->setScrollPosition(0);
    ASSERT_TRUE(settled(grid));
    for (int i = 0; i < 12; ++i) EXPECT_EQ(cells[i]->thumbnail(), Thumb::Loaded) << "loaded again when near " << i;
}
