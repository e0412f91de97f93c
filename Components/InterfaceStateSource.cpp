/*
 * Answers the engine's questions by asking the menus, the message boxes and the editor screen
 * afresh on every call, so no state is kept here to go stale. One shared object is installed on
 * demand, and answers already in place are left alone.
 */
#include "Components/InterfaceStateSource.h"

#include "Code/InterfaceState.h"
#include "Components/EditorScreen.h"
#include "Components/MenuWindow.h"
#include "Components/MessageBox.h"

namespace Components {

namespace {

class Answers final : public Code::InterfaceState {
public:
    int openBottomMenus() const override { return MenuWindow::menuVisibili(); }
    int openMessageBoxes() const override { return MessageBox::istanzeAttive(); }

    bool backgroundMenuOpen() override
    {
        const MenuWindow* menu = MenuWindow::menuEditBackground();
        return menu && menu->Visibile();
    }
    bool outsideBackgroundMenu(double x, double y) override
    {
        const MenuWindow* menu = MenuWindow::menuEditBackground();
        // Without a background menu this is false, not true: no point counts as outside a menu
        // that does not exist.
        return menu && menu->IsPointOut(x, y);
    }
    void closeBackgroundMenu() override
    {
        if (MenuWindow* menu = MenuWindow::menuEditBackground()) menu->HideMenu();
    }

    std::optional<QPointF> editorToStage(QPointF units) const override
    {
        if (const auto screen = EditorScreen::instance()) return screen->view().localToGlobal(units);
        return std::nullopt;
    }
};

}  // namespace

void InterfaceStateSource::ensureInstalled()
{
    if (!Code::InterfaceState::isInstalled()) Code::InterfaceState::install(std::make_shared<Answers>());
}

}  // namespace Components
