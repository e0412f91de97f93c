#include "Components/MenuWindow.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"

namespace Components {

namespace {
int openMenus = 0;

struct EditBackgroundMenu {
    MenuWindow::MenuFactory factory;
    std::shared_ptr<MenuWindow> menu;
};
EditBackgroundMenu& editBackgroundMenu()
{
    static EditBackgroundMenu m;
    return m;
}
}  // namespace

MenuWindow::~MenuWindow()
{
    // A menu that goes while counted open is no longer open: the count must
    // not stay up for good and keep the scene's gestures off.
    if ((visibile_ || hidingPending_) && openMenus > 0) --openMenus;
}

int MenuWindow::menuVisibili() { return openMenus; }

MenuWindow* MenuWindow::menuEditBackground()
{
    EditBackgroundMenu& m = editBackgroundMenu();
    if (!m.menu && m.factory) m.menu = m.factory();
    return m.menu.get();
}

void MenuWindow::setMenuEditBackgroundFactory(MenuFactory factory)
{
    EditBackgroundMenu& m = editBackgroundMenu();
    m.factory = std::move(factory);
    m.menu.reset();
}

void MenuWindow::Show()
{
    if (visibile_) return;
    // Shown again before a hiding completed: that hiding is called off, and
    // the menu is still counted open.
    if (hidingPending_) {
        lifetime_.expire();
        hidingPending_ = false;
        visibile_ = true;
        return;
    }
    visibile_ = true;
    noteMenuShown();
}

void MenuWindow::HideMenu()
{
    if (!visibile_) return;
    visibile_ = false;
    hidingPending_ = true;
    platform::Runtime::instance().callLater(
        [this] {
            hidingPending_ = false;
            // Keep this menu alive while it leaves its parent.
            const auto self = weak_from_this().lock();
            if (parent()) parent()->removeChild(this);
            hidingCompleted();
            noteMenuHidden();
        },
        lifetime_.weak());
}

bool MenuWindow::IsPointOut(double x, double y) const
{
    const platform::DisplayObject* root = this->root();
    const QPointF origin = localToGlobal(QPointF(0, 0));
    const QSizeF size = pannello().getBounds(root).size();
    const QRectF area(origin, size);
    return !(x >= area.left() && x < area.right() && y >= area.top() && y < area.bottom());
}

void MenuWindow::noteMenuShown()
{
    ++openMenus;
    Code::Core::InvalidaInterfaccia();
}

void MenuWindow::noteMenuHidden()
{
    if (openMenus == 0) {
        QN::QNLog::Log(QStringLiteral("MenuWindow: a menu finished hiding while none was counted open"),
                       QN::QNLog::ERRORE, QStringLiteral("MenuWindow"));
        return;
    }
    --openMenus;
    Code::Core::InvalidaInterfaccia();
}

}  // namespace Components
