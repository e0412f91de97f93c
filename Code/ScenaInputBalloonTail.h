#pragma once
// What the scene's touch-down asks of a balloon item whose tail handle was
// pressed while the balloon was not selected: select it, then start the tail
// drag at once, as the handle's own press would have. (A selected balloon's
// handle takes such presses itself.) The balloon item implements it by
// calling its own tail-press handler.
namespace Code {

class IBalloonTailScena {
public:
    virtual ~IBalloonTailScena() = default;
    virtual void startTailDrag() = 0;
};

}  // namespace Code
