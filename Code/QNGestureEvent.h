#pragma once
// A gesture reported by a GestureManager: touch-down (refusable), touch-up,
// tap, and move-zoom-rotate. Points are application units in stage
// coordinates; a point that does not apply to the event is absent.
#include "platform/Event.h"
#include "platform/display/DisplayObject.h"

#include <QPointF>
#include <optional>

namespace Code {

class QNGestureEvent : public platform::Event {
public:
    static inline const QString TOUCH_DOWN = QStringLiteral("touchDown");
    static inline const QString TOUCH_UP = QStringLiteral("touchUP");
    static inline const QString TAP = QStringLiteral("tap");
    static inline const QString TOUCH_MOVE_ZOOM_ROTATE = QStringLiteral("touchMoveZoomRotate");

    // Cancelable by default: a listener refuses a touch-down by preventing
    // its default action.
    explicit QNGestureEvent(const QString& type, bool bubbles = false, bool cancelable = true)
        : platform::Event(type, bubbles, cancelable)
    {
    }

    std::optional<QPointF> TouchPoint;
    std::optional<QPointF> PreviousTouchPoint;
    std::optional<QPointF> OriginalTouchPoint;
    std::optional<QPointF> DeltaTouchPoint;
    double DeltaZoom = 1;      // scale multiplier since the previous event
    double DeltaRotation = 0;  // degrees since the previous event, clockwise on screen
    int NumeroDita = 1;        // number of fingers
    platform::DisplayObjectPtr objectTouched;
};

}  // namespace Code
