#include "Components/WindowTextPlacement.h"

#include <algorithm>

namespace Components {

QPointF windowTextPosition(QPointF p, QSizeF window, const WindowTextScreen& screen)
{
    // A phone held upright needs the width: the side margin shrinks to 10
    // there, and the top margin to 10 on a landscape screen.
    const double m = 80 * screen.scalaIcone;
    const double marginX = screen.height > screen.width ? 10 : m;
    const double marginY = screen.height < screen.width ? 10 : m;
    const double w = window.width(), h = window.height();
    const double x = std::min(std::max(p.x() - w / 2, marginX), screen.width - marginX - w);
    const double y = std::max(std::min(p.y() + h / 2, screen.height / 2 - h), marginY);
    return {x, y};
}

}  // namespace Components
