#pragma once
// The tweening service: animates numeric properties of `TweenTarget`s over
// time, driven by the runtime's frame clock ("enterFrame").
//
// - `to(target, seconds, {{"x", 10}, {"alpha", 0}}, delay, onComplete)` starts
//   from the values the target has when the delay ends;
// - every tween uses the global default easing (start-up sets quadratic
//   in-out; until then it is linear);
// - a new tween of a property takes that property over from any older tween
//   of the same target when it starts moving (the older one keeps its other
//   properties and still completes);
// - `killTweensOf` stops every tween of a target at once, without completing;
// - a completion callback with a guard is weak: it is skipped once the guard
//   has expired, and the engine never keeps its owner alive.
//
// A target must outlive its tweens: its owner kills them before destroying it
// (or passes a `targetGuard`, after whose expiry the tween is dropped).
// `Runtime::reset()` drops every tween without completing it.
#include "platform/TweenTarget.h"

#include <QEasingCurve>
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

using TweenId = std::uint64_t;
// Property name and end value, animated in this order.
using TweenProperties = std::vector<std::pair<QString, double>>;

struct TweenSpec {
    struct Property {
        QString name;
        std::optional<double> from;  // none: the value the target has when the tween starts moving
        double to = 0;
    };
    TweenTarget* target = nullptr;  // may be null only when there are no properties (a timed callback)
    double durationMs = 0;
    double delayMs = 0;
    std::vector<Property> properties;
    std::function<void()> onComplete;
    std::weak_ptr<const void> completionGuard;  // weak completion when set
    std::weak_ptr<const void> targetGuard;      // drop the tween once this expires, when set
};

class Tweener {
public:
    // Starts a tween of `target` to the given values; returns its id (0 when
    // nothing was started: no target).
    static TweenId to(TweenTarget* target, double durationSeconds, const TweenProperties& properties,
                      double delaySeconds = 0, std::function<void()> onComplete = {},
                      std::weak_ptr<const void> completionGuard = {});
    // The general form: explicit start values, milliseconds, guards.
    static TweenId start(TweenSpec spec);

    static void kill(TweenId id);
    static void killTweensOf(const TweenTarget* target);
    static bool isActive(TweenId id);
    static bool isTweening(const TweenTarget* target);
    static std::size_t activeCount();

    static void setDefaultEase(const QEasingCurve& curve);
    static QEasingCurve defaultEase();
};

}  // namespace platform
