#pragma once
// Where the balloon text window goes, in the editor screen's application
// units: centred horizontally on the balloon within the side margins, its top
// half a window height below the balloon's centre, its bottom no lower than
// the middle of the screen unless the top margin pushes it down.
#include <QPointF>
#include <QSizeF>

namespace Components {

struct WindowTextScreen {
    double width = 0;       // Core.ScreenWidth
    double height = 0;      // Core.ScreenHeight
    double scalaIcone = 1;  // Core.ScalaIcone
};

// `balloonCentre` is the balloon's origin in screen coordinates; `window` the
// drawn window's size. When the bounds cross, the right-hand bound and the
// top margin win.
QPointF windowTextPosition(QPointF balloonCentre, QSizeF window, const WindowTextScreen& screen);

}  // namespace Components
