// Groups, labels and the tile layout: the layout box, the enabled state
// (a disabled group takes no press), text boxes and rows-first tiles.
#include "TestEnv.h"
#include "platform/input/Stage.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TileLayout.h"

namespace {

class WidgetGroupTest : public FreshEnvTest {};

// A pressable square: a group with a filled rectangle.
std::shared_ptr<platform::Group> square(double side)
{
    // The filled rectangle is what gives the group an area to press; no layout size is set.
    auto g = platform::Group::create();
    g->graphics().beginFill(0x3366CC);
    g->graphics().drawRect(0, 0, side, side);
    g->graphics().endFill();
    return g;
}

}  // namespace

TEST_F(WidgetGroupTest, ADisabledGroupPassesItsPressesToItsParentAndEnablingGivesThemBack)
{
    auto stage = platform::Stage::create(400, 400);
    auto outer = square(400);
    auto inner = square(100);
    auto leaf = square(50);
    inner->addChild(leaf);
    outer->addChild(inner);
    stage->addChild(outer);
    // With mouseChildren off, a press on the leaf counts as a press on inner, which is why inner
    // is the expected target below.
    inner->setMouseChildren(false);  // the owner's own choice, kept across a disable

    // All three squares cover (10, 10), so the target depends only on the mouse settings and the
    // enabled state.
    EXPECT_EQ(stage->targetAt({10, 10}), inner);
    inner->setEnabled(false);
    EXPECT_FALSE(inner->enabled());
    EXPECT_EQ(stage->targetAt({10, 10}), outer);
    inner->setEnabled(true);
    EXPECT_EQ(stage->targetAt({10, 10}), inner);
    // Enabling has to bring back the value from before the disable. Simply setting it to true
    // would lose the owner's choice and make the leaf a target.
    EXPECT_FALSE(inner->mouseChildren());
}

TEST_F(WidgetGroupTest, TheLayoutSizeNeverScalesTheGroupAndReportsChangesOnce)
{
    // Counts the layout notices by overriding the hook that the group calls when its size changes.
    struct Probe : platform::Group {
        int changes = 0;
        void layoutChanged() override { ++changes; }
    };
    auto g = std::make_shared<Probe>();
    g->setLayoutSize(300, 200);
    g->setLayoutSize(300, 200);
    // The repeated 300 x 200 gives no notice. This call does, and its negative width becomes 0, so
    // the total is 2.
    g->setLayoutSize(-5, 10);
    EXPECT_EQ(g->changes, 2);
    EXPECT_EQ(g->layoutWidth(), 0);
    EXPECT_EQ(g->scaleX(), 1);
}

TEST_F(WidgetGroupTest, ALabelWithoutWidthTakesItsTextsWidthAndAWidthWrapsIt)
{
    auto label = platform::Label::create(QStringLiteral("ver. 1.0.5"));
    platform::TextFormat f;
    f.size = 20;
    label->setFormat(f);
    const double oneLine = label->field()->numLines();
    EXPECT_EQ(oneLine, 1);
    // A field narrower than its text would cut the text off or wrap it.
    EXPECT_GE(label->field()->fieldWidth(), label->textWidth());

    label->setText(QStringLiteral("a caption long enough to need more than one line"));
    label->setWordWrap(true);
    // A width of 120 is now fixed, so the field takes it exactly and the longer text has to break
    // into lines.
    label->setLayoutSize(120, 0);
    EXPECT_EQ(label->field()->fieldWidth(), 120);
    EXPECT_GT(label->field()->numLines(), 1);
    EXPECT_FALSE(label->mouseEnabled());
}

TEST_F(WidgetGroupTest, TilesGoRowsFirstWithTheirGapsAndTheGroupTakesTheRowsHeight)
{
    auto tiles = platform::TileLayout::create();
    tiles->setLayoutSize(330, 0);
    tiles->setTileSize(100, 80);
    tiles->setGaps(15, 5);
    for (int i = 0; i < 7; ++i) tiles->addChild(square(10));
    // Placed at once by an explicit call, with no wait for a frame. Seven tiles in three columns
    // make rows of 3, 3 and 1.
    tiles->layoutTiles();

    EXPECT_EQ(tiles->columnCount(), 3);  // 3 x 100 + 2 x 15 = 330
    const auto& k = tiles->children();
    // One step across is 100 + 15 = 115 and one step down is 80 + 5 = 85, so the tile at index 6,
    // in the third row, lies at 2 x 85 = 170.
    EXPECT_EQ(k[1]->x(), 115);
    EXPECT_EQ(k[3]->x(), 0);
    EXPECT_EQ(k[3]->y(), 85);
    EXPECT_EQ(k[6]->y(), 170);
    EXPECT_EQ(tiles->layoutHeight(), 3 * 80 + 2 * 5);

    // A narrow box still has one column; a requested count wins.
    tiles->setLayoutSize(20, 0);
    tiles->layoutTiles();
    // Not even one tile of 100 fits into 20, yet the count does not drop to 0.
    EXPECT_EQ(tiles->columnCount(), 1);
    tiles->setRequestedColumnCount(4);
    tiles->layoutTiles();
    // With four columns, index 5 is the second tile of the second row, at (115, 85), although the
    // box is only 20 wide.
    EXPECT_EQ(QPointF(k[5]->x(), k[5]->y()), QPointF(115, 85));
}

TEST_F(WidgetGroupTest, TilesArePlacedAgainOnTheNextFrameAfterAChildArrives)
{
    auto tiles = platform::TileLayout::create();
    tiles->setLayoutSize(220, 0);
    tiles->setTileSize(100, 100);
    tiles->setGaps(20, 20);
    // Laying out the empty group first means that the placement seen below comes from the
    // children's arrival.
    tiles->layoutTiles();
    tiles->addChild(square(10));
    auto second = square(10);
    tiles->addChild(second);
    // Adding a child does not place it at once; it stays at 0 until the next frame.
    EXPECT_EQ(second->x(), 0);
    rt().advanceFrames(1);
    // Two tiles and a gap fill the 220 exactly, so the second starts at 100 + 20 = 120. The height
    // of 100 shows that a single row adds no gap below it.
    EXPECT_EQ(second->x(), 120);
    EXPECT_EQ(tiles->layoutHeight(), 100);
}
