// The base of the bottom menus: Show raises a menu two frames later, fully
// prepared; HideMenu lowers it at once and counts it off a frame later; the
// count never drifts; presses outside close it; the base sizes a menu to the
// shorter screen side.
#include "MenuWindowTestEnv.h"

namespace {

class MenuWindowTest : public MenuWindowTestEnv {
protected:
    void SetUp() override
    {
        MenuWindowTestEnv::SetUp();
        start();
        Code::Core::instance()->addEventListener(Code::VLEvent::AGGIORNA_INTERFACCIA,
                                                 [this](platform::Event&) { ++refreshes; });
    }
    std::shared_ptr<PlainMenu> menu = std::make_shared<PlainMenu>();
    int refreshes = 0;
};

}  // namespace

TEST_F(MenuWindowTest, ShowCountsAtOnceAndRaisesTheMenuTwoFramesLater)
{
    menu->Show();
    EXPECT_TRUE(menu->Visibile());
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 1);
    EXPECT_EQ(refreshes, 1);
    EXPECT_EQ(menu->parent(), screen.get());  // on top of the editor screen
    EXPECT_FALSE(menu->visible());

    rt().advanceFrames(1);  // sized, parked, preparing
    EXPECT_FALSE(menu->visible());
    EXPECT_EQ(menu->y(), 1024);
    rt().advanceFrames(1);  // raised
    EXPECT_TRUE(menu->visible());
    // The panel's longer side becomes the shorter screen side less 20.
    EXPECT_DOUBLE_EQ(menu->scaleX(), 748.0 / 400);
    EXPECT_DOUBLE_EQ(menu->MenuSize.width(), 748);
    EXPECT_DOUBLE_EQ(menu->x(), 10);
    EXPECT_DOUBLE_EQ(menu->y(), raisedY(*menu));

    // A second Show changes nothing.
    menu->Show();
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 1);
}

TEST_F(MenuWindowTest, HideLowersAtOnceAndCountsOffOneFrameLater)
{
    menu->Show();
    rt().advanceFrames(2);
    refreshes = 0;
    menu->HideMenu();
    EXPECT_FALSE(menu->Visibile());
    EXPECT_EQ(menu->y(), 1024);
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 1);
    EXPECT_EQ(menu->parent(), screen.get());
    rt().advanceFrames(1);
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(menu->hidings, 1);
    EXPECT_EQ(refreshes, 1);
    menu->HideMenu();
    rt().advanceFrames(2);
    EXPECT_EQ(menu->hidings, 1);
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
}

TEST_F(MenuWindowTest, QuickShowsAndHidesNeverLeaveTheCountOrTheMenuWrong)
{
    // Hidden before it rose: it never rises.
    menu->Show();
    rt().advanceFrames(1);
    menu->HideMenu();
    rt().advanceFrames(3);
    EXPECT_FALSE(menu->visible() && menu->parent());
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);

    // Shown again before its hiding completed: still counted once, and it
    // rises on the editor screen instead of leaving it.
    menu->hidings = 0;
    menu->Show();
    rt().advanceFrames(2);
    menu->HideMenu();
    menu->Show();
    rt().advanceFrames(2);
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 1);
    EXPECT_EQ(menu->parent(), screen.get());
    EXPECT_TRUE(menu->visible());
    EXPECT_DOUBLE_EQ(menu->y(), raisedY(*menu));
    EXPECT_EQ(menu->hidings, 0);

    screen->removeChild(menu.get());
    menu.reset();  // a menu destroyed while open is no longer counted
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
}

TEST_F(MenuWindowTest, APressOutsideTheRaisedMenuClosesItAndStillReachesWhatLiesUnder)
{
    int scenePresses = 0;
    scena->addEventListener(platform::PointerEvent::MOUSE_DOWN, [&](platform::Event&) { ++scenePresses; });
    menu->Show();
    mouse->tap({400, 300});  // before it rose: it does not hear presses yet
    EXPECT_TRUE(menu->Visibile());
    rt().advanceFrames(2);
    mouse->tap({400, raisedY(*menu) + 20});  // on the menu
    EXPECT_TRUE(menu->Visibile());
    mouse->tap({400, 300});
    EXPECT_FALSE(menu->Visibile());
    EXPECT_EQ(scenePresses, 2);

    // IsPointOut: the left and top edges are inside, the right and bottom out.
    menu->Show();
    rt().advanceFrames(2);
    const double top = raisedY(*menu);
    EXPECT_FALSE(menu->IsPointOut(10, top));
    EXPECT_TRUE(menu->IsPointOut(758, top + 10));
    EXPECT_TRUE(menu->IsPointOut(100, top + menu->MenuSize.height()));
    EXPECT_TRUE(menu->IsPointOut(9.9, top + 10));
}

TEST_F(MenuWindowTest, TheSingletonsAreMadeAtFirstUseAndTheMainMenuNeedsAnEditorScreen)
{
    int made = 0;
    Components::MenuWindow::setMenuFactory(Components::MenuWindow::Singleton::ShareScena, [&] {
        ++made;
        return std::make_shared<PlainMenu>();
    });
    EXPECT_EQ(Components::MenuWindow::menuNewPhoto(), nullptr);  // no factory
    Components::MenuWindow* share = Components::MenuWindow::menuShareScena();
    EXPECT_EQ(Components::MenuWindow::menuShareScena(), share);
    EXPECT_EQ(made, 1);

    Components::EditorScreen::setInstance(nullptr);
    EXPECT_EQ(Components::MenuWindow::menuMain(), nullptr);
    EXPECT_EQ(logCount(QStringLiteral("The main menu needs the editor screen")), 1);
    Components::EditorScreen::setInstance(screen);
    Components::MenuMain* main = Components::MenuWindow::menuMain();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isMenuMain());
    EXPECT_EQ(main->parent(), screen->menuContainer().get());
    EXPECT_EQ(Components::MenuWindow::menuMain(), main);
}
