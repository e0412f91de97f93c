// Touches on the scene: which item a press picks, dragging the selection,
// and the touches the scene must leave alone (menus, balloon tails).
#include "ScenaInputTestEnv.h"
#include "harness/GlobalStateReset.h"

namespace {

class ScenaInputTouchTest : public ScenaInputTestEnv {
protected:
    void SetUp() override
    {
        ScenaInputTestEnv::SetUp();
        start();
    }
};

// An item whose drawn shape is a fully transparent ellipse (its hit area)
// with a small visible dot in the middle.
class EllipseItem : public RectItem {
public:
    EllipseItem() : RectItem(0x0000FF, QRectF(45, 45, 10, 10))
    {
        graphics().beginFill(0xFFFFFF, 0.0);
        graphics().drawEllipse(0, 0, 100, 100);
        graphics().endFill();
    }
};

}  // namespace

TEST_F(ScenaInputTouchTest, APressPicksTheTopmostItemUnderIt)
{
    auto bottom = addSquare({100, 100}, 100);
    auto top = addSquare({150, 150}, 100);
    injector->press({175, 175});  // on both
    EXPECT_EQ(scena->selezione(), top);
    injector->release({175, 175});
    // The bottom item now shows only through the lower layer, hidden in the
    // container, and is still picked where the top one does not cover it.
    ASSERT_FALSE(bottom->visible());
    injector->press({110, 110});
    EXPECT_EQ(scena->selezione(), bottom);
    injector->release({110, 110});
}

TEST_F(ScenaInputTouchTest, ATouchOnTheTransparentHitAreaOfAnItemSelectsIt)
{
    auto item = std::make_shared<EllipseItem>();
    item->setPosition(100, 100);
    scena->container()->addChild(item);
    injector->press({120, 150});  // inside the ellipse, far from the dot
    EXPECT_EQ(scena->selezione(), item);
    injector->release({120, 150});
    // Outside the ellipse but inside its bounding box: not the item.
    injector->tap({103, 103});
    EXPECT_EQ(scena->selezione(), nullptr);
}

TEST_F(ScenaInputTouchTest, OneFingerDragsTheItemItPressesAndMarksTheSceneModified)
{
    auto item = addSquare({100, 100});
    const int refreshes = scena->layerRefreshCount();
    dragBy({120, 120}, {80, -60});  // far enough not to count as a tap
    EXPECT_EQ(scena->selezione(), item);
    EXPECT_EQ(pos(*item), QPointF(180, 40));
    EXPECT_TRUE(scena->Modificato);
    EXPECT_FALSE(scena->IsOggettoInTrasinamento());        // released
    EXPECT_EQ(scena->layerRefreshCount(), refreshes + 1);  // the selection only, never the drag
}

TEST_F(ScenaInputTouchTest, WithTheSceneZoomedTheItemFollowsTheFingerOnScreen)
{
    auto item = addSquare({100, 100});
    scena->setScale(2);
    scena->setPosition(-100, -100);
    // Item at (100, 100) shows at (100, 100) on screen; drag it 80 pixels right.
    dragBy({110, 110}, {80, 40});
    EXPECT_EQ(scena->selezione(), item);
    EXPECT_EQ(pos(*item), QPointF(140, 120));
    EXPECT_DOUBLE_EQ(scena->scaleX(), 2);  // one finger on an item never pans
    EXPECT_EQ(pos(*scena), QPointF(-100, -100));
}

TEST_F(ScenaInputTouchTest, AtHalfTheScaleFactorPressesAndDragsAreInUnits)
{
    // Density 480: factor 0.5, the 400 x 600 pixel stage is 200 x 300 units.
    scena.reset();
    view.reset();
    core.reset();
    harness::resetCoreRunState();
    start(480);
    auto item = addSquare({50, 50}, 20);
    dragBy({55, 55}, {60, 10});
    EXPECT_EQ(scena->selezione(), item);
    EXPECT_EQ(pos(*item), QPointF(110, 60));
}

TEST_F(ScenaInputTouchTest, WhileABottomMenuIsOpenNoMoveReachesTheScene)
{
    auto item = addSquare({100, 100});
    auto menu = std::make_shared<TestMenu>(QRectF(0, 500, 400, 100));
    view->addChild(menu);
    menu->Show();
    ASSERT_EQ(Components::MenuWindow::menuVisibili(), 1);

    dragBy({120, 120}, {50, 50});
    EXPECT_EQ(scena->selezione(), item);  // the press still selects
    EXPECT_EQ(pos(*item), QPointF(100, 100));

    menu->HideMenu();
    rt().advanceFrames(1);
    ASSERT_EQ(Components::MenuWindow::menuVisibili(), 0);
    dragBy({120, 120}, {50, 50});
    EXPECT_EQ(pos(*item), QPointF(150, 150));
}

TEST_F(ScenaInputTouchTest, ATouchThatBeginsOnAMenuNeverSelectsOrDragsAnItem)
{
    auto item = addSquare({100, 100});
    // A panel above the scene, over the item, that is no bottom menu.
    auto panel = std::make_shared<RectItem>(0x00FF00, QRectF(0, 0, 400, 200));
    view->addChild(panel);
    dragBy({120, 120}, {50, 50});
    injector->tap({120, 120});
    EXPECT_EQ(scena->selezione(), nullptr);
    EXPECT_EQ(pos(*item), QPointF(100, 100));
}

TEST_F(ScenaInputTouchTest, APressOnTheTailOfAnUnselectedBalloonSelectsItAndDragsTheTailNotTheBalloon)
{
    auto balloon = std::make_shared<TailBalloon>(0xFFFFFF, QRectF(0, 0, 100, 60), QRectF(80, 60, 20, 20));
    balloon->graphics().beginFill(0x000000);
    balloon->graphics().drawRect(80, 60, 20, 20);
    balloon->graphics().endFill();
    balloon->setPosition(100, 100);
    scena->container()->addChild(balloon);

    dragBy({190, 170}, {60, 60});  // on the handle
    EXPECT_EQ(scena->selezione(), balloon);
    EXPECT_EQ(balloon->tailDrags, 1);
    EXPECT_EQ(pos(*balloon), QPointF(100, 100));

    // Once selected, the handle takes its own presses: the scene starts nothing.
    dragBy({190, 170}, {60, 60});
    EXPECT_EQ(balloon->tailDrags, 1);
    EXPECT_EQ(pos(*balloon), QPointF(100, 100));

    // Its body drags the whole balloon.
    dragBy({120, 120}, {60, 0});
    EXPECT_EQ(pos(*balloon), QPointF(160, 100));
}

TEST_F(ScenaInputTouchTest, InItemEditModeOneFingerNeitherSelectsNorDragsAnotherItem)
{
    auto edited = addSquare<FakePuppet>({50, 50});
    auto other = addSquare({250, 50});
    scena->setSelezione(edited);
    scena->EditObjectStart();
    dragBy({270, 70}, {30, 30});
    EXPECT_EQ(scena->selezione(), edited);
    EXPECT_EQ(pos(*other), QPointF(250, 50));
    EXPECT_EQ(pos(*edited), QPointF(50, 50));
}

struct InsideCase {
    int depth;  // levels below the scene
    bool inside;
};

TEST_F(ScenaInputTouchTest, InObjectChildLooksSevenLevelsUp)
{
    EXPECT_TRUE(scena->InObjectChild(scena.get()));
    EXPECT_FALSE(scena->InObjectChild(nullptr));
    EXPECT_FALSE(scena->InObjectChild(view.get()));
    const InsideCase cases[] = {{1, true}, {7, true}, {8, false}};
    for (const InsideCase& c : cases) {
        SCOPED_TRACE(c.depth);
        platform::DisplayContainerPtr parent = scena->container();  // level 1
        platform::DisplayContainerPtr node = parent;
        for (int level = 2; level <= c.depth; ++level) {
            node = platform::DisplayContainer::create();
            parent->addChild(node);
            parent = node;
        }
        EXPECT_EQ(scena->InObjectChild(node.get()), c.inside);
        scena->container()->removeChildren();
    }
}
