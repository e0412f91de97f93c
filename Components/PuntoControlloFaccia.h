#pragma once
// One draggable handle of the face outline (`FaceMask`): a finger-sized
// touch area (a white disc of radius 30 at alpha 0.2) over a small yellow
// dot with a one-pixel black line that keeps its width at any scale.
//
// The outline owns the handles, puts them on their points and listens for
// their presses; a handle only knows which point it stands for and which
// other handles' points move with it.
#include "platform/display/DisplayContainer.h"

#include <memory>
#include <vector>

namespace Components {

class PuntoControlloFaccia : public platform::DisplayContainer {
public:
    static constexpr double kTouchRadius = 30;
    static constexpr double kDotRadius = 5;

    explicit PuntoControlloFaccia(int indice);
    static std::shared_ptr<PuntoControlloFaccia> create(int indice)
    {
        return std::make_shared<PuntoControlloFaccia>(indice);
    }

    // The number of its point on the outline.
    const int indice;
    // False for handles that are never shown (their points still move along
    // with the handles they are linked to).
    bool visibile = true;
    // The handles whose points move together with this one's point. Plain
    // pointers: the outline owns every handle and clears these in Dispose.
    std::vector<PuntoControlloFaccia*> puntiControllati;
};

}  // namespace Components
