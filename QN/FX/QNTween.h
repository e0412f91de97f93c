#pragma once
// QNTween::Tween: animates several numeric properties of several targets
// together, each from a given start value to a given end value, as one
// parallel group on the platform's tweening engine.
//
// The group runs `duration + 50` ms after its start delay; every property
// animation inside it lasts `duration` ms, eased with the engine's default
// easing. End callbacks run when the group ends; one given with an owner
// guard is weak (skipped once the owner is gone, never keeping it alive). A
// running group keeps itself alive; otherwise it lives as long as the caller
// holds it.
#include "platform/TweenTarget.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

namespace QN {

struct QNTweenEndCallback {
    std::function<void()> fn;         // an empty function is "not a function": skipped
    std::weak_ptr<const void> owner;  // optional: makes the callback weak
};

// The parallel group Tween returns.
class QNTweenGroup : public std::enable_shared_from_this<QNTweenGroup> {
public:
    struct Animation {
        platform::TweenTarget* target;
        QString property;
        double from;
        double to;
        double durationMs;
    };

    // Starts the group (once; a second call does nothing).
    void play();
    bool isPlaying() const { return playing_; }
    bool hasEnded() const { return ended_; }

    double durationMs() const { return durationMs_; }
    double startDelayMs() const { return startDelayMs_; }
    const std::vector<Animation>& animations() const { return animations_; }
    std::size_t endCallbackCount() const { return endCallbacks_.size(); }

private:
    friend class QNTween;
    void finish();

    std::vector<Animation> animations_;
    std::vector<QNTweenEndCallback> endCallbacks_;
    double durationMs_ = 0;
    double startDelayMs_ = 0;
    bool playing_ = false;
    bool ended_ = false;
};

class QNTween {
public:
    // `onEnd` holds one callback or several, run in order; empty functions
    // are skipped. Returns the group, or null when targets or properties is empty or a
    // target is null. A property without a start value starts from the
    // target's present value; one without an end value is not animated.
    static std::shared_ptr<QNTweenGroup> Tween(const std::vector<platform::TweenTarget*>& targets,
                                               const QStringList& properties, const std::vector<double>& fromValues,
                                               const std::vector<double>& toValues, int duration = 1000, int delay = 0,
                                               const std::vector<QNTweenEndCallback>& onEnd = {}, bool play = true);
};

}  // namespace QN
