// The engine asks about the bottom menus, the message boxes and the editor
// screen through Code::InterfaceState. Whichever of them comes first into a
// run installs the answers, and from then on they tell what is shown.
#include "MenuWindowTestEnv.h"

#include "Code/InterfaceState.h"
#include "Components/InterfaceStateSource.h"
#include "Components/MessageBox.h"

#include <functional>

namespace {

using Code::InterfaceState;
using Components::MenuWindow;

class InterfaceStateSourceTest : public MenuWindowTestEnv {
protected:
    void SetUp() override
    {
        MenuWindowTestEnv::SetUp();
        start();
    }
    void TearDown() override
    {
        Components::InterfaceStateSource::ensureInstalled();
        MenuWindowTestEnv::TearDown();
    }
};

}  // namespace

TEST_F(InterfaceStateSourceTest, WhicheverPartComesFirstTheEngineHearsWhatItShows)
{
    struct Case {
        const char* first;
        // Brings the part into the run, shows it and checks the engine's answers.
        std::function<void()> showAndCheck;
    };
    const Case cases[] = {
        {"a bottom menu",
         [this] {
             auto menu = std::make_shared<PlainMenu>();
             EXPECT_TRUE(InterfaceState::isInstalled());
             menu->Show();
             EXPECT_EQ(InterfaceState::current().openBottomMenus(), 1);
             menu->HideMenu();
             rt().advanceFrames(1);
             EXPECT_EQ(InterfaceState::current().openBottomMenus(), 0);
         }},
        {"the background-position menu's maker",
         [this] {
             MenuWindow::setMenuFactory(MenuWindow::Singleton::EditBackground,
                                        [] { return std::make_shared<PlainMenu>(); });
             EXPECT_TRUE(InterfaceState::isInstalled());
             EXPECT_FALSE(InterfaceState::current().backgroundMenuOpen());
             MenuWindow::menuEditBackground()->Show();
             rt().advanceFrames(2);
             EXPECT_TRUE(InterfaceState::current().backgroundMenuOpen());
             // Raised at the bottom edge: the top-left corner is outside it, its middle inside.
             const QRectF panel = MenuWindow::menuEditBackground()->getBounds(stage.get());
             EXPECT_TRUE(InterfaceState::current().outsideBackgroundMenu(1, 1));
             EXPECT_FALSE(InterfaceState::current().outsideBackgroundMenu(panel.center().x(), panel.center().y()));
             InterfaceState::current().closeBackgroundMenu();
             EXPECT_FALSE(MenuWindow::menuEditBackground()->Visibile());
             rt().advanceFrames(1);
         }},
        {"a message box",
         [this] {
             auto box = Components::MessageBox::Show(*screen, QStringLiteral("Ciao"));
             EXPECT_TRUE(InterfaceState::isInstalled());
             rt().advanceFrames(1);
             EXPECT_EQ(InterfaceState::current().openMessageBoxes(), 1);
             box->Close();
             EXPECT_EQ(InterfaceState::current().openMessageBoxes(), 0);
         }},
        {"the editor screen",
         [this] {
             screen->setPosition(30, 40);
             Components::EditorScreen::setInstance(screen);
             EXPECT_TRUE(InterfaceState::isInstalled());
             EXPECT_EQ(InterfaceState::current().editorToStage(QPointF(5, 6)), std::optional(QPointF(35, 46)));
             Components::EditorScreen::setInstance(nullptr);
             EXPECT_EQ(InterfaceState::current().editorToStage(QPointF(5, 6)), std::nullopt);
             Components::EditorScreen::setInstance(screen);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        InterfaceState::install(nullptr);  // a run in which nothing has come yet
        c.showAndCheck();
    }
}
