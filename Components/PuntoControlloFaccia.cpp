#include "Components/PuntoControlloFaccia.h"

namespace Components {

PuntoControlloFaccia::PuntoControlloFaccia(int i) : indice(i)
{
    setName(QStringLiteral("punto%1").arg(i));
    platform::Graphics& g = graphics();
    g.beginFill(0xFFFFFF, 0.2);
    g.drawCircle(0, 0, kTouchRadius);
    g.endFill();
    g.lineStyle(1, 0x000000, 1, true);
    g.beginFill(0xFFFF00, 1);
    g.drawCircle(0, 0, kDotRadius);
    g.endFill();
    // The dot and the touch area are one button: presses target the handle.
    setMouseChildren(false);
}

}  // namespace Components
