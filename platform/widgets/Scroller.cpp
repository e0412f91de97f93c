/*
 * Scrolls one content node along an axis by giving it a negative offset, from code, wheel, tween,
 * drag or glide. These all end in applyPosition(), which clamps, moves the content and sends
 * SCROLL. setScrollPosition() stops a running glide first, while dragging and gliding call
 * applyPosition() directly. A press puts move and release listeners on the stage, a long enough
 * move turns it into a drag, and the release may start a glide stepped once per frame. Expiring
 * drag_ or glideClock_ detaches the matching callbacks.
 */
#include "platform/widgets/Scroller.h"

#include "platform/Runtime.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

#include <algorithm>
#include <cmath>

namespace platform {

Scroller::Scroller(Axis axis) : axis_(axis), clipMask_(Shape::create())
{
    addChild(clipMask_);
    const auto guard = lifetime_.weak();
    addEventListener(
        PointerEvent::MOUSE_DOWN, [this](Event& e) { onPress(static_cast<PointerEvent&>(e)); }, 0, guard);
    addEventListener(
        PointerEvent::MOUSE_WHEEL,
        [this](Event& e) {
            const int lines = static_cast<PointerEvent&>(e).delta();
            // A positive delta scrolls back towards the start. Going through setScrollPosition()
            // lets the wheel interrupt a glide.
            if (canScroll()) setScrollPosition(position_ - lines * kWheelLineUnits);
        },
        0, guard);
}

Scroller::~Scroller() = default;

void Scroller::setContent(DisplayObjectPtr content)
{
    if (content_) {
        // The mask belongs to this scroller, so the old content must lose it before it leaves.
        content_->setMask(nullptr);
        removeChild(content_.get());
    }
    content_ = std::move(content);
    if (content_) addChildAt(content_, 0);
    drawViewport();
    // The old position carries over as far as the new content's length allows.
    setScrollPosition(position_);
    applyPosition(position_);
}

double Scroller::maxScrollPosition() const
{
    if (!content_) return 0;
    double extent = 0;
    const auto* group = dynamic_cast<const Group*>(content_.get());
    if (group) extent = axis_ == Axis::Vertical ? group->layoutHeight() : group->layoutWidth();
    // Content that is no group, or a group without a layout size on this axis, is measured by its
    // bounds. An extent of 500 at scale 2 counts as 1000, so a 300-unit viewport leaves 700 to
    // scroll.
    if (extent <= 0) {
        const QRectF r = content_->getBounds(content_.get());
        extent = r.isEmpty() ? 0 : std::max(0.0, along(r.bottomRight()));
        // Scaled content: its extent in the scroller's coordinates.
        extent *= axis_ == Axis::Vertical ? std::abs(content_->scaleY()) : std::abs(content_->scaleX());
    }
    const double viewport = axis_ == Axis::Vertical ? layoutHeight() : layoutWidth();
    return std::max(0.0, extent - viewport);
}

void Scroller::setScrollPosition(double position)
{
    stopGlide();
    applyPosition(position);
}

void Scroller::applyPosition(double position)
{
    // std::clamp would pass NaN through. Infinity goes to the start too, not to the end.
    if (!std::isfinite(position)) position = 0;
    position = std::clamp(position, 0.0, maxScrollPosition());
    // Done even when the position is unchanged, since newly set content has not been moved yet.
    if (content_) {
        if (axis_ == Axis::Vertical) content_->setY(-position);
        else content_->setX(-position);
    }
    // Without this, listeners that refresh on SCROLL would be called again for positions that did
    // not change.
    if (position == position_) return;
    position_ = position;
    Event e(SCROLL);
    dispatchEvent(e);
}

std::optional<double> Scroller::tweenValue(const QString& property) const
{
    if (property == SCROLL_POSITION) return position_;
    return Group::tweenValue(property);
}

bool Scroller::setTweenValue(const QString& property, double value)
{
    if (property != SCROLL_POSITION) return Group::setTweenValue(property, value);
    // A tween step therefore ends a glide, so the two do not pull against each other.
    setScrollPosition(value);
    return true;
}

void Scroller::setClipContent(bool clip)
{
    clipContent_ = clip;
    drawViewport();
}

void Scroller::layoutChanged()
{
    drawViewport();
    // Clamps to the new limits without stopping a glide, which setScrollPosition() would do.
    applyPosition(position_);
}

void Scroller::drawViewport()
{
    // An invisible fill over the viewport, so presses between the children
    // start drags too.
    graphics().clear();
    graphics().beginFill(0xFFFFFF, 0);
    graphics().drawRect(0, 0, layoutWidth(), layoutHeight());
    graphics().endFill();
    clipMask_->graphics().clear();
    clipMask_->graphics().beginFill(0xFFFFFF);
    clipMask_->graphics().drawRect(0, 0, layoutWidth(), layoutHeight());
    clipMask_->graphics().endFill();
    // An empty viewport turns clipping off, so content shows before a size has been set.
    const bool clipping = clipContent_ && layoutWidth() > 0 && layoutHeight() > 0;
    if (content_) content_->setMask(clipping ? clipMask_ : nullptr);
    // Unused, the mask's shape would be drawn and pressed like content.
    clipMask_->setVisible(clipping && content_);
}

void Scroller::onPress(PointerEvent& e)
{
    // Touching a gliding list halts it, even if no drag follows.
    stopGlide();
    Stage* stage = this->stage();
    if (!stage) return;
    // Clears up after an earlier press whose release never arrived; its stage listeners would
    // otherwise still run.
    endDrag();
    pressed_ = true;
    pressAlong_ = along(globalToLocal(e.stagePos()));
    pressPosition_ = position_;
    tracker_.reset();
    tracker_.add(Runtime::instance().nowMs(), position_);
    const auto guard = drag_.weak();
    // Listening on the stage keeps the drag going when the pointer leaves the scroller.
    stage->addEventListener(
        PointerEvent::MOUSE_MOVE, [this](Event& m) { onMove(static_cast<PointerEvent&>(m).stagePos()); }, 0, guard);
    stage->addEventListener(
        PointerEvent::MOUSE_UP, [this](Event&) { onRelease(); }, 0, guard);
}

void Scroller::onMove(const QPointF& stagePos)
{
    if (!pressed_) return;
    const double delta = along(globalToLocal(stagePos)) - pressAlong_;
    if (!dragging_) {
        if (std::abs(delta) < kDragThreshold || !canScroll()) return;
        dragging_ = true;
        // From now on the press belongs to the scroller: the release targets
        // it, so the child under the finger gets no click.
        childrenTookPresses_ = mouseChildren();
        setMouseChildren(false);
    }
    // Measured from the press, not from the last move: pressed at 200 with position 100, a pointer
    // at 150 gives position 150.
    applyPosition(pressPosition_ - delta);
    // Records the clamped position, so pushing on against an end of the content lowers the release
    // velocity to nothing.
    tracker_.add(Runtime::instance().nowMs(), position_);
}

void Scroller::onRelease()
{
    // Read before endDrag(), which resets the flag. A press that never became a drag starts no
    // glide.
    const bool wasDragging = dragging_;
    const double velocity = tracker_.velocity(Runtime::instance().nowMs());
    endDrag();
    if (wasDragging) startGlide(velocity);
}

void Scroller::endDrag()
{
    drag_.expire();
    // childrenTookPresses_ holds a current value only once a drag has begun.
    if (dragging_) setMouseChildren(childrenTookPresses_);
    pressed_ = dragging_ = false;
}

void Scroller::startGlide(double velocity)
{
    Glide glide(position_, velocity);
    // Too slow a release has no duration, so no frame callback is registered.
    if (glide.durationMs() <= 0) return;
    glide_ = glide;
    glideStartMs_ = Runtime::instance().nowMs();
    // The press that led here already stopped any earlier glide, so two callbacks do not run side
    // by side.
    Runtime::instance().onEnterFrame([this] { stepGlide(); }, glideClock_.weak());
}

void Scroller::stepGlide()
{
    if (!glide_) return;
    const double elapsed = Runtime::instance().nowMs() - glideStartMs_;
    const double target = glide_->positionAt(elapsed);
    // The target is stored unchanged unless it is clamped, which is why the comparison below can
    // be exact.
    applyPosition(target);
    // Over, or stopped by an end of the content.
    if (glide_->isOver(elapsed) || position_ != target) stopGlide();
}

void Scroller::stopGlide()
{
    glide_.reset();
    glideClock_.expire();
}

}  // namespace platform
