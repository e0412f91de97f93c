#pragma once
// Anything a tween can animate: numeric properties by name. Display nodes
// implement it for x, y, alpha, width, height, scaleX, scaleY and rotation.
#include <QString>
#include <optional>

namespace platform {

class TweenTarget {
public:
    virtual ~TweenTarget() = default;
    // The property's present value, or none when the target has no such property.
    virtual std::optional<double> tweenValue(const QString& property) const = 0;
    // Sets the property; false when the target has no such property.
    virtual bool setTweenValue(const QString& property, double value) = 0;
};

}  // namespace platform
