/*
 * Turns the samples of a drag into a release velocity, and that velocity into a position over
 * time. Glide fixes its duration and distance in the constructor, so positionAt() depends on the
 * elapsed time alone and tolerates uneven frames.
 */
#include "platform/widgets/ScrollInertia.h"

#include <algorithm>
#include <cmath>

namespace platform {

void VelocityTracker::add(double timeMs, double position)
{
    samples_.push_back({timeMs, position});
    while (samples_.size() > 2 && samples_.front().t < timeMs - kWindowMs) samples_.pop_front();
}

double VelocityTracker::velocity(double timeMs) const
{
    if (samples_.size() < 2) return 0;
    const Sample& last = samples_.back();
    if (timeMs - last.t > kWindowMs) return 0;  // the finger rested before lifting
    // The oldest sample still inside the window.
    const Sample* first = &samples_.front();
    for (const Sample& s : samples_) {
        if (s.t >= last.t - kWindowMs) {
            first = &s;
            break;
        }
    }
    const double dt = last.t - first->t;
    // Two samples further apart than the window leave the last one as its own start, so dt is 0
    // and so is the velocity.
    return dt > 0 ? (last.p - first->p) / dt : 0;
}

Glide::Glide(double start, double velocity, double deceleration) : start_(start)
{
    if (std::abs(velocity) < kMinVelocity || deceleration <= 0) return;
    // Velocity 1 at the default deceleration lasts 400 ms and covers 200 units; velocity 10 would
    // need 4000 ms and is cut to 2500.
    durationMs_ = std::min(std::abs(velocity) / deceleration, kMaxMs);
    // Out-quad starts with slope 2: distance / duration * 2 = velocity.
    distance_ = velocity * durationMs_ / 2;
}

double Glide::positionAt(double elapsedMs) const
{
    if (durationMs_ <= 0 || elapsedMs >= durationMs_) return start_ + distance_;
    if (elapsedMs <= 0) return start_;
    return start_ + distance_ * curve_.valueForProgress(elapsedMs / durationMs_);
}

}  // namespace platform
