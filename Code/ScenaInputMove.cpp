// Moves, pinches and wheel turns: dragging the selection, framing the
// background in background edit mode, and zooming and panning the scene.
// Two fingers never scale or turn an item; the item menu does that.
#include "Code/Core.h"
#include "Code/InterfaceState.h"
#include "Code/QNGestureEvent.h"
#include "Code/Scena.h"

#include <algorithm>

namespace Code {

void Scena::gestureMoveZoomRotateHandler(QNGestureEvent& e)
{
    if (!stage()) return;
    // A bottom menu takes the gestures over it, except the background-position one.
    if (!editBackground_ && InterfaceState::current().openBottomMenus() > 0) return;
    const QPointF delta = e.DeltaTouchPoint.value_or(QPointF());

    if (permettiTrascinamento_ && selezione_ && e.NumeroDita == 1) {
        // Follows the finger on screen whatever the scene zoom.
        const double s = scaleX();
        selezione_->setPosition(selezione_->x() + delta.x() / s, selezione_->y() + delta.y() / s);
        Modificato = true;
    } else if (permettiMoveScena_ && editBackground_) {
        EditBackgroundGesture(delta.x(), delta.y(), e.DeltaZoom, e.DeltaRotation);
    } else if (permettiMoveScena_ && (e.NumeroDita > 1 || IsScenaZoomed())) {
        zoomAndPanScena(delta, e.DeltaZoom);
    }
}

// Scales about the middle of the scaled scene, then pans, keeping the
// screen covered: the offset stays between SW - SW * s1 and 0 (and so for y).
void Scena::zoomAndPanScena(QPointF delta, double deltaZoom)
{
    const double sw = Core::ScreenWidth(), sh = Core::ScreenHeight();
    const double s0 = scaleX();
    const double s1 = std::clamp(s0 * deltaZoom, 1.0, kMaxScenaZoom);
    setScale(s1);
    const double cx = (sw * s0 - sw * s1) / 2;
    const double cy = (sh * s0 - sh * s1) / 2;
    const double nx = std::max(std::min(x() + delta.x() / s0 + cx, 0.0), sw - sw * s1);
    const double ny = std::max(std::min(y() + delta.y() / s0 + cy, 0.0), sh - sh * s1);
    setPosition(nx, ny);
}

}  // namespace Code
