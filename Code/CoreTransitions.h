#pragma once
// Screen transitions as plain values for the view navigator: going forward
// slides the new screen up over the old one; leaving slides the old one down
// to uncover the screen below. Both suspend background work while they run.
namespace Code {

struct ViewTransition {
    enum class Kind { Slide, CrossFade };
    enum class Direction { Up, Down, Left, Right };
    enum class Mode { Cover, Uncover, Push };

    Kind kind = Kind::Slide;
    Direction direction = Direction::Left;
    Mode mode = Mode::Push;
    bool suspendBackgroundProcessing = false;
    // Milliseconds; negative means the navigator's own default duration.
    int durationMs = -1;

    bool operator==(const ViewTransition&) const = default;
};

}  // namespace Code
