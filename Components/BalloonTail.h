#pragma once
// Geometry of a balloon's tail: the tail is drawn from the body centre along
// +x and is 100 units long at horizontal scale 1, so turning it towards the
// tip and stretching it by |tip| / 100 makes it end at the tip.
#include <QPointF>

#include <functional>

namespace Components::BalloonTail {

// Drawn length of the tail at horizontal scale 1.
inline constexpr double kDrawnLength = 100;
// Each push-out step moves the tip this much further from the centre.
inline constexpr double kPushOutFactor = 1.1;

// The direction from p1 to p2: atan2 in degrees minus 90, in [-270, 90);
// 0 when the points are less than 1 unit apart on both axes. The same
// function as the gesture recogniser's.
double getAngolo(QPointF p1, QPointF p2);

// How the tail (fill and outline alike) is placed for a tip.
struct Placement {
    double rotation;  // degrees, clockwise from +x
    double scaleX;    // the vertical scale stays as drawn
};
Placement placementFor(QPointF tip);

// The tip moved outward along the line from the centre, in steps of 10 %,
// until `insideBody` no longer holds. `setTip` is called for every step, so
// whoever draws the tail follows it. A tip that the step cannot move (the
// centre itself) stays where it is.
QPointF pushOut(QPointF tip, const std::function<bool(QPointF)>& insideBody,
                const std::function<void(QPointF)>& setTip);

}  // namespace Components::BalloonTail
