#pragma once
// Base of the bottom menus. The class-wide count of open menus: the scene
// ignores move and zoom gestures while it is above 0. The count goes up when
// a menu's Show starts and down when its hiding completes; every change
// calls Core::InvalidaInterfaccia().
//
// The scene also asks the background-position menu, while the background is
// being edited, whether it is shown and whether a touch lies outside it, and
// hides it on a double tap; `menuEditBackground` reaches that one menu.
#include "platform/Lifetime.h"
#include "platform/display/DisplayContainer.h"

#include <functional>
#include <memory>

namespace Components {

class MenuWindow : public platform::DisplayContainer {
public:
    using MenuFactory = std::function<std::shared_ptr<MenuWindow>()>;

    ~MenuWindow() override;

    static int menuVisibili();

    // The one background-position menu, made by its factory on first use;
    // null while the screens have given no factory.
    static MenuWindow* menuEditBackground();
    // Replaces the factory and forgets a menu made by the previous one.
    static void setMenuEditBackgroundFactory(MenuFactory factory);

    // True from Show() until HideMenu(), also while the menu moves.
    bool Visibile() const { return visibile_; }
    // Counts the menu open and marks it shown; nothing when already shown.
    void Show();
    // Nothing unless shown. Marks the menu hidden at once; on the next frame
    // the hiding completes: the menu leaves its parent, hidingCompleted()
    // runs and the open count drops.
    void HideMenu();
    // Whether the stage point (real pixels) lies outside the rectangle at the
    // menu's stage origin with the size of its drawn panel on the stage.
    bool IsPointOut(double x, double y) const;

protected:
    // A menu's Show starts / its hiding completes.
    static void noteMenuShown();
    static void noteMenuHidden();
    // The drawn panel whose size IsPointOut uses: the menu itself by default.
    virtual const platform::DisplayObject& pannello() const { return *this; }
    // Runs when the hiding completes, before the open count drops.
    virtual void hidingCompleted() {}

private:
    bool visibile_ = false;
    bool hidingPending_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace Components
