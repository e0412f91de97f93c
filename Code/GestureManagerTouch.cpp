// The touch source of GestureManager: up to two tracked fingers give moves,
// pinch zoom and twist rotation; a third finger only reports its down.
#include "Code/GestureManager.h"

#include "Code/QNGestureEvent.h"
#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace Code {

namespace {

// Distance between two points with each offset counted as at least 1, so a
// spread along one axis never divides by zero.
double spread(QPointF a, QPointF b)
{
    const double ax = std::max(std::abs(a.x() - b.x()), 1.0);
    const double ay = std::max(std::abs(a.y() - b.y()), 1.0);
    return std::sqrt(ax * ax + ay * ay);
}

QPointF midpoint(QPointF a, QPointF b) { return (a + b) / 2; }

}  // namespace

int GestureManager::slotOf(int touchId) const
{
    const auto it = std::find(touchPointsAttivi_.begin(), touchPointsAttivi_.end(), touchId);
    return it == touchPointsAttivi_.end() ? -1 : static_cast<int>(it - touchPointsAttivi_.begin());
}

void GestureManager::stageTouchBegin(platform::TouchEvent& e)
{
    if (gateClosed()) return;
    // A primary touch starts afresh: fingers lifted while input was gated
    // are forgotten here.
    if (e.isPrimaryTouchPoint() && !touchPointsAttivi_.empty()) touchPointsAttivi_.clear();

    const QPointF p = toUnits(e.stagePos());
    originalMouseDownPoint_ = p;
    lastMouseDownPoint_ = p;
    mouseDownTime_ = now();
    objectTouched_ = targetOf(e);

    if (!sendTouchDown(p, static_cast<int>(touchPointsAttivi_.size()) + 1)) {
        clearGesture();
        return;
    }
    previousScale_ = 1;
    previousRotation_ = 0;
    if (touchPointsAttivi_.size() < 2) {
        const auto slot = touchPointsAttivi_.size();
        touchPointsAttivi_.push_back(e.touchPointId());
        startTouchPoints_[slot] = p;
        attTouchPoints_[slot] = p;
        ignoreEvents_ = kMovesSwallowed;
    }
}

void GestureManager::stageTouchMove(platform::TouchEvent& e)
{
    if (gateClosed()) return;
    if (!originalMouseDownPoint_ || now() - mouseDownTime_ <= delayMoveMillisec) return;
    const int slot = slotOf(e.touchPointId());
    if (slot < 0) return;
    previousTouchPoints_[slot] = attTouchPoints_[slot];
    attTouchPoints_[slot] = toUnits(e.stagePos());
    AnalizzaTocchi(slot);
}

void GestureManager::AnalizzaTocchi(int i)
{
    if (ignoreEvents_ > 0) {
        --ignoreEvents_;
        primoGiro_ = true;
        return;
    }
    // The first report after a swallow is measured from the start points, so
    // the swallowed travel is not lost.
    const auto& r = primoGiro_ ? startTouchPoints_ : previousTouchPoints_;
    primoGiro_ = false;

    QNGestureEvent move(QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE);
    move.OriginalTouchPoint = startTouchPoints_[i];
    move.TouchPoint = attTouchPoints_[i];
    move.PreviousTouchPoint = r[i];
    move.objectTouched = objectTouched_.lock();
    move.NumeroDita = static_cast<int>(touchPointsAttivi_.size());

    if (touchPointsAttivi_.size() < 2) {
        move.DeltaTouchPoint = attTouchPoints_[i] - r[i];
    } else {
        const QPointF m0 = midpoint(r[0], r[1]);
        const QPointF m1 = midpoint(attTouchPoints_[0], attTouchPoints_[1]);
        move.DeltaTouchPoint = (m1 - m0) / 2;
        const double scale = std::clamp(
            spread(attTouchPoints_[0], attTouchPoints_[1]) / spread(startTouchPoints_[0], startTouchPoints_[1]),
            kMinScale, kMaxScale);
        const double rotation =
            getAngolo(attTouchPoints_[0], attTouchPoints_[1]) - getAngolo(startTouchPoints_[0], startTouchPoints_[1]);
        move.DeltaZoom = scale / previousScale_;
        move.DeltaRotation = rotation - previousRotation_;
        previousScale_ = scale;
        previousRotation_ = rotation;
    }
    dispatchEvent(move);
}

void GestureManager::stageTouchEnd(platform::TouchEvent& e)
{
    if (gateClosed()) return;
    sendTouchUpAndTap(toUnits(e.stagePos()), static_cast<int>(touchPointsAttivi_.size()) - 1);
    const int slot = slotOf(e.touchPointId());
    if (slot >= 0) {
        touchPointsAttivi_.erase(touchPointsAttivi_.begin() + slot);
        ignoreEvents_ = kMovesSwallowed;
    }
    // No move is reported until the next accepted down, also for fingers
    // still on the screen.
    clearGesture();
}

}  // namespace Code
