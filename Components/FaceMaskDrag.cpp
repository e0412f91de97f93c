// Dragging the outline's handles. A press on a shown handle in edit mode
// starts the drag; from then on the stage's pointer moves, wherever they
// happen, move the point, until the pointer goes up anywhere.
#include "Code/Core.h"
#include "Components/FaceMask.h"
#include "Components/PuntoControlloFaccia.h"
#include "platform/input/Stage.h"

namespace Components {

void FaceMask::startDrag(int handle)
{
    if (!editAttivo || disposed_ || handle < 0 || handle >= static_cast<int>(handles_.size())) return;
    if (!handles_[handle]->visible()) return;
    endDrag();
    platform::EventDispatcher* input = Code::Core::stage();
    if (!input) input = stage();
    if (!input) return;
    dragged_ = handle;
    drag_.begin(
        input, [this](QPointF p) { dragTo(p); }, [this] { endDrag(); });
}

void FaceMask::moveWithLinks(int point, QPointF delta)
{
    setPunto(point, punto(point) + delta);
    for (const PuntoControlloFaccia* linked : handles_[point]->puntiControllati)
        setPunto(linked->indice, punto(linked->indice) + delta);
}

void FaceMask::dragTo(QPointF stagePos)
{
    // A step change to guide mode, or the outline leaving the stage, ends it.
    if (dragged_ < 0 || !editAttivo || !stage()) return endDrag();
    QPointF p = globalToLocal(stagePos);
    if (!std::isfinite(p.x()) || !std::isfinite(p.y())) return;
    const int i = dragged_;
    const bool onAxis = i == 0 || i == 6;
    if (mirrorAttivo && onAxis) p.setX(mirrorAxisX());
    moveWithLinks(i, p - punto(i));
    if (mirrorAttivo && !onAxis) {
        const int j = kPunti - i;
        const QPointF mirrored(2 * mirrorAxisX() - p.x(), p.y());
        moveWithLinks(j, mirrored - punto(j));
    }
    Aggiorna();
}

void FaceMask::endDrag()
{
    dragged_ = -1;
    drag_.end();
}

}  // namespace Components
