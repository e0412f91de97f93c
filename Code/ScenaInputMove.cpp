// Moves, pinches and wheel turns: dragging the selection, framing the
// background in background edit mode, and zooming and panning the scene.
// Two fingers never scale or turn an item; the item menu does that.
#include "Code/ScenaInput.h"

#include "Code/Core.h"
#include "Code/InterfaceState.h"
#include "Code/QNGestureEvent.h"

#include <algorithm>

namespace Code {

void ScenaInput::gestureMoveZoomRotateHandler(QNGestureEvent& e)
{
    platform::DisplayObject& scena = scene_.sceneNode();
    if (!scena.stage()) return;
    // A bottom menu takes the gestures over it, except the background-position one.
    if (!scene_.EditBackground() && InterfaceState::current().openBottomMenus() > 0) return;
    const QPointF delta = e.DeltaTouchPoint.value_or(QPointF());

    const platform::DisplayObjectPtr& selezione = scene_.selezione();
    if (permettiTrascinamento_ && selezione && e.NumeroDita == 1) {
        // Follows the finger on screen whatever the scene zoom.
        const double s = scena.scaleX();
        selezione->setPosition(selezione->x() + delta.x() / s, selezione->y() + delta.y() / s);
        scene_.setModified(true);
    } else if (permettiMoveScena_ && scene_.EditBackground()) {
        scene_.EditBackgroundGesture(delta.x(), delta.y(), e.DeltaZoom, e.DeltaRotation);
    } else if (permettiMoveScena_ && (e.NumeroDita > 1 || scene_.IsScenaZoomed())) {
        zoomAndPanScena(delta, e.DeltaZoom);
    }
}

// Scales about the middle of the scaled scene, then pans, keeping the
// screen covered: the offset stays between SW - SW * s1 and 0 (and so for y).
void ScenaInput::zoomAndPanScena(QPointF delta, double deltaZoom)
{
    platform::DisplayObject& scena = scene_.sceneNode();
    const double sw = Core::ScreenWidth(), sh = Core::ScreenHeight();
    const double s0 = scena.scaleX();
    const double s1 = std::clamp(s0 * deltaZoom, 1.0, kMaxScenaZoom);
    scena.setScale(s1);
    const double cx = (sw * s0 - sw * s1) / 2;
    const double cy = (sh * s0 - sh * s1) / 2;
    const double nx = std::max(std::min(scena.x() + delta.x() / s0 + cx, 0.0), sw - sw * s1);
    const double ny = std::max(std::min(scena.y() + delta.y() / s0 + cy, 0.0), sh - sh * s1);
    scena.setPosition(nx, ny);
}

}  // namespace Code
