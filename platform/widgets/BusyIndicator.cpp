/*
 * Draws a ring of spokes into one Shape and moves the bright spoke on from a per-frame callback.
 * The stage events keep onStage_ current, and tick() combines it with a walk up the ancestors
 * before it steps. Colour, step and layout changes end in draw(), which rebuilds the ring from the
 * current fields.
 */
#include "platform/widgets/BusyIndicator.h"

#include "platform/Runtime.h"
#include "platform/display/DisplayEvents.h"

#include <QtMath>
#include <algorithm>

namespace platform {

BusyIndicator::BusyIndicator() : spokes_(Shape::create())
{
    addChild(spokes_);
    setMouseChildren(false);
    const auto guard = lifetime_.weak();
    addEventListener(
        DisplayEvents::ADDED_TO_STAGE, [this](Event&) { onStage_ = true; }, 0, guard);
    addEventListener(
        DisplayEvents::REMOVED_FROM_STAGE, [this](Event&) { onStage_ = false; }, 0, guard);
    Runtime::instance().onEnterFrame([this] { tick(); }, guard);
    draw();
}

void BusyIndicator::setColour(QRgb colour)
{
    colour_ = colour;
    draw();
}

bool BusyIndicator::isSpinning() const { return onStage_ && shown(); }

bool BusyIndicator::shown() const
{
    for (const DisplayObject* n = this; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

void BusyIndicator::tick()
{
    // Cheap when idle: a flag and, while on stage, a walk up the tree.
    if (!onStage_ || !shown()) return;
    const double now = Runtime::instance().nowMs();
    if (now - lastStepMs_ < kStepMs) return;
    // Taking now, rather than adding kStepMs, gives one step after a long pause instead of a
    // burst.
    lastStepMs_ = now;
    leading_ = (leading_ + 1) % kSpokes;
    draw();
}

void BusyIndicator::draw()
{
    const double side =
        layoutWidth() > 0 && layoutHeight() > 0 ? std::min(layoutWidth(), layoutHeight()) : kDefaultDiameter;
    const double outer = side / 2, inner = outer * 0.45, thickness = std::max(2.0, side * 0.09);
    // The diameter falls back when either side is 0, the centre for each side alone: a 100 by 0
    // box gives side 60, centred at 50, 30.
    spokes_->setPosition(layoutWidth() > 0 ? layoutWidth() / 2 : outer,
                         layoutHeight() > 0 ? layoutHeight() / 2 : outer);
    Graphics& g = spokes_->graphics();
    g.clear();
    for (int i = 0; i < kSpokes; ++i) {
        // The leading spoke is opaque; the ones behind it fade out.
        const int behind = (leading_ - i + kSpokes) % kSpokes;
        // Runs from 1.0 down to 0.25. With leading_ 2, spoke 5 is 9 behind, so its alpha is about
        // 0.39.
        const double alpha = 1.0 - 0.75 * behind / (kSpokes - 1);
        const double a = qDegreesToRadians(360.0 * i / kSpokes - 90);
        const double c = std::cos(a), s = std::sin(a);
        g.lineStyle(thickness, colour_, alpha);
        g.moveTo(c * inner, s * inner);
        g.lineTo(c * (outer - thickness / 2), s * (outer - thickness / 2));
    }
    g.noLine();
}

}  // namespace platform
