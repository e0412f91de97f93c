#pragma once
// The physics of a flung scroller, on the runtime's clock: the release
// velocity from the last moves of a drag, then a glide that slows evenly to
// rest. Qt's QScroller does the same but times itself on the real clock, so
// it cannot be stepped by the frame clock that the tests drive; this is the
// same curve written on our clock.
#include <QEasingCurve>
#include <deque>

namespace platform {

// Positions of a drag over time; the release velocity is taken from the
// last `windowMs` of samples (0 when the finger rested longer than that).
class VelocityTracker {
public:
    static constexpr double kWindowMs = 100;

    void reset() { samples_.clear(); }
    void add(double timeMs, double position);
    // Units per millisecond at `timeMs`.
    double velocity(double timeMs) const;

private:
    struct Sample {
        double t, p;
    };
    std::deque<Sample> samples_;
};

// A glide from `start` with `velocity` (units per ms) slowing at
// `deceleration` (units per ms²) to rest: an out-quad curve, whose starting
// slope is the velocity, over the time the deceleration needs to stop it
// (at most kMaxMs).
class Glide {
public:
    static constexpr double kDeceleration = 0.0025;
    static constexpr double kMaxMs = 2500;
    static constexpr double kMinVelocity = 0.05;  // slower releases just stop

    Glide(double start, double velocity, double deceleration = kDeceleration);
    double durationMs() const { return durationMs_; }
    double distance() const { return distance_; }
    // Position `elapsedMs` after the release (the end once it is over).
    double positionAt(double elapsedMs) const;
    bool isOver(double elapsedMs) const { return elapsedMs >= durationMs_; }

private:
    double start_, distance_ = 0, durationMs_ = 0;
    QEasingCurve curve_{QEasingCurve::OutQuad};
};

}  // namespace platform
