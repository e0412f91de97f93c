#pragma once
// Base of the bottom menus: panels that rise from the bottom edge of the
// editor screen. It opens and closes a menu, sizes and places it, closes it
// on a press outside, and counts the open menus; every change of the count
// calls Core::InvalidaInterfaccia(), so the editor screen refreshes its bar.
//
// - Show(): counted open at once and not drawn; a menu other than the main
//   menu is added on top of the editor screen. On the next frame SetSize(),
//   centred, parked below the bottom edge, then PrepareData(done); `done`
//   raises it (the base defers it one more frame): so a menu is drawn,
//   raised and fully prepared, two frames after Show, and from then on hears
//   every press on the stage (stageMouseDown).
// - HideMenu(): closed and lowered below the bottom edge at once; on the next
//   frame hideMenuComplete() takes a menu other than the main menu off the
//   editor screen and counts it off.
// - Shown again before a hiding completed, the hiding is called off and the
//   menu, still counted open, rises again; a hiding before the rise calls
//   the rise off. So the count never drifts and a menu never ends up open
//   but off the screen.
//
// The scene asks about the menus through Code::InterfaceState: it ignores
// move and zoom gestures while a menu is open (except in background edit
// mode) and asks the background-position menu `Visibile` and `IsPointOut`.
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"

#include <QSizeF>
#include <functional>
#include <memory>

namespace platform {
class PointerEvent;
}

namespace Components {

class MenuMain;

class MenuWindow : public platform::DisplayContainer {
public:
    using MenuFactory = std::function<std::shared_ptr<MenuWindow>()>;
    // The singletons that their own classes make (registered by factory).
    enum class Singleton { NewPhoto, ShareScena, EditBackground };

    ~MenuWindow() override;

    static int menuVisibili();

    // The main menu, made at first use into the editor screen's
    // menuContainer; null (logged) while there is no editor screen.
    static MenuMain* menuMain();
    // The main menu if it was made, without making it.
    static MenuMain* madeMenuMain();
    // The photo-source, share and background-position menus, each made by
    // its factory at first use; null while none is registered.
    static MenuWindow* menuNewPhoto() { return singleton(Singleton::NewPhoto); }
    static MenuWindow* menuShareScena() { return singleton(Singleton::ShareScena); }
    static MenuWindow* menuEditBackground() { return singleton(Singleton::EditBackground); }
    static MenuWindow* singleton(Singleton which);
    // Replaces the factory and forgets a menu made by the previous one.
    static void setMenuFactory(Singleton which, MenuFactory factory);
    // The end of a run: every singleton and factory forgotten.
    static void releaseMenus();

    // True from Show() until HideMenu().
    bool Visibile() const { return visibile_; }
    void Show();
    void HideMenu();
    // Whether the stage point (real pixels) lies outside the rectangle at the
    // menu's stage origin with the size of its panel's bounds on the stage.
    bool IsPointOut(double x, double y) const;

    bool isMenuMain() const { return isMenuMain_; }
    double bordi = 10;  // units between the menu and the screen's edges
    QSizeF MenuSize;    // the panel's size after scaling

protected:
    explicit MenuWindow(bool isMenuMain = false);

    // The menu's drawn panel; the subclass makes it and adds it as a child.
    platform::DisplayObjectPtr flashControl;

    // The menu's own preparation at each opening; then `done` on a later
    // frame (the base only defers it).
    virtual void PrepareData(std::function<void()> done);
    // Scales the menu so the panel's longer side is the shorter screen side
    // less twice the margin.
    virtual void SetSize();
    // Every press on the stage while the menu is raised; the base closes the
    // menu on a press outside it (the press still goes on to what lies under).
    virtual void stageMouseDown(platform::PointerEvent& press);
    // The hiding completes: off the editor screen (not the main menu), then
    // counted off.
    virtual void hideMenuComplete();

    // The scale that fits a panel of w x h to the screen.
    void fitTo(double w, double h);

private:
    void prepare();
    void raise();

    bool isMenuMain_;
    bool visibile_ = false;
    bool hidingPending_ = false;
    platform::Lifetime opening_;  // the steps of one Show
    platform::Lifetime hiding_;   // the completion of one HideMenu
    platform::Lifetime presses_;  // the stage-press listener while raised
};

}  // namespace Components
