#pragma once
// Sends input to a stage the way the host window does, for tests and tools:
// taps, drags and pinches with the finger or the mouse, wheel turns and the
// back key. Time between steps passes on the runtime's manual clock.
#include "platform/input/Stage.h"

namespace platform {

class InputInjector {
public:
    enum class Source { Mouse, Touch };

    // Touch also switches the stage to raw touch points and marks it as a
    // touch device, as the editor screen does on a phone.
    InputInjector(Stage& stage, Source source);

    // One pointer (the mouse, or finger 1).
    void press(QPointF p);
    void move(QPointF p);
    void release(QPointF p);
    // Press and release `holdMs` apart.
    void tap(QPointF p, double holdMs = 50);
    // Press at `from`, `steps` moves `stepMs` apart ending at `to`, release.
    void drag(QPointF from, QPointF to, int steps = 10, double stepMs = 16);
    // Two fingers moving symmetrically about `centre`, from `startSpread`
    // apart to `endSpread` apart along the x axis (touch only).
    void pinch(QPointF centre, double startSpread, double endSpread, int steps = 10, double stepMs = 16);
    void wheel(QPointF p, int delta, Modifiers mods = {});
    bool backKey() { return stage_.backKey(); }

    // Raw fingers.
    void fingerDown(int id, QPointF p) { stage_.touchBegin(id, p); }
    void fingerMove(int id, QPointF p) { stage_.touchMove(id, p); }
    void fingerUp(int id, QPointF p) { stage_.touchEnd(id, p); }

private:
    void wait(double ms);

    Stage& stage_;
    Source source_;
};

}  // namespace platform
