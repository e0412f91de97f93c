#include "Components/BalloonTail.h"

#include <cmath>
#include <numbers>

namespace Components::BalloonTail {

double getAngolo(QPointF p1, QPointF p2)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    if (std::abs(dx) < 1 && std::abs(dy) < 1) return 0;
    double a = std::atan2(dy, dx) * 180 / std::numbers::pi - 90;
    if (a >= 90) a -= 360;  // atan2 gives 180 for a point straight left: keep the range half-open
    return a;
}

Placement placementFor(QPointF tip)
{
    // getAngolo points from the tip to the centre; 90 degrees less is the
    // direction from the centre to the tip.
    const double a = getAngolo(tip, QPointF(0, 0));
    return {a - 90, std::hypot(tip.x(), tip.y()) / kDrawnLength};
}

QPointF pushOut(QPointF tip, const std::function<bool(QPointF)>& insideBody, const std::function<void(QPointF)>& setTip)
{
    while (insideBody(tip)) {
        const QPointF next(tip.x() * kPushOutFactor, tip.y() * kPushOutFactor);
        // (0, 0) cannot move by scaling; neither can the tiniest subnormals.
        if (next.x() == tip.x() && next.y() == tip.y()) break;
        tip = next;
        setTip(tip);
    }
    return tip;
}

}  // namespace Components::BalloonTail
