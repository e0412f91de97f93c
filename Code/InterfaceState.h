#pragma once
// What the engine asks of the interface drawn over the scene: the bottom
// menus, the message boxes and the editor screen, which live in the layer
// above (Components/). That layer installs its answers as soon as it has
// anything to show (Components/InterfaceStateSource.h); until then the
// answers are those of an interface with nothing open and no editor screen.
#include <QPointF>

#include <memory>
#include <optional>

namespace Code {

class InterfaceState {
public:
    virtual ~InterfaceState() = default;

    // The bottom menus counted open: while any is, the scene leaves move and
    // zoom gestures to it (except in background edit mode).
    virtual int openBottomMenus() const = 0;
    // The message boxes counted open: while any is, the gestures are dropped.
    virtual int openMessageBoxes() const = 0;

    // The background-position menu: whether it is open, whether a point lies
    // outside its panel (the menu's own IsPointOut), and closing it, which
    // ends background edit mode. Asking may make the menu at first use.
    virtual bool backgroundMenuOpen() = 0;
    virtual bool outsideBackgroundMenu(double x, double y) = 0;
    virtual void closeBackgroundMenu() = 0;

    // A point in the live editor screen's units as a stage point in real
    // pixels; none while no editor screen is live.
    virtual std::optional<QPointF> editorToStage(QPointF units) const = 0;

    // The installed answers, or those of an empty interface.
    static InterfaceState& current();
    // Replaces the answers (null: back to the empty interface).
    static void install(std::shared_ptr<InterfaceState> state);
    static bool isInstalled();
};

}  // namespace Code
