// The tail drag: from a press on the grip (or the scene's call) to the next
// release, every pointer move shifts the tip by the finger's movement in the
// balloon's own coordinates, so the tip stays under the finger at any item
// scale and rotation. The moves never lay out; the release pushes a tip
// left on the body out of it. The stage listeners are weak and live only
// while a drag is under way.
#include "Code/Core.h"
#include "Components/BalloonCtrl.h"
#include "QN/Util/QNLog.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("BalloonCtrl");
}

void BalloonCtrl::handleMouseDown(const platform::PointerEvent* event)
{
    platform::EventDispatcher* input = Code::Core::stage();
    if (!input) input = stage();
    const auto* pointerSource = dynamic_cast<const platform::Stage*>(input);
    if (!pointerSource) pointerSource = stage();
    if (!input || (!event && !pointerSource)) {
        QN::QNLog::Log(QStringLiteral("Tail drag not started: no stage to follow the pointer on"), QN::QNLog::ERRORE,
                       kGroup);
        return;
    }
    // A second press before the release (another finger) restarts the drag.
    const QPointF stagePos = event ? event->stagePos() : pointerSource->pointerPosition();
    tailDrag_.begin(
        input, [this](QPointF p) { dragMove(p); }, [this] { dragEnd(); });
    lastPosMouse_ = globalToLocal(stagePos);
}

void BalloonCtrl::dragMove(QPointF stagePos)
{
    if (!lastPosMouse_) return;
    const QPointF p = globalToLocal(stagePos);
    setPuntoOrigine(puntoOrigine_ + (p - *lastPosMouse_));
    lastPosMouse_ = p;
}

void BalloonCtrl::dragEnd()
{
    lastPosMouse_.reset();
    tailDrag_.end();
    // A tip left on the body leaves it now, as the next layout (a scene file
    // read back) would move it: what the user sees is what is saved.
    pushTipOutOfBody();
}

}  // namespace Components
