/*
 * Measures every angle as a clockwise offset from the arc's start, so an arc that passes through 0
 * needs no case of its own.
 */
#include "platform/ik/RotationArc.h"

#include <algorithm>
#include <cmath>

namespace platform::ik {

double wrapPositive(double a)
{
    double w = std::fmod(a, kTwoPi);
    if (w < 0) w += kTwoPi;
    if (w >= kTwoPi) w = 0;  // fmod of a tiny negative can round up to 2π
    return w;
}

double wrapSigned(double a)
{
    double w = wrapPositive(a);
    return w > kPi ? w - kTwoPi : w;
}

double RotationArc::width() const { return wrapPositive(max - min); }

bool RotationArc::contains(double r, double slack) const
{
    const double w = width();
    const double offset = wrapPositive(r - min);
    if (offset <= w + slack) return true;
    return kTwoPi - offset <= slack;  // just anticlockwise of min
}

double RotationArc::nearestOnArc(double r) const
{
    const double w = width();
    const double offset = wrapPositive(r - min);
    if (offset <= w) return r;
    const double pastMax = offset - w;         // anticlockwise back to max
    const double beforeMin = kTwoPi - offset;  // clockwise on to min
    return pastMax <= beforeMin ? r - pastMax : r + beforeMin;
}

// In degrees, on an arc from 350 to 20 (width 30), a joint at 10 has offset 20, so a delta of 45
// is cut to 10. From 40, outside the arc, it first turns -20 back to max.
double RotationArc::limitTurn(double current, double delta) const
{
    const double w = width();
    double offset = wrapPositive(current - min);
    double turn = 0;
    if (offset > w) {
        const double pastMax = offset - w;
        const double beforeMin = kTwoPi - offset;
        if (pastMax <= beforeMin) {
            turn = -pastMax;
            offset = w;
        } else {
            turn = beforeMin;
            offset = 0;
        }
    }
    // The offset is not wrapped after adding delta, so a large turn stops at a bound.
    return turn + std::clamp(offset + delta, 0.0, w) - offset;
}

}  // namespace platform::ik
