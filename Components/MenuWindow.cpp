/*
 * Drives the bottom menus through opening, rising and hiding, and holds the shared menus and the
 * count of open ones. Show() queues prepare(), which sizes the menu and hands PrepareData() a
 * callback that leads to raise(); HideMenu() queues hideMenuComplete(). Each stage has its own
 * lifetime token, so expiring a token cancels the steps still waiting. Menus must be owned by a
 * shared_ptr, since Show() and the queued steps take shared or weak references to them.
 */
#include "Components/MenuWindow.h"

#include "Code/Core.h"
#include "Components/EditorScreen.h"
#include "Components/InterfaceStateSource.h"
#include "Components/MenuMain.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <array>

namespace Components {

namespace {
const QString kGroup = QStringLiteral("MenuWindow");
// A menu counts once while visibile_ or hidingPending_ is set, so the number falls when a hide
// completes, not when it starts.
int openMenus = 0;

struct Singletons {
    std::shared_ptr<MenuMain> main;
    // Both arrays are indexed by the value of MenuWindow::Singleton, 0 to 2; a new enumerator
    // needs a larger size here.
    std::array<MenuWindow::MenuFactory, 3> factories;
    std::array<std::shared_ptr<MenuWindow>, 3> menus;
};
Singletons& singletons()
{
    static Singletons s;
    return s;
}
}  // namespace

MenuWindow::MenuWindow(bool isMenuMain) : isMenuMain_(isMenuMain) { InterfaceStateSource::ensureInstalled(); }

MenuWindow::~MenuWindow()
{
    // A menu that goes while counted open is no longer open: the count must
    // not stay up for good and keep the scene's gestures off.
    if ((visibile_ || hidingPending_) && openMenus > 0) --openMenus;
}

int MenuWindow::menuVisibili() { return openMenus; }

MenuMain* MenuWindow::menuMain()
{
    Singletons& s = singletons();
    if (!s.main) {
        const auto screen = EditorScreen::instance();
        if (!screen) {
            QN::QNLog::Log(QStringLiteral("The main menu needs the editor screen"), QN::QNLog::ERRORE, kGroup);
            // The failure is not remembered, so a later call makes the menu once the screen
            // exists.
            return nullptr;
        }
        s.main = std::make_shared<MenuMain>();
        screen->menuContainer()->addChild(s.main);
    }
    return s.main.get();
}

MenuMain* MenuWindow::madeMenuMain() { return singletons().main.get(); }

MenuWindow* MenuWindow::singleton(Singleton which)
{
    Singletons& s = singletons();
    const auto i = static_cast<std::size_t>(which);
    // Without a factory the slot stays null and is tried again at the next call.
    if (!s.menus[i] && s.factories[i]) s.menus[i] = s.factories[i]();
    return s.menus[i].get();
}

void MenuWindow::setMenuFactory(Singleton which, MenuFactory factory)
{
    InterfaceStateSource::ensureInstalled();
    Singletons& s = singletons();
    const auto i = static_cast<std::size_t>(which);
    s.factories[i] = std::move(factory);
    s.menus[i].reset();
}

void MenuWindow::releaseMenus()
{
    Singletons& s = singletons();
    s.main.reset();
    for (auto& m : s.menus) m.reset();
    for (auto& f : s.factories) f = {};
}

// For example, a first Show() takes the count from 0 to 1, HideMenu() leaves it at 1, and a Show()
// before the next frame cancels the hide and keeps it at 1.
void MenuWindow::Show()
{
    if (visibile_) return;
    visibile_ = true;
    if (hidingPending_) {
        // Still counted open: the hiding is called off.
        hiding_.expire();
        hidingPending_ = false;
    } else {
        ++openMenus;
        Code::Core::InvalidaInterfaccia();
    }
    setVisible(false);
    if (!isMenuMain_)
        if (const auto screen = EditorScreen::instance()) screen->view().addChild(shared_from_this());
    // Drops steps left from an earlier opening, so only the one queued below can prepare the menu.
    opening_.expire();
    platform::Runtime::instance().callLater([this] { prepare(); }, opening_.weak());
}

void MenuWindow::prepare()
{
    // Must come first: the centring below and the height used in raise() both read MenuSize.
    SetSize();
    setX((Code::Core::ScreenWidth() - MenuSize.width()) / 2);
    setY(Code::Core::ScreenHeight());
    // `done` may come back at any time; it raises only this opening.
    std::weak_ptr<const void> opening = opening_.weak();
    // The callback holds weak references, so a preparation that finishes late neither keeps the
    // menu alive nor raises it after HideMenu() has expired the opening.
    std::weak_ptr<platform::DisplayObject> self = weak_from_this();
    PrepareData([self, opening] {
        const auto menu = std::static_pointer_cast<MenuWindow>(self.lock());
        if (menu && !opening.expired()) menu->raise();
    });
}

void MenuWindow::PrepareData(std::function<void()> done)
{
    platform::Runtime::instance().callLater(std::move(done));
}

void MenuWindow::raise()
{
    if (!visibile_) return;
    setY(Code::Core::ScreenHeight() - MenuSize.height() - bordi);
    setVisible(true);
    // Ends the previous listener first, so a `done` called twice leaves one press listener, not
    // two.
    presses_.expire();
    if (platform::EventDispatcher* stage = Code::Core::stage())
        stage->addEventListener(
            platform::PointerEvent::MOUSE_DOWN,
            [this](platform::Event& e) { stageMouseDown(static_cast<platform::PointerEvent&>(e)); }, 0,
            presses_.weak());
}

void MenuWindow::HideMenu()
{
    if (!visibile_) return;
    visibile_ = false;
    opening_.expire();
    presses_.expire();
    setY(Code::Core::ScreenHeight());
    hidingPending_ = true;
    platform::Runtime::instance().callLater(
        [this] {
            // Cleared before the count drops; otherwise the destructor could count the same menu
            // off again.
            hidingPending_ = false;
            // Keep this menu alive while it leaves its parent.
            const auto self = weak_from_this().lock();
            hideMenuComplete();
        },
        hiding_.weak());
}

void MenuWindow::hideMenuComplete()
{
    if (!isMenuMain_ && parent()) parent()->removeChild(this);
    if (openMenus == 0) {
        QN::QNLog::Log(QStringLiteral("MenuWindow: a menu finished hiding while none was counted open"),
                       QN::QNLog::ERRORE, kGroup);
        return;
    }
    --openMenus;
    Code::Core::InvalidaInterfaccia();
}

void MenuWindow::SetSize()
{
    const platform::DisplayObject* panel = flashControl ? flashControl.get() : this;
    // Measured in the panel's own coordinates, so the scale set at an earlier opening does not
    // build up.
    const QRectF r = panel->getBounds(panel);
    fitTo(r.width(), r.height());
}

// On an 800 by 600 screen with bordi 10, 580 units are free; a 400 by 290 panel gets min(1.45, 2)
// = 1.45 and MenuSize 580 by 420.5, so it stands at x 110 and rises to y 169.5. An empty panel
// leaves scale and MenuSize as they were, which also avoids dividing by zero.
void MenuWindow::fitTo(double w, double h)
{
    if (w <= 0 || h <= 0) return;
    const double m = std::min(Code::Core::ScreenWidth(), Code::Core::ScreenHeight());
    const double s = std::min((m - 2 * bordi) / w, (m - 2 * bordi) / h);
    setScale(s);
    MenuSize = QSizeF(w * s, h * s);
}

void MenuWindow::stageMouseDown(platform::PointerEvent& press)
{
    if (IsPointOut(press.stageX(), press.stageY())) HideMenu();
}

bool MenuWindow::IsPointOut(double x, double y) const
{
    const platform::DisplayObject* panel = flashControl ? flashControl.get() : this;
    const QPointF origin = localToGlobal(QPointF(0, 0));
    const QSizeF size = panel->getBounds(root()).size();
    const QRectF area(origin, size);
    // The left and top edges belong to the menu, the right and bottom ones do not: with left 110
    // and width 580, x 110 is inside and x 690 is outside.
    return !(x >= area.left() && x < area.right() && y >= area.top() && y < area.bottom());
}

}  // namespace Components
