#include "Components/PuntoControlloFaccia.h"

#include "platform/clips/StaticShape.h"

namespace Components {

namespace {

// One drawing for every handle. It paints through a cached picture: a
// half-transparent disc costs far more to fill than to copy, and a drag
// frame shows twelve of them.
std::shared_ptr<const std::vector<platform::VectorPath>> handleArt()
{
    static const auto art = [] {
        platform::Graphics g;
        g.beginFill(0xFFFFFF, 0.2);
        g.drawCircle(0, 0, PuntoControlloFaccia::kTouchRadius);
        g.endFill();
        g.lineStyle(1, 0x000000, 1, true);
        g.beginFill(0xFFFF00, 1);
        g.drawCircle(0, 0, PuntoControlloFaccia::kDotRadius);
        g.endFill();
        return std::make_shared<const std::vector<platform::VectorPath>>(g.paths());
    }();
    return art;
}

}  // namespace

PuntoControlloFaccia::PuntoControlloFaccia(int i) : indice(i)
{
    setName(QStringLiteral("punto%1").arg(i));
    addChild(std::make_shared<platform::StaticShape>(handleArt()));
    // The dot and the touch area are one button: presses target the handle.
    setMouseChildren(false);
}

}  // namespace Components
