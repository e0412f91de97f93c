#pragma once
// A joint's allowed rotations: the arc reached by turning clockwise from
// `min` to `max`, both stored in [0, 2π). The arc may pass through 0
// (min > max) and may have zero width (min == max). Angles are radians,
// clockwise on screen, relative to the parent part.
namespace platform::ik {

inline constexpr double kTwoPi = 6.283185307179586476925286766559;
inline constexpr double kPi = 3.1415926535897932384626433832795;

// a wrapped into [0, 2π).
double wrapPositive(double a);
// a wrapped into (-π, π].
double wrapSigned(double a);

struct RotationArc {
    double min = 0;
    double max = 0;

    // Clockwise width of the arc, in [0, 2π).
    double width() const;
    // True when r (any real angle) lies on the arc; `slack` widens both ends.
    bool contains(double r, double slack = 0) const;
    // The turn that takes `current` as far as possible towards current + delta
    // without leaving the arc or crossing the barred side: a joint that
    // starts outside is first brought to its nearer bound. delta is taken
    // as the direction and size of a continuous turn.
    double limitTurn(double current, double delta) const;
    // The angle on the arc nearest to r (r itself when it lies on it).
    double nearestOnArc(double r) const;
};

}  // namespace platform::ik
