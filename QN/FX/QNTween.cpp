#include "QN/FX/QNTween.h"

#include "QN/Util/TraceFailures.h"
#include "platform/Tweener.h"

#include <optional>

namespace QN {
namespace {
// The extra time the group is given beyond its property animations.
constexpr double kGroupExtraMs = 50;

bool isRealGuard(const std::weak_ptr<const void>& g)
{
    const std::weak_ptr<const void> none;
    return g.owner_before(none) || none.owner_before(g);
}
}  // namespace

void QNTweenGroup::play()
{
    if (playing_ || ended_) return;
    playing_ = true;
    for (const Animation& a : animations_) {
        platform::TweenSpec spec;
        spec.target = a.target;
        spec.durationMs = a.durationMs;
        spec.delayMs = startDelayMs_;
        spec.properties.push_back({a.property, a.from, a.to});
        platform::Tweener::start(std::move(spec));
    }
    // The group's own end: a timed step of the same engine, holding the group.
    platform::TweenSpec end;
    end.durationMs = durationMs_;
    end.delayMs = startDelayMs_;
    end.onComplete = [self = shared_from_this()] { self->finish(); };
    platform::Tweener::start(std::move(end));
}

void QNTweenGroup::finish()
{
    playing_ = false;
    ended_ = true;
    const auto callbacks = endCallbacks_;
    for (const QNTweenEndCallback& cb : callbacks) {
        if (isRealGuard(cb.owner) && cb.owner.expired()) continue;
        traceFailures(cb.fn);  // the other callbacks still run
    }
}

std::shared_ptr<QNTweenGroup> QNTween::Tween(const std::vector<platform::TweenTarget*>& targets,
                                             const QStringList& properties, const std::vector<double>& fromValues,
                                             const std::vector<double>& toValues, int duration, int delay,
                                             const std::vector<QNTweenEndCallback>& onEnd, bool play)
{
    if (targets.empty() || properties.isEmpty()) return nullptr;
    auto group = std::make_shared<QNTweenGroup>();
    group->durationMs_ = duration + kGroupExtraMs;
    group->startDelayMs_ = delay;
    for (platform::TweenTarget* target : targets) {
        if (!target) return nullptr;
        for (qsizetype i = 0; i < properties.size(); ++i) {
            const auto index = static_cast<std::size_t>(i);
            if (index >= toValues.size()) continue;
            std::optional<double> from;
            if (index < fromValues.size()) from = fromValues[index];
            else from = target->tweenValue(properties[i]);
            if (!from) continue;  // the target has no such property
            group->animations_.push_back({target, properties[i], *from, toValues[index], double(duration)});
        }
    }
    for (const QNTweenEndCallback& cb : onEnd)
        if (cb.fn) group->endCallbacks_.push_back(cb);
    if (play) group->play();
    return group;
}

}  // namespace QN
