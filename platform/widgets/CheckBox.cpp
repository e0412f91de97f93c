/*
 * Keeps a selected flag and redraws the square, with or without its tick, when the flag changes;
 * clicks go through the same setter as code does, then announce the change.
 */
#include "platform/widgets/CheckBox.h"

#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"

namespace platform {

CheckBox::CheckBox() : box_(Shape::create())
{
    addChild(box_);
    setMouseChildren(false);
    draw();
    addEventListener(
        PointerEvent::CLICK,
        [this](Event&) {
            if (!enabled()) return;
            setSelected(!selected_);
            Event change(CHANGE);
            // Sent after the flag has turned, so a listener that reads selected() gets the new
            // state.
            dispatchEvent(change);
        },
        0, lifetime_.weak());
}

void CheckBox::setSelected(bool selected)
{
    if (selected == selected_) return;
    selected_ = selected;
    draw();
}

void CheckBox::draw()
{
    auto& g = box_->graphics();
    g.clear();
    g.lineStyle(3, kInk);
    g.beginFill(0xFFFFFF);
    g.drawRoundRect(0, 0, kSide, kSide, 8, 8);
    g.endFill();
    if (!selected_) return;
    g.lineStyle(5, kInk);
    g.moveTo(7, 17);
    g.lineTo(14, 24);
    g.lineTo(26, 9);
}

}  // namespace platform
