// The scene's gestures: the recogniser on the stage, picking items, touch
// down and up, and taps (selection and item edit mode). Moves are in
// ScenaInputMove.cpp.
//
// The recogniser listens on the whole stage, so the scene hears touches that
// begin on menus too; `InObjectChild(objectTouched)` sorts those out.
#include "Code/ScenaInput.h"

#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/IOggettoScenaKinds.h"
#include "Code/InterfaceState.h"
#include "Code/QNGestureEvent.h"
#include "Code/ScenaInputBalloonTail.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"

#include <cmath>

namespace Code {

namespace {

const QString kGroup = QStringLiteral("Scena");
constexpr int kInsideSceneDepth = 7;  // ancestors looked at by InObjectChild

// A gesture point (units, the editor screen's coordinates) as a stage point
// in real pixels: through the editor screen while it is live, else by the
// scale factor alone (the screen lies at the stage origin).
QPointF toStagePixels(QPointF units)
{
    if (const auto stagePoint = InterfaceState::current().editorToStage(units)) return *stagePoint;
    return units / Core::curScaleFactor();
}

bool sameItem(const std::weak_ptr<platform::DisplayObject>& a, const platform::DisplayObjectPtr& b)
{
    // By identity, also when the earlier item has gone since.
    return !a.owner_before(b) && !b.owner_before(a);
}

bool startsItemEditMode(const platform::DisplayObject* item)
{
    return dynamic_cast<const IPuppetScena*>(item) || dynamic_cast<const IBalloonScena*>(item);
}

}  // namespace

ScenaInput::ScenaInput(Scene& scene) : scene_(scene) {}

void ScenaInput::InizializzaControlli()
{
    if (controlliAttivi_) return;
    controlliAttivi_ = true;
    auto* stage = dynamic_cast<platform::DisplayObject*>(Core::stage());
    if (!stage) {
        QN::QNLog::Log(QStringLiteral("No display stage: the scene hears no gestures"), QN::QNLog::DEBUG, kGroup);
        return;
    }
    gestureManager_ = std::make_shared<GestureManager>(*stage);
    const auto subscribe = [this](const QString& type, void (ScenaInput::*handler)(QNGestureEvent&)) {
        gestureManager_->addEventListener(
            type,
            [this, handler](platform::Event& e) {
                if (auto* g = dynamic_cast<QNGestureEvent*>(&e)) (this->*handler)(*g);
            },
            0, lifetime_.weak());
    };
    subscribe(QNGestureEvent::TOUCH_DOWN, &ScenaInput::gestureTouchDownHandler);
    subscribe(QNGestureEvent::TOUCH_UP, &ScenaInput::gestureTouchUpHandler);
    subscribe(QNGestureEvent::TAP, &ScenaInput::gestureTapHandler);
    subscribe(QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE, &ScenaInput::gestureMoveZoomRotateHandler);
}

void ScenaInput::RilasciaControlli()
{
    if (gestureManager_) {
        // Disposing stops the stage listeners; the manager goes with its listeners.
        gestureManager_->Dispose();
        gestureManager_.reset();
    }
    controlliAttivi_ = false;
    permettiTrascinamento_ = false;
    scene_.EditObjectEnd();
}

bool ScenaInput::InObjectChild(const platform::DisplayObject* obj) const
{
    if (!obj) return false;
    const platform::DisplayObject* scena = &scene_.sceneNode();
    if (obj == scena) return true;
    const platform::DisplayObject* node = obj->parent();
    for (int step = 0; node && step < kInsideSceneDepth; ++step, node = node->parent())
        if (node == scena) return true;
    return false;
}

platform::DisplayObjectPtr ScenaInput::GetOggettoCliccato(QPointF point) const
{
    if (scene_.EditBackground()) return nullptr;
    const double f = Core::curScaleFactor();
    if (f <= 0) return nullptr;
    const QPointF q(std::round(point.x() / f), std::round(point.y() / f));
    // In item edit mode the edited item is drawn above all the others (they
    // are paled in the lower layer): it is the first under the finger.
    const platform::DisplayObjectPtr& selezione = scene_.selezione();
    if (scene_.inEditObject() && selezione && selezione->hitTestPoint(q, true)) return selezione;
    // Top first; items drawn through the cached layers are hidden but their
    // shapes still count.
    const auto& items = scene_.container()->children();
    for (auto it = items.rbegin(); it != items.rend(); ++it)
        if ((*it)->hitTestPoint(q, true)) return *it;
    return nullptr;
}

void ScenaInput::gestureTouchDownHandler(QNGestureEvent& e)
{
    platform::DisplayObjectPtr hit;
    bool refused = true;
    if (e.TouchPoint && InObjectChild(e.objectTouched.get())) {
        hit = GetOggettoCliccato(*e.TouchPoint);
        if (hit && !scene_.inEditObject()) {
            IOggettoScena* item = asOggettoScena(hit.get());
            const bool allowed = item && item->permettiTrascinamento(toStagePixels(*e.TouchPoint), false);
            if (!allowed && hit != scene_.selezione() && dynamic_cast<IBalloonScena*>(hit.get())) {
                // A press on the tail handle of a balloon not yet selected.
                scene_.setSelezione(hit);
                if (auto* tail = dynamic_cast<IBalloonTailScena*>(hit.get())) tail->startTailDrag();
                else
                    QN::QNLog::Log(QStringLiteral("A balloon item cannot drag its tail from the scene"),
                                   QN::QNLog::ALARM, kGroup);
            }
            refused = !allowed;
        }
    }
    permettiTrascinamento_ = !refused;
    if (!refused && hit) scene_.setSelezione(hit);  // a press on a draggable item selects it before any tap

    if (scene_.EditBackground()) {
        InterfaceState& ui = InterfaceState::current();
        const double f = Core::curScaleFactor();
        permettiMoveScena_ = ui.backgroundMenuOpen() && e.TouchPoint && f > 0 &&
                             ui.outsideBackgroundMenu(e.TouchPoint->x() / f, e.TouchPoint->y() / f);
    } else if (!scene_.inEditObject()) {
        permettiMoveScena_ = !hit || !refused;
    } else if (e.NumeroDita <= 1) {
        permettiMoveScena_ = !hit || hit != scene_.selezione();
    }
    // Item edit mode with a further finger: the first finger's permission stays.
}

void ScenaInput::gestureTouchUpHandler(QNGestureEvent&) { permettiTrascinamento_ = false; }

void ScenaInput::gestureTapHandler(QNGestureEvent& e)
{
    if (!e.TouchPoint || !InObjectChild(e.objectTouched.get())) return;
    const QPointF point = *e.TouchPoint;
    const platform::DisplayObjectPtr hit = GetOggettoCliccato(point);
    const int now = platform::Runtime::instance().getTimer();
    const QPointF d = point - lastTapInfo_.pos;
    const bool doppio = !lastTapInfo_.doppio && now - lastTapInfo_.time < kDoppioTapMillisec &&
                        sameItem(lastTapInfo_.obj, hit) && std::abs(d.x()) < kDoppioTapTolleranza &&
                        std::abs(d.y()) < kDoppioTapTolleranza;
    lastTapInfo_ = {now, hit, point, doppio};  // a third quick tap counts as a first one again

    if (doppio && scene_.EditBackground()) {
        if (InterfaceState& ui = InterfaceState::current(); ui.backgroundMenuOpen())
            ui.closeBackgroundMenu();  // its hiding ends background edit mode
    } else if (!scene_.inEditObject()) {
        scene_.setSelezione(hit);
        if (doppio && scene_.selezione() && startsItemEditMode(scene_.selezione().get())) scene_.EditObjectStart();
    } else if (doppio && hit != scene_.selezione()) {
        scene_.EditObjectEnd();  // the selection stays
    }
}

}  // namespace Code
