/*
 * Turns raw mouse, wheel and finger input into events on display nodes. The mouse entry points
 * apply the input hold, then call the pointer functions, which the primary finger also drives
 * after its own touch event. These look up the node, bring the over state up to date and only then
 * send. Position and button state must be stored before sending, because sendPointer builds its
 * events from them.
 */
#include "platform/input/Stage.h"

#include "platform/Runtime.h"
#include "platform/display/RasterCacheBudget.h"

namespace platform {

namespace {

struct Hit {
    bool hit = false;
    DisplayObjectPtr target;  // null: hit, but the nearest taking ancestor decides
};

// Searches depth first, the last child first since it lies on top. p stays in root coordinates all
// the way down; rootToC maps it into c. A hit without a target still ends the search among the
// siblings, so a node that takes no input covers those below it and the hit goes to the nearest
// ancestor with mouseEnabled.
Hit findTarget(const DisplayContainer& c, QPointF p, const QTransform& rootToC)
{
    const auto& kids = c.children();
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const DisplayObjectPtr& child = *it;
        if (!child->visible() || child->isMasking()) continue;
        // What a mask cuts off takes no input either.
        if (const auto& mask = child->mask(); mask && !mask->hitTestPoint(p, true)) continue;
        bool ok = false;
        const QTransform inv = child->localTransform().inverted(&ok);
        // A transform without an inverse, such as a scale of 0, leaves no area to hit.
        if (!ok) continue;
        const QTransform rootToChild = rootToC * inv;
        Hit h;
        const auto* cc = dynamic_cast<const DisplayContainer*>(child.get());
        if (cc && cc->mouseChildren()) {
            h = findTarget(*cc, p, rootToChild);
        } else if (child->hitShape(p, rootToChild)) {
            h.hit = true;
            if (child->isInteractive() && child->mouseEnabled()) h.target = child;
        }
        if (!h.hit) continue;
        if (!h.target && c.mouseEnabled())
            h.target = std::const_pointer_cast<DisplayContainer>(
                std::static_pointer_cast<const DisplayContainer>(c.shared_from_this()));
        return h;
    }
    // The container's own content lies beneath its children, so it is tried only when none of them
    // was hit.
    Hit own;
    if (c.hitContent(rootToC.map(p), 1.0)) {
        own.hit = true;
        if (c.mouseEnabled())
            own.target = std::const_pointer_cast<DisplayContainer>(
                std::static_pointer_cast<const DisplayContainer>(c.shared_from_this()));
    }
    return own;
}

}  // namespace

Stage::Stage(int width, int height) : width_(width), height_(height)
{
    RasterCacheBudget::instance().fitScreen(width, height);
}

void Stage::setSize(int width, int height)
{
    if (width == width_ && height == height_) return;
    width_ = width;
    height_ = height;
    // Cached pictures may take a few screens' worth of memory.
    RasterCacheBudget::instance().fitScreen(width, height);
    // The new size is already stored here, so resize listeners read the new sides.
    changed();
    StageResizeEvent e;
    dispatchEvent(e);
}

// The queued call holds only a weak pointer, so it does not keep the stage alive. It checks the
// orientation again because an earlier request may have turned the stage already: two portrait
// requests on 800 x 600 give 600 x 800, not a swap back.
void Stage::requestOrientation(Orientation o)
{
    if (o == orientation() || width_ == height_) return;
    std::weak_ptr<DisplayObject> self = weak_from_this();
    Runtime::instance().callLater([self, o] {
        auto s = std::static_pointer_cast<Stage>(self.lock());
        if (s && s->orientation() != o) s->setSize(s->height_, s->width_);
    });
}

// Never null, so callers use the result unchecked; the fallback needs a stage owned by a
// shared_ptr.
DisplayObjectPtr Stage::targetAt(QPointF pos)
{
    Hit h = findTarget(*this, pos, QTransform());
    return h.target ? h.target : shared_from_this();
}

void Stage::sendPointer(const QString& type, const DisplayObjectPtr& target, Modifiers mods, int delta)
{
    if (!target) return;
    PointerEvent e(type, pointer_, buttonDown_, mods, delta);
    target->dispatchEvent(e);
}

void Stage::updateOver(const DisplayObjectPtr& target, Modifiers mods)
{
    DisplayObjectPtr old = overTarget_.lock();
    if (old == target) return;
    // Stored before the events go out, so a listener that feeds in more input does not repeat this
    // change.
    overTarget_ = target;
    // Only a node still on this stage hears that the pointer left it.
    if (old && old->stage() == this) sendPointer(PointerEvent::MOUSE_OUT, old, mods);
    sendPointer(PointerEvent::MOUSE_OVER, target, mods);
}

void Stage::pointerDown(QPointF pos, Modifiers mods)
{
    pointer_ = pos;
    DisplayObjectPtr t = targetAt(pos);
    updateOver(t, mods);
    // Set after the over and out events, which still report the button as up, and before the
    // press, which reports it as down.
    buttonDown_ = true;
    downTarget_ = t;
    sendPointer(PointerEvent::MOUSE_DOWN, t, mods);
}

void Stage::pointerMove(QPointF pos, Modifiers mods)
{
    pointer_ = pos;
    DisplayObjectPtr t = targetAt(pos);
    updateOver(t, mods);
    sendPointer(PointerEvent::MOUSE_MOVE, t, mods);
}

void Stage::pointerUp(QPointF pos, Modifiers mods)
{
    pointer_ = pos;
    DisplayObjectPtr t = targetAt(pos);
    updateOver(t, mods);
    const bool wasDown = buttonDown_;
    buttonDown_ = false;
    sendPointer(PointerEvent::MOUSE_UP, t, mods);
    DisplayObjectPtr down = downTarget_.lock();
    downTarget_.reset();
    // Checked after the mouseUp listeners ran, so one of them can still stop the click by holding
    // input.
    if (!wasDown || down != t || inputHeld()) return;
    const double now = Runtime::instance().nowMs();
    if (t->doubleClickEnabled() && lastClickTarget_.lock() == t && now - lastClickMs_ < kDoubleClickMs) {
        // Forgetting the node makes a third click start afresh: clicks at 0, 300 and 400 ms send
        // click, doubleClick, click.
        lastClickTarget_.reset();
        sendPointer(PointerEvent::DOUBLE_CLICK, t, mods);
        return;
    }
    lastClickTarget_ = t;
    lastClickMs_ = now;
    sendPointer(PointerEvent::CLICK, t, mods);
}

void Stage::mouseDown(QPointF pos, Modifiers mods)
{
    if (inputHeld()) {
        pointer_ = pos;
        return;
    }
    pointerDown(pos, mods);
}

void Stage::mouseMove(QPointF pos, Modifiers mods)
{
    if (inputHeld()) {
        pointer_ = pos;
        return;
    }
    pointerMove(pos, mods);
}

void Stage::mouseUp(QPointF pos, Modifiers mods) { pointerUp(pos, mods); }

void Stage::mouseWheel(QPointF pos, int delta, Modifiers mods)
{
    pointer_ = pos;
    if (inputHeld()) return;
    sendPointer(PointerEvent::MOUSE_WHEEL, targetAt(pos), mods, delta);
}

void Stage::touchBegin(int id, QPointF pos)
{
    if (touches_.count(id)) return;  // a begin for a finger already down is noise
    if (inputHeld()) return;         // nor does its end count later
    // When the primary finger lifts while another stays down, no finger takes over; the next
    // primary is the first to touch after all have lifted.
    const bool primary = touches_.empty();
    touches_.insert(id);
    if (primary) {
        primaryTouch_ = id;
        pointer_ = pos;
    }
    if (multitouchMode_ == MultitouchMode::TouchPoint) {
        TouchEvent e(TouchEvent::TOUCH_BEGIN, id, primary, pos);
        targetAt(pos)->dispatchEvent(e);
    }
    if (primary) pointerDown(pos, {});
}

void Stage::touchMove(int id, QPointF pos)
{
    if (!touches_.count(id) || inputHeld()) return;
    const bool primary = id == primaryTouch_;
    if (primary) pointer_ = pos;
    if (multitouchMode_ == MultitouchMode::TouchPoint) {
        TouchEvent e(TouchEvent::TOUCH_MOVE, id, primary, pos);
        targetAt(pos)->dispatchEvent(e);
    }
    if (primary) pointerMove(pos, {});
}

void Stage::touchEnd(int id, QPointF pos)
{
    if (!touches_.count(id)) return;
    touches_.erase(id);
    const bool primary = id == primaryTouch_;
    if (primary) {
        primaryTouch_ = -1;
        pointer_ = pos;
    }
    if (multitouchMode_ == MultitouchMode::TouchPoint) {
        TouchEvent e(TouchEvent::TOUCH_END, id, primary, pos);
        targetAt(pos)->dispatchEvent(e);
    }
    if (primary) pointerUp(pos, {});
}

bool Stage::backKey()
{
    BackKeyEvent e;
    dispatchEvent(e);
    return e.isDefaultPrevented();
}

}  // namespace platform
