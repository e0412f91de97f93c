// Moves that do not drag an item: the scene zoom and pan, which always keep
// the screen covered, and the framing of the background in background edit
// mode through the background-position menu.
#include "ScenaInputTestEnv.h"

namespace {

class ScenaInputZoomTest : public ScenaInputTestEnv {
protected:
    void SetUp() override
    {
        ScenaInputTestEnv::SetUp();
        start();  // 400 x 600 units
    }
    static constexpr QPointF kCentre{200, 300};
};

}  // namespace

TEST_F(ScenaInputZoomTest, APinchZoomsTheSceneBetween1And2)
{
    injector->pinch(kCentre, 100, 400);
    EXPECT_DOUBLE_EQ(scena->scaleX(), 2);
    EXPECT_DOUBLE_EQ(scena->scaleY(), 2);
    EXPECT_TRUE(scena->IsScenaZoomed());
    rt().advanceTime(1000);
    injector->pinch(kCentre, 400, 50);
    EXPECT_DOUBLE_EQ(scena->scaleX(), 1);
    EXPECT_FALSE(scena->IsScenaZoomed());
    EXPECT_EQ(pos(*scena), QPointF(0, 0));
    EXPECT_FALSE(scena->Modificato);  // a view setting, never a change of the scene
}

TEST_F(ScenaInputZoomTest, APinchOverAnItemZoomsTheSceneNotTheItem)
{
    auto item = addSquare({100, 200}, 200);
    injector->pinch(kCentre, 100, 150);
    EXPECT_GT(scena->scaleX(), 1);
    EXPECT_DOUBLE_EQ(item->scaleX(), 1);
}

TEST_F(ScenaInputZoomTest, OneFingerPansOnlyAZoomedSceneAndNeverUncoversTheScreen)
{
    dragBy({100, 100}, {100, 100});
    EXPECT_EQ(pos(*scena), QPointF(0, 0));

    scena->setScale(2);
    scena->setPosition(-200, -300);
    dragBy({100, 100}, {60, 0});
    EXPECT_EQ(pos(*scena), QPointF(-170, -300));  // delta / the scale before the move, scale unchanged

    scena->setPosition(-10, -10);
    rt().advanceTime(1000);
    dragBy({100, 100}, {100, 100});  // past the top-left corner
    EXPECT_EQ(pos(*scena), QPointF(0, 0));
    scena->setPosition(-390, -590);
    rt().advanceTime(1000);
    dragBy({300, 500}, {-100, -100});  // past the bottom-right corner
    EXPECT_EQ(pos(*scena), QPointF(400 - 800, 600 - 1200));
    EXPECT_DOUBLE_EQ(scena->scaleX(), 2);
}

TEST_F(ScenaInputZoomTest, WhileABottomMenuIsOpenThePinchDoesNotReachTheScene)
{
    auto menu = std::make_shared<TestMenu>(QRectF(0, 500, 400, 100));
    view->addChild(menu);
    menu->Show();
    injector->pinch(kCentre, 100, 300);
    EXPECT_DOUBLE_EQ(scena->scaleX(), 1);
    menu->HideMenu();
    rt().advanceFrames(1);
}

class ScenaInputBackgroundTest : public ScenaInputZoomTest {
protected:
    void SetUp() override
    {
        ScenaInputZoomTest::SetUp();
        auto photo = std::make_shared<Code::InfoBackground>();
        photo->nome = QStringLiteral("back0000000000000001");
        photo->file = photo->nome + ".jpg";
        photo->custom = true;
        photo->SalvareImmagine = true;  // a fresh photo moves freely
        scena->SetBackground(photo, {}, platform::PixelBuffer::create(400, 600, false, 0xFF336699));
        item = addSquare({100, 100});
        menu = std::make_shared<TestMenu>(QRectF(0, 0, 400, 100));
        menu->setPosition(0, 500);
        menu->onHidden = [this] { scena->setEditBackground(false); };
        Components::MenuWindow::setMenuFactory(Components::MenuWindow::Singleton::EditBackground,
                                               [m = menu] { return m; });
        view->addChild(menu);
        menu->Show();
        scena->setEditBackground(true);
    }
    QPointF backgroundPos() const { return pos(*scena->background()); }
    std::shared_ptr<RectItem> item;
    std::shared_ptr<TestMenu> menu;
};

TEST_F(ScenaInputBackgroundTest, ATouchOutsideTheMenuFramesTheBackgroundAndNeverAnItem)
{
    const QPointF start = backgroundPos();
    dragBy({120, 120}, {60, 0});  // over the item: in this mode no item is hit
    EXPECT_EQ(backgroundPos(), start + QPointF(60, 0));
    EXPECT_EQ(scena->selezione(), nullptr);
    EXPECT_EQ(pos(*item), QPointF(100, 100));
    EXPECT_FALSE(scena->IsScenaZoomed());

    rt().advanceTime(1000);
    dragBy({100, 550}, {80, 0});  // begins on the menu
    EXPECT_EQ(backgroundPos(), start + QPointF(60, 0));
}

TEST_F(ScenaInputBackgroundTest, ADoubleTapHidesTheMenuWhichEndsBackgroundEditMode)
{
    tapTwice({200, 200}, {200, 200});
    EXPECT_FALSE(menu->Visibile());
    EXPECT_TRUE(scena->EditBackground());  // the hiding completes on the next frame
    rt().advanceFrames(1);
    EXPECT_FALSE(scena->EditBackground());
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
    EXPECT_EQ(menu->parent(), nullptr);
}
