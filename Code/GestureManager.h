#pragma once
// Turns the raw pointer input of a whole stage into gestures (QNGestureEvent,
// dispatched on the recogniser): touch-down, touch-up, tap and
// move-zoom-rotate. Every client makes its own recogniser; all of them hear
// every gesture on the screen, and a client tells from `objectTouched` and
// the points whether one concerns it.
//
// The input source is chosen once, at construction: raw touch points when
// the stage reports that it delivers touch events, else the mouse (with the
// wheel for zoom and, with Control or Command, rotation).
//
// Input is dropped, with no trace, while `Enabled` is false or a message box
// is open (`InterfaceState::current().openMessageBoxes() > 0`).
//
// The stage listeners are weak: a recogniser dropped without `Dispose` stops
// reporting when it is destroyed.
#include "platform/EventDispatcher.h"
#include "platform/Lifetime.h"
#include "platform/display/DisplayObject.h"

#include <QPointF>
#include <array>
#include <optional>
#include <vector>

namespace platform {
class PointerEvent;
class TouchEvent;
}

namespace Code {

class QNGestureEvent;

class GestureManager : public platform::EventDispatcher {
public:
    static constexpr double kTolleranzaTap = 50;   // units, on each axis
    static constexpr int kTapMaxMillisec = 500;    // a tap is strictly shorter
    static constexpr int kMovesSwallowed = 4;      // touch moves ignored after tracking changes
    static constexpr double kMinScale = 0.05;
    static constexpr double kMaxScale = 8;

    // `owner` must be on the stage (the stage itself, or a screen shown on it).
    explicit GestureManager(platform::DisplayObject& owner);
    ~GestureManager() override;

    bool Enabled = true;
    // Moves closer than this to the latest accepted down are dropped.
    int delayMoveMillisec = 20;

    platform::DisplayObject* owner() const { return owner_.lock().get(); }
    bool usesTouchSource() const { return touchSource_; }

    // Removes the stage listeners; nothing is reported afterwards.
    void Dispose();

    // Direction of the line p1 -> p2 in degrees: straight down 0, right -90,
    // up -180, left -270 (range [-270, 90)); 0 when both offsets are under 1.
    static double getAngolo(QPointF p1, QPointF p2);

private:
    bool gateClosed() const;
    static QPointF toUnits(QPointF stagePixels);
    static platform::DisplayObjectPtr targetOf(const platform::Event& e);
    static int now();
    // Dispatches a touch-down; false when a listener refused it.
    bool sendTouchDown(QPointF point, int fingers);
    void sendTouchUpAndTap(QPointF releasePoint, int fingers);
    void clearGesture();

    // Mouse source.
    void stageMouseDown(platform::PointerEvent& e);
    void stageMouseMove(platform::PointerEvent& e);
    void stageMouseUp(platform::PointerEvent& e);
    void stageMouseWheel(platform::PointerEvent& e);

    // Touch source (GestureManagerTouch.cpp).
    void stageTouchBegin(platform::TouchEvent& e);
    void stageTouchMove(platform::TouchEvent& e);
    void stageTouchEnd(platform::TouchEvent& e);
    void AnalizzaTocchi(int slot);
    int slotOf(int touchId) const;

    std::weak_ptr<platform::DisplayObject> owner_;
    std::weak_ptr<platform::DisplayObject> stage_;
    bool touchSource_ = false;
    std::vector<platform::ListenerId> stageListeners_;
    platform::Lifetime lifetime_;

    // The open gesture.
    std::optional<QPointF> originalMouseDownPoint_;
    std::optional<QPointF> lastMouseDownPoint_;
    int mouseDownTime_ = 0;
    std::weak_ptr<platform::DisplayObject> objectTouched_;

    // Touch tracking: at most two fingers, by slot (place in the list).
    std::vector<int> touchPointsAttivi_;
    std::array<QPointF, 2> startTouchPoints_{};
    std::array<QPointF, 2> attTouchPoints_{};
    std::array<QPointF, 2> previousTouchPoints_{};
    double previousScale_ = 1;
    double previousRotation_ = 0;
    int ignoreEvents_ = 0;
    bool primoGiro_ = true;
};

}  // namespace Code
