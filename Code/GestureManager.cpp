/*
 * Listens to mouse or touch input on the stage and dispatches it again as gesture events in layout
 * units. A mouse press opens a gesture by recording its point, time and target; later moves are
 * measured against that record, and the release sends a touch-up, perhaps a tap, and clears it. A
 * listener can refuse the touch-down, which closes the gesture at once. The wheel needs no open
 * gesture and is reported as a two-finger move.
 */
#include "Code/GestureManager.h"

#include "Code/Core.h"
#include "Code/InterfaceState.h"
#include "Code/QNGestureEvent.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

#include <cmath>
#include <numbers>

namespace Code {

using platform::PointerEvent;
using platform::TouchEvent;

namespace {

// Registers `handler` on `stage` for `type`, weak on `guard`, at the stage in
// the bubbling phase (after the touched object's own handlers).
template <class Ev>
platform::ListenerId listen(platform::Stage& stage, const QString& type, GestureManager* self,
                            void (GestureManager::*handler)(Ev&), std::weak_ptr<const void> guard)
{
    return stage.addEventListener(
        type,
        [self, handler](platform::Event& e) {
            if (auto* typed = dynamic_cast<Ev*>(&e)) (self->*handler)(*typed);
        },
        0, std::move(guard));
}

}  // namespace

GestureManager::GestureManager(platform::DisplayObject& owner) : owner_(owner.weak_from_this())
{
    // The stage is looked up once, here. An owner that joins the stage later does not start the
    // recogniser.
    platform::Stage* stage = owner.stage();
    if (!stage) {
        QN::QNLog::Log(QStringLiteral("GestureManager: the owner is not on the stage; no gesture will be reported"),
                       QN::QNLog::ERRORE, QStringLiteral("GestureManager"));
        return;
    }
    stage_ = stage->weak_from_this();
    touchSource_ = stage->supportsTouchEvents();
    const auto guard = lifetime_.weak();
    if (touchSource_) {
        stageListeners_ = {
            listen(*stage, TouchEvent::TOUCH_BEGIN, this, &GestureManager::stageTouchBegin, guard),
            listen(*stage, TouchEvent::TOUCH_MOVE, this, &GestureManager::stageTouchMove, guard),
            listen(*stage, TouchEvent::TOUCH_END, this, &GestureManager::stageTouchEnd, guard),
        };
    } else {
        stageListeners_ = {
            listen(*stage, PointerEvent::MOUSE_DOWN, this, &GestureManager::stageMouseDown, guard),
            listen(*stage, PointerEvent::MOUSE_UP, this, &GestureManager::stageMouseUp, guard),
            listen(*stage, PointerEvent::MOUSE_MOVE, this, &GestureManager::stageMouseMove, guard),
            listen(*stage, PointerEvent::MOUSE_WHEEL, this, &GestureManager::stageMouseWheel, guard),
        };
    }
}

GestureManager::~GestureManager() = default;  // the guard expires with lifetime_

void GestureManager::Dispose()
{
    // The stage is held weakly and may be gone already; there is then nothing to remove, and the
    // rest of the clean-up still runs.
    if (auto stage = stage_.lock())
        for (platform::ListenerId id : stageListeners_) stage->removeEventListener(id);
    stageListeners_.clear();
    lifetime_.expire();
}

double GestureManager::getAngolo(QPointF p1, QPointF p2)
{
    const double dx = p2.x() - p1.x();
    const double dy = p2.y() - p1.y();
    if (std::abs(dx) < 1 && std::abs(dy) < 1) return 0;
    constexpr double kDegrees = 360 / (2 * std::numbers::pi);
    // Stage y grows downwards, so a negative dy points up. From (0,0), the point (10,-10) gives 45
    // - 180 = -135, and (10,10) gives -45 in the branch below. The result jumps between nearly 90
    // and -270 as the line crosses straight left, so differences between two angles need care
    // there.
    if (dy < 0) return std::atan(dx / -dy) * kDegrees - 180;
    if (dy > 0) return std::atan(dx / -dy) * kDegrees;
    // Horizontal lines are handled apart because dy is zero and would be the divisor.
    return dx > 0 ? -90 : -270;
}

bool GestureManager::gateClosed() const
{
    return !Enabled || InterfaceState::current().openMessageBoxes() > 0;
}

QPointF GestureManager::toUnits(QPointF stagePixels) { return Core::scalePoint(stagePixels); }

platform::DisplayObjectPtr GestureManager::targetOf(const platform::Event& e)
{
    // Gives null when the event's target is not a display object, so a gesture may carry no
    // touched object.
    auto* node = dynamic_cast<platform::DisplayObject*>(e.target());
    return node ? node->weak_from_this().lock() : nullptr;
}

int GestureManager::now() { return platform::Runtime::instance().getTimer(); }

bool GestureManager::sendTouchDown(QPointF point, int fingers)
{
    QNGestureEvent down(QNGestureEvent::TOUCH_DOWN);
    down.TouchPoint = point;
    down.NumeroDita = fingers;
    down.objectTouched = objectTouched_.lock();
    dispatchEvent(down);
    // A listener refuses the gesture by calling preventDefault on the touch-down.
    return !down.isDefaultPrevented();
}

void GestureManager::sendTouchUpAndTap(QPointF releasePoint, int fingers)
{
    QNGestureEvent up(QNGestureEvent::TOUCH_UP);
    // The touch-up carries the point where the press began, not where it ended; it is empty when
    // no gesture is open, for example after a refused touch-down.
    up.TouchPoint = originalMouseDownPoint_;
    up.NumeroDita = fingers;
    up.objectTouched = objectTouched_.lock();
    dispatchEvent(up);

    // Without a recorded press there is no tap, though the touch-up above has been sent.
    if (!originalMouseDownPoint_) return;
    const QPointF down = *originalMouseDownPoint_;
    const bool quick = now() - mouseDownTime_ < kTapMaxMillisec;
    // Each axis is tested separately and strictly: a release 49 units off on both axes is still a
    // tap, one 50 units off on a single axis is not. Only the release point counts, not the path
    // taken to it.
    const bool still = std::abs(releasePoint.x() - down.x()) < kTolleranzaTap &&
                       std::abs(releasePoint.y() - down.y()) < kTolleranzaTap;
    if (!quick || !still) return;
    QNGestureEvent tap(QNGestureEvent::TAP);
    tap.TouchPoint = down;
    tap.OriginalTouchPoint = down;
    tap.objectTouched = objectTouched_.lock();
    dispatchEvent(tap);
}

void GestureManager::clearGesture()
{
    originalMouseDownPoint_.reset();
    lastMouseDownPoint_.reset();
    mouseDownTime_ = 0;
    objectTouched_.reset();
}

// Mouse source -----------------------------------------------------------------

void GestureManager::stageMouseDown(PointerEvent& e)
{
    if (gateClosed()) return;
    const QPointF p = toUnits(e.stagePos());
    originalMouseDownPoint_ = p;
    lastMouseDownPoint_ = p;
    mouseDownTime_ = now();
    // Held weakly, so an object destroyed during the gesture is reported as null and is not kept
    // alive by it.
    objectTouched_ = targetOf(e);
    if (!sendTouchDown(p, 1)) clearGesture();
}

void GestureManager::stageMouseMove(PointerEvent& e)
{
    if (gateClosed()) return;
    // Movement dropped here is not lost, because the last point stays put. With a press at x =
    // 100, a dropped move to 104 and an accepted one to 110, the first delta is 10. The delay
    // counts from the press, so it holds back the start of a drag and does not thin out later
    // moves.
    if (!originalMouseDownPoint_ || now() - mouseDownTime_ <= delayMoveMillisec) return;
    const QPointF p = toUnits(e.stagePos());
    const QPointF last = lastMouseDownPoint_.value_or(*originalMouseDownPoint_);
    QNGestureEvent move(QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE);
    move.TouchPoint = p;
    move.PreviousTouchPoint = last;
    move.OriginalTouchPoint = originalMouseDownPoint_;
    move.DeltaTouchPoint = p - last;
    move.objectTouched = objectTouched_.lock();
    move.NumeroDita = 1;
    lastMouseDownPoint_ = p;
    dispatchEvent(move);
}

void GestureManager::stageMouseUp(PointerEvent& e)
{
    if (gateClosed()) return;
    sendTouchUpAndTap(toUnits(e.stagePos()), 1);
    // Comes after the touch-up and tap, which both read the recorded press.
    clearGesture();
}

void GestureManager::stageMouseWheel(PointerEvent& e)
{
    if (gateClosed()) return;
    QNGestureEvent wheel(QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE);
    wheel.DeltaTouchPoint = QPointF(0, 0);
    wheel.NumeroDita = 2;
    // Empty once the press has been cleared, so a wheel turn with no gesture open names no object.
    wheel.objectTouched = objectTouched_.lock();
    // Rotation is an offset and zoom a factor around 1: a delta of 3 gives a rotation of 0.3 with
    // the key held, or a zoom of 1.03 without it. One wheel event sets one of the two, not both.
    if (e.ctrlKey() || e.commandKey())
        wheel.DeltaRotation = e.delta() / 10.0;
    else
        wheel.DeltaZoom = 1 + e.delta() / 100.0;
    dispatchEvent(wheel);
}

}  // namespace Code
