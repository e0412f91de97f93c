/*
 * Plays gestures on a Stage through its mouse calls or its touch calls, as chosen at construction.
 * A drag or tap is built from press, move and release, with the runtime's clock advanced in
 * between, so the whole gesture has been delivered when the method returns. pinch goes straight to
 * the touch calls whatever the source, since it needs two pointers.
 */
#include "harness/InputInjector.h"

#include "platform/Runtime.h"

namespace platform {

InputInjector::InputInjector(Stage& stage, Source source) : stage_(stage), source_(source)
{
    if (source == Source::Touch) {
        stage.setSupportsTouchEvents(true);
        stage.setMultitouchMode(Stage::MultitouchMode::TouchPoint);
    }
}

void InputInjector::wait(double ms)
{
    if (ms > 0) Runtime::instance().advanceTime(ms);
}

void InputInjector::press(QPointF p)
{
    if (source_ == Source::Touch) stage_.touchBegin(1, p);
    else stage_.mouseDown(p);
}

void InputInjector::move(QPointF p)
{
    if (source_ == Source::Touch) stage_.touchMove(1, p);
    else stage_.mouseMove(p);
}

void InputInjector::release(QPointF p)
{
    if (source_ == Source::Touch) stage_.touchEnd(1, p);
    else stage_.mouseUp(p);
}

void InputInjector::tap(QPointF p, double holdMs)
{
    press(p);
    wait(holdMs);
    release(p);
}

void InputInjector::drag(QPointF from, QPointF to, int steps, double stepMs)
{
    // At least one step, so the division below is defined and the last move lands on `to`: 4 steps
    // from x 0 to 100 move to 25, 50, 75 and 100.
    steps = std::max(1, steps);
    press(from);
    for (int i = 1; i <= steps; ++i) {
        wait(stepMs);
        move(from + (to - from) * (double(i) / steps));
    }
    release(to);
}

void InputInjector::pinch(QPointF centre, double startSpread, double endSpread, int steps, double stepMs)
{
    steps = std::max(1, steps);
    // Finger 1 lies half the spread to the left, finger 2 half to the right: a spread of 80 about
    // x 200 puts them at 160 and 240.
    auto at = [&](double spread, int finger) { return centre + QPointF((finger == 1 ? -0.5 : 0.5) * spread, 0); };
    stage_.touchBegin(1, at(startSpread, 1));
    stage_.touchBegin(2, at(startSpread, 2));
    for (int i = 1; i <= steps; ++i) {
        wait(stepMs);
        const double s = startSpread + (endSpread - startSpread) * (double(i) / steps);
        stage_.touchMove(1, at(s, 1));
        stage_.touchMove(2, at(s, 2));
    }
    stage_.touchEnd(2, at(endSpread, 2));
    stage_.touchEnd(1, at(endSpread, 1));
}

void InputInjector::wheel(QPointF p, int delta, Modifiers mods) { stage_.mouseWheel(p, delta, mods); }

}  // namespace platform
