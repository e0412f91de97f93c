#pragma once
// The root of the display list, sized in real pixels, and the entry point of
// all input. The host window (or, in tests, the InputInjector) feeds it
// mouse, wheel, touch and back-key input; the stage finds the target node and
// sends the events, which bubble up to the stage (its listeners run last).
//
// Touch: in raw touch-point mode every finger sends touch events; the
// primary finger (the first to touch a screen no finger touches) also sends
// the pointer events (down, move, up, out, click). The stage's pointer
// position is updated before any listener runs.
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"

#include <set>

namespace platform {

class Stage : public DisplayContainer {
public:
    enum class MultitouchMode { None, TouchPoint };
    enum class Orientation { Portrait, Landscape };

    // Two clicks on the same node this close in time make a double click.
    static constexpr double kDoubleClickMs = 500;

    Stage(int width, int height);
    static std::shared_ptr<Stage> create(int width, int height) { return std::make_shared<Stage>(width, height); }

    int stageWidth() const { return width_; }
    int stageHeight() const { return height_; }
    // Sends the resize event when the size changed.
    void setSize(int width, int height);

    // Aspect ratio: the device turns, so the stage swaps its own sides on the
    // next frame and sends its resize event (a square stage never turns). On
    // a computer the host window follows with the size that shows it.
    Orientation orientation() const { return width_ > height_ ? Orientation::Landscape : Orientation::Portrait; }
    void requestOrientation(Orientation o);

    // The pointer's last position in stage pixels.
    QPointF pointerPosition() const { return pointer_; }
    double mouseX() const { return pointer_.x(); }
    double mouseY() const { return pointer_.y(); }

    MultitouchMode multitouchMode() const { return multitouchMode_; }
    void setMultitouchMode(MultitouchMode m) { multitouchMode_ = m; }
    // Whether the device delivers touch events (the host sets it when a
    // touch screen is present; tests may set it).
    bool supportsTouchEvents() const { return supportsTouch_; }
    void setSupportsTouchEvents(bool v) { supportsTouch_ = v; }

    // Input ----------------------------------------------------------------
    void mouseDown(QPointF pos, Modifiers mods = {});
    void mouseMove(QPointF pos, Modifiers mods = {});
    void mouseUp(QPointF pos, Modifiers mods = {});
    // delta in lines (3 per wheel notch), positive away from the user.
    void mouseWheel(QPointF pos, int delta, Modifiers mods = {});
    void touchBegin(int id, QPointF pos);
    void touchMove(int id, QPointF pos);
    void touchEnd(int id, QPointF pos);
    // Returns true when a listener prevented the default.
    bool backKey();

    // While input is held (a screen transition runs), presses, moves and
    // wheel turns are dropped; releases still arrive, so a press that began
    // before ends cleanly, but they make no click. Counted: each hold needs
    // its release.
    void holdInput() { ++inputHolds_; }
    void releaseInput()
    {
        if (inputHolds_ > 0) --inputHolds_;
    }
    bool inputHeld() const { return inputHolds_ > 0; }

    // The topmost visible node under `pos` that takes input (the stage when none).
    DisplayObjectPtr targetAt(QPointF pos);

private:
    void sendPointer(const QString& type, const DisplayObjectPtr& target, Modifiers mods, int delta = 0);
    void updateOver(const DisplayObjectPtr& target, Modifiers mods);
    void pointerDown(QPointF pos, Modifiers mods);
    void pointerMove(QPointF pos, Modifiers mods);
    void pointerUp(QPointF pos, Modifiers mods);

    int width_, height_;
    QPointF pointer_;
    MultitouchMode multitouchMode_ = MultitouchMode::None;
    bool supportsTouch_ = false;
    bool buttonDown_ = false;
    std::weak_ptr<DisplayObject> downTarget_, overTarget_, lastClickTarget_;
    double lastClickMs_ = -1e9;
    std::set<int> touches_;
    int primaryTouch_ = -1;
    int inputHolds_ = 0;
};

using StagePtr = std::shared_ptr<Stage>;

}  // namespace platform
