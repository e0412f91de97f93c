// The object picker: a tile layout of exactly `colonne` cells a row, a tap
// that chooses at once (also while thumbnails are still loading), an empty
// catalogue, Close and the back key, and the scroll position of the last
// opening at its first load step.
#include "PickerScreensTestEnv.h"
#include "platform/widgets/TileLayout.h"

#include <cmath>

using views::ObjectSelectorView;

class ObjectSelectorViewTest : public PickerScreensTestEnv {
protected:
    // Returns once the push has ended, with the grid's cells made but their thumbnails possibly
    // still loading; a test that needs them finished calls loaded.
    ObjectSelectorView* openPicker() { return open<ObjectSelectorView>(QStringLiteral("ObjectSelectorView")); }
};

TEST_F(ObjectSelectorViewTest, ExactlyColonneCellsFitARowOfTheTileLayout)
{
    fillObjects();
    ASSERT_GT(lib->oggetti.size(), 20u);
    auto* view = openPicker();
    ASSERT_TRUE(view);
    const double s = view->ScalaIcone();
    const double w = view->oggettiCont().layoutWidth();
    const int colonne = view->grid().colonne();
    // Adding 0.5 before floor rounds to the nearest count: a ratio of 3.6 gives 4 columns and 3.4
    // gives 3. The max keeps one column when the ratio rounds to 0.
    EXPECT_EQ(colonne, std::max(1, int(std::floor(w / (140 * s) + 0.5))));
    const auto cells = view->cells();
    ASSERT_EQ(cells.size(), lib->oggetti.size());
    const double gap = view->oggettiCont().horizontalGap();
    // Each cell gives up one gap from its share of the width, so a full row with its inner gaps
    // ends one gap short of w.
    EXPECT_DOUBLE_EQ(cells[0]->layoutWidth(), w / colonne - gap);
    EXPECT_DOUBLE_EQ(cells[0]->layoutHeight(), cells[0]->layoutWidth());
    EXPECT_EQ(view->oggettiCont().columnCount(), colonne);
    // Rows first: the last of the first row ends inside the width, the next
    // cell starts the second row.
    const auto& last = cells[colonne - 1];
    EXPECT_LE(last->x() + last->layoutWidth(), w + 1e-6);
    EXPECT_DOUBLE_EQ(cells[colonne]->x(), 0);
    EXPECT_GT(cells[colonne]->y(), cells[0]->y());
    for (std::size_t i = 0; i < cells.size(); ++i) EXPECT_EQ(cells[i]->infoOggetto(), lib->oggetti[i]);
    // Read before loaded runs any frames, since the indicator goes when loading ends.
    EXPECT_TRUE(view->busyIndicator().visible());
    ASSERT_TRUE(loaded(view));
    EXPECT_FALSE(view->busyIndicator().visible());
}

TEST_F(ObjectSelectorViewTest, ATapChoosesAtOnceEvenWhileThumbnailsAreLoading)
{
    fillObjects();
    auto* view = openPicker();
    // If loading had already ended here, the tap below would prove nothing about choosing early,
    // so the test stops.
    ASSERT_FALSE(view->LoadComplete());
    const auto cells = view->cells();
    click(*cells[7]);
    EXPECT_TRUE(cells[7]->Selezionato());
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoOggetto>(QStringLiteral("infoOggetto")), lib->oggetti[7]);
    EXPECT_EQ(r->size(), 1);
}

TEST_F(ObjectSelectorViewTest, AThumbnailThatFailsStillChoosesItsObject)
{
    fillObjects();
    // Changed before the picker opens, so the first cell tries a path with no file behind it.
    lib->oggetti[0]->fileMiniatura = QStringLiteral("assets/objects/animals/no_such_icon.png");
    auto* view = openPicker();
    // A failed load counts as ended, so one bad thumbnail does not hold up completion.
    ASSERT_TRUE(loaded(view));
    EXPECT_EQ(view->cells()[0]->thumbnail(), Components::IconCell::Thumbnail::Failed);
    click(*view->cells()[0]);
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoOggetto>(QStringLiteral("infoOggetto")), lib->oggetti[0]);
}

TEST_F(ObjectSelectorViewTest, AnEmptyCatalogueLeavesOnlyCloseAndTheBackKey)
{
    auto* view = openPicker();
    EXPECT_TRUE(view->cells().empty());
    rt().advanceFrames(1);
    EXPECT_TRUE(view->LoadComplete());
    EXPECT_FALSE(view->busyIndicator().visible());
    click(*view->btClose());
    // An empty result means the home screen came back with no data; returned also checks that home
    // is on top.
    EXPECT_FALSE(returned());

    openPicker();
    EXPECT_TRUE(injector->backKey());
    EXPECT_FALSE(returned());
}

TEST_F(ObjectSelectorViewTest, TheScrollPositionComesBackAtTheFirstLoadStepAndCachedCellsLoadNothing)
{
    fillObjects();
    auto* view = openPicker();
    ASSERT_TRUE(loaded(view));
    view->scrollerBox().setScrollPosition(500);
    click(*view->btClose());
    settle();
    EXPECT_DOUBLE_EQ(ObjectSelectorView::oldScrollPosition, 500);
    EXPECT_EQ(Components::IconObject::cacheIcone().size(), lib->oggetti.size());

    // The pointer is taken again because the earlier screen has been popped and this opening makes
    // its own.
    view = openPicker();
    EXPECT_EQ(view->grid().queuedCount(), 0) << "every cell came from the cache with its picture";
    rt().advanceFrames(1);
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 500);
    EXPECT_TRUE(view->LoadComplete());
    // Restoring uses up the saved value, so it is not applied a second time.
    EXPECT_DOUBLE_EQ(ObjectSelectorView::oldScrollPosition, 0);
}
