// The utilities bound to scrollers, lists, trees, check boxes and drags,
// over the screen layer's own small widgets.
#include "QN/Util/UT.h"
#include "TestEnv.h"
#include "harness/InputInjector.h"
#include "platform/Tweener.h"
#include "platform/clips/Clip.h"
#include "platform/display/Shape.h"
#include "platform/input/Stage.h"
#include "platform/text/TextField.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Scroller.h"
#include "platform/widgets/TreeControl.h"

using platform::ListControl;
using platform::ListItemPtr;
using QN::UT;

namespace {
// A scroller 100 units tall over a 1000-unit column with a box every 100 units.
struct Column {
    std::shared_ptr<platform::Scroller> scroller = platform::Scroller::create();
    std::shared_ptr<platform::Group> content = platform::Group::create();
    std::vector<std::shared_ptr<platform::Shape>> boxes;
    Column()
    {
        scroller->setLayoutSize(200, 100);
        content->setLayoutSize(200, 1000);
        for (int i = 0; i < 10; ++i) {
            auto box = platform::Shape::create();
            box->graphics().beginFill(0x3366CC);
            // Boxes 0 to 8 are 40 units tall; the last is 100, exactly the height of the viewport,
            // and fills the column from 900 to its end at 1000.
            box->graphics().drawRect(0, 0, 50, i == 9 ? 100 : 40);
            box->graphics().endFill();
            box->setY(i * 100);
            content->addChild(box);
            boxes.push_back(box);
        }
        scroller->setContent(content);
    }
};

// Fruit and Veg add nothing to their common base. They exist so that a check by class can tell
// sibling types apart and still accept both as TextListItem.
struct Fruit : platform::TextListItem {
    using TextListItem::TextListItem;
};
struct Veg : platform::TextListItem {
    using TextListItem::TextListItem;
};

// Builds a single-column list of n Fruit rows. The expected numbers in the tests below rest on
// rows 40 units tall, so the default height of 100 shows two and a half rows.
std::shared_ptr<ListControl> listOf(int n, double width = 200, double height = 100)
{
    auto list = std::make_shared<ListControl>();
    std::vector<ListItemPtr> items;
    for (int i = 0; i < n; ++i) items.push_back(std::make_shared<Fruit>(QStringLiteral("item %1").arg(i)));
    list->setDataProvider(items);
    list->setLayoutSize(width, height);
    return list;
}
}  // namespace

class UTControlsTest : public FreshEnvTest {};

TEST_F(UTControlsTest, ScrollToControlScrollsTheLeastThatShowsTheControl)
{
    Column c;
    // Box 3 spans 300 to 340. It lies below the visible range 0 to 100, so the scroller moves down
    // just until 340 is the bottom edge.
    EXPECT_TRUE(UT::ScrollToControl(c.scroller.get(), c.boxes[3].get()));
    EXPECT_DOUBLE_EQ(c.scroller->scrollPosition(), 340 - 100) << "its bottom meets the viewport's bottom";
    EXPECT_FALSE(UT::ScrollToControl(c.scroller.get(), c.boxes[3].get())) << "already in view";
    // The view now covers 240 to 340 and box 1 starts at 100, above it. Scrolling up aligns the
    // top edges instead, which is again the shortest move.
    EXPECT_TRUE(UT::ScrollToControl(c.scroller.get(), c.boxes[1].get()));
    EXPECT_DOUBLE_EQ(c.scroller->scrollPosition(), 100) << "its top meets the viewport's top";
    EXPECT_TRUE(UT::ScrollToControl(c.scroller.get(), c.boxes[9].get()));
    EXPECT_DOUBLE_EQ(c.scroller->scrollPosition(), 900) << "a control as tall as the view, clamped at the end";

    // A control that is not inside the scroller's content must be refused without moving anything;
    // the position checked at the end is still the 900 set before.
    auto stranger = platform::Shape::create();
    EXPECT_FALSE(UT::ScrollToControl(c.scroller.get(), stranger.get()));
    EXPECT_FALSE(UT::ScrollToControl(nullptr, c.boxes[0].get()));
    EXPECT_FALSE(UT::ScrollToControl(c.scroller.get(), nullptr));
    EXPECT_DOUBLE_EQ(c.scroller->scrollPosition(), 900);
}

TEST_F(UTControlsTest, ScrollToControlWithATweenMovesOverItsDuration)
{
    Column c;
    // The result is true as soon as the tween is started, although the position has not changed
    // yet. Box 5 spans 500 to 540, so the goal is 540 - 100 = 440.
    EXPECT_TRUE(UT::ScrollToControl(c.scroller.get(), c.boxes[5].get(), true));
    EXPECT_DOUBLE_EQ(c.scroller->scrollPosition(), 0) << "not at once";
    rt().advanceTime(100);
    EXPECT_GT(c.scroller->scrollPosition(), 0);
    EXPECT_LT(c.scroller->scrollPosition(), 440);
    // 250 ms have passed in total. The exact comparison requires the tween to be over by then, not
    // merely close to its goal.
    rt().advanceTime(150);
    EXPECT_DOUBLE_EQ(c.scroller->scrollPosition(), 440);
}

TEST_F(UTControlsTest, SetControlEnabledFadesOnlyControlsThatChangeState)
{
    auto group = platform::Group::create();
    auto clip = platform::Clip::create();
    auto plain = platform::DisplayContainer::create();
    // One call takes a mixed list: the group is switched through enabled, the clip through
    // mouseEnabled, and the null entry is skipped.
    UT::SetControlEnabled({group.get(), clip.get(), plain.get(), nullptr}, false);
    EXPECT_FALSE(group->enabled());
    EXPECT_FALSE(clip->mouseEnabled());
    EXPECT_TRUE(plain->mouseEnabled()) << "neither a component nor a clip: left alone";
    EXPECT_DOUBLE_EQ(group->alpha(), 1);
    // At 200 ms the fade must be under way but unfinished; 300 ms later it must have reached the
    // default disabled alpha of 0.2.
    rt().advanceTime(200);
    EXPECT_GT(group->alpha(), 0.2);
    EXPECT_LT(group->alpha(), 1);
    rt().advanceTime(300);
    EXPECT_DOUBLE_EQ(group->alpha(), 0.2);
    EXPECT_DOUBLE_EQ(clip->alpha(), 0.2);

    // Asking for the state the control already has must not start a tween, or repeated calls would
    // keep restarting fades.
    UT::SetControlEnabled(group.get(), false);
    EXPECT_FALSE(platform::Tweener::isTweening(group.get())) << "already disabled: no fade";

    // The numbers are the disabled alpha, the enabled alpha, the duration and the delay. The fade
    // starts after 100 ms and ends at 500 ms, so 90 ms shows no change and 590 ms shows 0.9.
    UT::SetControlEnabled(group.get(), true, 0.2, 0.9, 400, 100);
    rt().advanceTime(90);
    EXPECT_DOUBLE_EQ(group->alpha(), 0.2) << "after its delay";
    rt().advanceTime(500);
    EXPECT_TRUE(group->enabled());
    EXPECT_DOUBLE_EQ(group->alpha(), 0.9);
}

TEST_F(UTControlsTest, GetListItemFromPointFindsTheDisplayedRowEdgesIncluded)
{
    auto stage = platform::Stage::create(400, 400);
    auto list = listOf(20);
    list->setPosition(10, 20);
    stage->addChild(list);
    const auto& items = list->dataProvider();
    // Points are in stage coordinates. With the list at (10, 20), y = 30 is 10 units into the list
    // and falls in row 0, which covers stage y 20 to 60.
    EXPECT_EQ(UT::GetListItemFromPoint(list.get(), 50, 30), items[0]);
    // y = 60 is the bottom edge of row 0 and also the top edge of row 1; the earlier row wins.
    EXPECT_EQ(UT::GetListItemFromPoint(list.get(), 50, 60), items[0]) << "a row's bottom edge is still that row";
    EXPECT_EQ(UT::GetListItemFromPoint(list.get(), 210, 70), items[1]) << "right edge";
    EXPECT_EQ(UT::GetListItemFromPoint(list.get(), 211, 70), nullptr);
    EXPECT_EQ(UT::GetListItemFromPoint(list.get(), 50, 300), nullptr) << "rows out of view have no renderer";
    // 400 / 40 puts row 10 at the top, so the point that gave item 0 before now gives item 10. The
    // lookup follows the scrolled rows, not fixed indices.
    list->setVerticalScrollPosition(400);
    EXPECT_EQ(UT::GetListItemFromPoint(list.get(), 50, 30), items[10]);
    EXPECT_EQ(UT::GetListItemFromPoint(nullptr, 50, 30), nullptr);

    auto grid = std::make_shared<platform::DataGrid>();
    // Only the visible columns count towards the row's width: 50 + 70 = 120, without the hidden
    // 500. That makes x = 120 the right edge, still included, and 150 a miss although the grid
    // itself is 300 wide.
    grid->columns = {
        {QStringLiteral("a"), 50, true}, {QStringLiteral("b"), 500, false}, {QStringLiteral("c"), 70, true}};
    grid->setDataProvider({std::make_shared<Fruit>(QStringLiteral("x"))});
    grid->setLayoutSize(300, 100);
    stage->addChild(grid);
    EXPECT_EQ(UT::GetListItemFromPoint(grid.get(), 120, 10), grid->dataProvider()[0]);
    EXPECT_EQ(UT::GetListItemFromPoint(grid.get(), 150, 10), nullptr) << "beyond the visible columns";
}

TEST_F(UTControlsTest, SaveAndRestoreListPositionCarryTheSelectionAndTheScroll)
{
    auto list = listOf(20);
    // An offset of 85 shows the content from 85 to 185. Rows 2 (80 to 120) and 4 (160 to 200) are
    // cut by the view's edges, and both count as visible.
    list->setVerticalScrollPosition(85);
    list->setSelectedIndex(3);
    const UT::ListPosition saved = UT::SaveListPosition(list.get());
    EXPECT_EQ(saved.firstVisible, 2);
    EXPECT_EQ(saved.lastVisible, 4);
    EXPECT_EQ(saved.selectedIndex, 3);
    EXPECT_EQ(saved.verticalScrollPos, 85);

    // The position is restored into a different list with its own item objects, so it has to work
    // by index. The selection 7, 8 is there to prove that restoring replaces it instead of adding
    // to it.
    auto again = listOf(20);
    again->allowMultipleSelection = true;
    again->setSelectedIndices({7, 8});
    UT::RestoreListPosition(again.get(), saved);
    EXPECT_EQ(again->selectedIndices(), std::vector<int>{3}) << "the saved item alone";
    EXPECT_DOUBLE_EQ(again->verticalScrollPosition(), 85);

    // Only the first visible row is filled in, without a scroll offset or a selection. Restoring
    // then has to bring row 10 into view and leave the list unselected.
    UT::ListPosition byRow;
    byRow.firstVisible = 10;
    auto third = listOf(20);
    UT::RestoreListPosition(third.get(), byRow);
    EXPECT_TRUE(third->isItemVisible(10));
    EXPECT_EQ(third->selectedIndex(), -1);
    // An absent position and a null list are both accepted; the calls only have to return without
    // throwing.
    UT::RestoreListPosition(third.get(), std::nullopt);
    UT::RestoreListPosition(nullptr, byRow);

    // The temporary list lives until the end of this full expression, so the raw pointer is valid
    // for the call. An empty list reports -1 for its rows and its selection.
    const UT::ListPosition empty = UT::SaveListPosition(listOf(0).get());
    EXPECT_EQ(empty.firstVisible, -1);
    EXPECT_EQ(empty.lastVisible, -1);
    EXPECT_EQ(empty.selectedIndex, -1);
}

TEST_F(UTControlsTest, ExpandTreeOpensAndClosesEveryBranchOfTheData)
{
    using platform::TreeNode;
    auto leaf = [](const char* t) { return std::make_shared<TreeNode>(QString::fromLatin1(t)); };
    auto deep = std::make_shared<TreeNode>(QStringLiteral("deep"), std::vector{leaf("d1"), leaf("d2")});
    auto a = std::make_shared<TreeNode>(QStringLiteral("a"), std::vector{leaf("a1"), deep});
    auto b = std::make_shared<TreeNode>(QStringLiteral("b"), std::vector{leaf("b1")});
    platform::TreeControl tree;
    tree.setLayoutSize(200, 400);
    // While the branches are closed, the data provider holds just the rows on show, here the two
    // roots.
    tree.setTreeData(std::vector{a, b});
    EXPECT_EQ(tree.dataProvider().size(), 2u);

    // Opening must reach deep, which is nested inside a, and not stop at the roots; only then do
    // all 7 nodes become rows.
    UT::ExpandTree(&tree);
    EXPECT_TRUE(tree.isItemOpen(deep.get()));
    EXPECT_EQ(tree.dataProvider().size(), 7u) << "a, a1, deep, d1, d2, b, b1";
    // deep is checked by itself because closing a would already hide it. Were it left open, the
    // row count would be 2 all the same.
    UT::ExpandTree(&tree, false);
    EXPECT_FALSE(tree.isItemOpen(a.get()));
    EXPECT_FALSE(tree.isItemOpen(deep.get()));
    EXPECT_EQ(tree.dataProvider().size(), 2u);

    // A tree that never got data and a null tree are both left alone.
    platform::TreeControl noData;
    UT::ExpandTree(&noData);
    UT::ExpandTree(nullptr);
    EXPECT_TRUE(noData.dataProvider().empty());
}

TEST_F(UTControlsTest, IsDragDataTypeWantsASelectionOfOnlyTheWantedClass)
{
    auto list = std::make_shared<ListControl>();
    list->allowMultipleSelection = true;
    list->setDataProvider({std::make_shared<Fruit>(QStringLiteral("apple")),
                           std::make_shared<Fruit>(QStringLiteral("pear")),
                           std::make_shared<Veg>(QStringLiteral("leek"))});
    // The event only refers to the list as its initiator. The selection is read at each check, so
    // this one event serves for every selection made below.
    const platform::DragEvent fromList(platform::DragEvent::DRAG_ENTER, list.get());
    EXPECT_FALSE(UT::IsDragDataType<Fruit>(fromList)) << "nothing selected";
    list->setSelectedIndices({0, 1});
    EXPECT_TRUE(UT::IsDragDataType<Fruit>(fromList));
    EXPECT_TRUE(UT::IsDragDataType<platform::TextListItem>(fromList)) << "a base class counts";
    EXPECT_FALSE(UT::IsDragDataType<Veg>(fromList));
    // Pear is a Fruit but leek is a Veg, so a single item of the wrong class is enough to refuse
    // the drag.
    list->setSelectedIndices({1, 2});
    EXPECT_FALSE(UT::IsDragDataType<Fruit>(fromList)) << "every selected item must be one";
    // Whatever the class asked for, a drag that starts from something other than a list, or has no
    // initiator, is refused.
    auto notAList = platform::Group::create();
    EXPECT_FALSE(UT::IsDragDataType<Fruit>(platform::DragEvent(platform::DragEvent::DRAG_DROP, notAList.get())));
    EXPECT_FALSE(UT::IsDragDataType<Fruit>(platform::DragEvent(platform::DragEvent::DRAG_DROP, nullptr)));
}

TEST_F(UTControlsTest, FissaDimensioniControlloTurnsPercentagesIntoThePresentSize)
{
    auto parent = platform::Group::create();
    auto child = platform::Group::create();
    parent->addChild(child);
    parent->setLayoutSize(400, 300);
    // The percentages refer to the parent: 50% of 400 is 200 and 100% of 300 is 300. These are the
    // sizes that must be frozen.
    child->setPercentSize(50, 100);
    EXPECT_DOUBLE_EQ(child->layoutWidth(), 200);
    EXPECT_DOUBLE_EQ(child->layoutHeight(), 300);
    // The utility receives nothing but the event, so it is dispatched from the child for the
    // control to be found through it.
    child->addEventListener(QStringLiteral("creationComplete"),
                            [](platform::Event& e) { UT::FissaDimensioniControllo(e); });
    platform::Event done(QStringLiteral("creationComplete"));
    child->dispatchEvent(done);
    // NaN stands for no percentage set. Both must be cleared, or the next layout of the parent
    // would size the child again.
    EXPECT_TRUE(std::isnan(child->percentWidth()));
    EXPECT_TRUE(std::isnan(child->percentHeight()));
    // With the percentages still in force this would make the child 400 by 600.
    parent->setLayoutSize(800, 600);
    EXPECT_DOUBLE_EQ(child->layoutWidth(), 200) << "fixed now";
    EXPECT_DOUBLE_EQ(child->layoutHeight(), 300);
}

TEST_F(UTControlsTest, CheckBoxFormLabelClickTurnsTheBoxOverOnlyFromItsText)
{
    auto stage = platform::Stage::create(400, 200);
    platform::InputInjector input(*stage, platform::InputInjector::Source::Mouse);
    auto form = platform::DisplayContainer::create();
    auto label = platform::TextField::create();
    label->setText(QStringLiteral("Remember me"));
    label->setWidth(200);
    label->setHeight(40);
    // The label covers x from 50 to 250 and the pad from 260 to 360, so a tap at 100 can only hit
    // the text and one at 300 only the pad.
    label->setX(50);
    auto pad = platform::Shape::create();
    pad->graphics().beginFill(0xEEEEEE);
    pad->graphics().drawRect(260, 0, 100, 40);
    pad->graphics().endFill();
    auto box = platform::CheckBox::create();
    form->addChild(pad);
    form->addChild(box);
    form->addChild(label);
    stage->addChild(form);
    int changes = 0;
    box->addEventListener(platform::CheckBox::CHANGE, [&](platform::Event&) { ++changes; });
    // One listener on the form receives the clicks of its children as they bubble up. The handler
    // therefore has to look at what was clicked, since a click on the pad arrives here too.
    form->addEventListener(platform::PointerEvent::CLICK, [](platform::Event& e) { UT::CheckBoxFormLabelClick(e); });

    input.tap({100, 20});  // the text
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(changes, 1);
    rt().advanceTime(1000);
    input.tap({300, 20});  // the pad: not a text field
    EXPECT_TRUE(box->selected());
    EXPECT_EQ(changes, 1);
    // The text can still be tapped while the box is disabled; neither the selection nor the count
    // of change events may move.
    box->setEnabled(false);
    rt().advanceTime(1000);
    input.tap({100, 20});
    EXPECT_TRUE(box->selected()) << "a disabled box stays as it is";
    EXPECT_EQ(changes, 1);
}
