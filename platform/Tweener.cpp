/*
 * Runs tweens from one shared list that a single enterFrame listener steps on each frame.
 * Tweener::start only adds an entry; the target is first read and written in a later step, once
 * the delay has passed. A tween goes from waiting to moving to ended, and ending it means setting
 * a flag first and erasing it from the list afterwards. The engine holds the list weakly, so
 * queries and kills find nothing when no listener keeps it alive.
 */
#include "platform/Tweener.h"

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

#include <algorithm>

namespace platform {
namespace {
// Tells a guard that has expired from one that was never given, which expired() alone cannot do.
bool isRealGuard(const std::weak_ptr<const void>& g)
{
    const std::weak_ptr<const void> none;
    return g.owner_before(none) || none.owner_before(g);
}

// State of one started tween. `from` runs parallel to spec.properties once the tween moves, so
// whatever erases an entry from one must erase the same index from the other. The two guarded
// flags are worked out at the start, before any guard can be mistaken for an absent one.
struct ActiveTween {
    TweenId id = 0;
    TweenSpec spec;
    QEasingCurve ease;
    double startMs = 0;
    bool moving = false;  // the delay has passed and the start values are taken
    bool ended = false;   // completed or killed: never touched again
    bool completionGuarded = false;
    bool targetGuarded = false;
    std::vector<double> from;  // by property, once moving
};
using TweenPtr = std::shared_ptr<ActiveTween>;

struct TweenList {
    std::vector<TweenPtr> tweens;
};

struct Engine {
    // The list is owned by the frame listener: when the runtime drops its
    // listeners (reset), the tweens go with them and the next tween
    // subscribes afresh.
    std::weak_ptr<TweenList> list;
    QEasingCurve ease{QEasingCurve::Linear};
    TweenId nextId = 0;
};

Engine& engine()
{
    static Engine e;
    return e;
}

void step(TweenList& list);

// Returns null when there is no list and `create` is false, so a query or a kill never subscribes
// a listener. The list captured by the listener is the lasting owner; the engine and the callers
// of this function hold it only weakly or briefly.
std::shared_ptr<TweenList> liveList(bool create)
{
    auto list = engine().list.lock();
    if (!list && create) {
        list = std::make_shared<TweenList>();
        engine().list = list;
        Runtime::instance().onEnterFrame([list] { step(*list); });
    }
    return list;
}

void removeEnded(TweenList& list)
{
    std::erase_if(list.tweens, [](const TweenPtr& t) { return t->ended; });
}

// A tween that starts moving takes its properties over from the older
// tweens of the same target that are already moving.
void takeOverProperties(TweenList& list, const ActiveTween& starting)
{
    for (const TweenPtr& other : list.tweens) {
        // A tween still waiting out its delay keeps its properties; it takes them over itself when
        // it starts moving.
        if (other.get() == &starting || other->ended || !other->moving) continue;
        if (other->spec.target != starting.spec.target) continue;
        auto& props = other->spec.properties;
        // Backwards, so that erasing index i does not shift the entries still to be looked at.
        for (std::size_t i = props.size(); i-- > 0;) {
            const bool taken = std::any_of(starting.spec.properties.begin(), starting.spec.properties.end(),
                                           [&](const TweenSpec::Property& p) { return p.name == props[i].name; });
            if (!taken) continue;
            props.erase(props.begin() + static_cast<std::ptrdiff_t>(i));
            other->from.erase(other->from.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Takes the start values once, at the first step after the delay. An unknown property without an
// explicit start value is reported and erased, and i stays put, so `from` and the properties keep
// matching indexes. A null target is not reached here, since start refuses one that comes with
// properties.
void beginMoving(TweenList& list, ActiveTween& t)
{
    takeOverProperties(list, t);
    auto& props = t.spec.properties;
    for (std::size_t i = 0; i < props.size();) {
        std::optional<double> from = props[i].from;
        if (!from) from = t.spec.target->tweenValue(props[i].name);
        if (!from) {
            reportError(
                QStringLiteral("Tween: the target has no property \"%1\"; it is not animated").arg(props[i].name));
            props.erase(props.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        t.from.push_back(*from);
        ++i;
    }
    t.moving = true;
}

void complete(ActiveTween& t)
{
    // Set before the callback runs, so the callback already sees this tween as inactive and cannot
    // kill it again.
    t.ended = true;
    if (!t.spec.onComplete) return;
    if (t.completionGuarded && t.spec.completionGuard.expired()) return;
    // A failing callback is reported and goes no further, so step still reaches the tweens after
    // this one.
    try {
        t.spec.onComplete();
    } catch (const Error& e) {
        reportError(QStringLiteral("Tween completion failed: ") + e.message());
    } catch (const std::exception& e) {
        reportError(QStringLiteral("Tween completion failed: ") + QString::fromUtf8(e.what()));
    } catch (...) {
        reportError(QStringLiteral("Tween completion failed"));
    }
}

// Moves each tween to the present clock. With start 1000, delay 200 and duration 500, a step at
// 1325 has elapsed 125 and progress 0.25; from 0 to 80 with linear easing that sets 20. Tweens
// started by a callback are not in the snapshot and get their first step on a later frame.
void step(TweenList& list)
{
    const double now = Runtime::instance().nowMs();
    // A copy: completion callbacks start and kill tweens.
    const std::vector<TweenPtr> snapshot = list.tweens;
    for (const TweenPtr& tp : snapshot) {
        ActiveTween& t = *tp;
        // A callback earlier in this pass may have killed it; the snapshot still holds it.
        if (t.ended) continue;
        if (t.targetGuarded && t.spec.targetGuard.expired()) {
            t.ended = true;
            continue;
        }
        const double elapsed = now - t.startMs - t.spec.delayMs;
        if (elapsed < 0) continue;
        if (!t.moving) beginMoving(list, t);
        // A duration of 0 goes straight to the end values, without dividing by it.
        const double progress = t.spec.durationMs <= 0 ? 1.0 : std::min(1.0, elapsed / t.spec.durationMs);
        const double eased = progress >= 1.0 ? 1.0 : t.ease.valueForProgress(progress);
        for (std::size_t i = 0; i < t.spec.properties.size(); ++i) {
            const auto& p = t.spec.properties[i];
            // The last step sets the end value itself, free of rounding and of whatever the curve
            // gives at 1.
            const double value = progress >= 1.0 ? p.to : t.from[i] + (p.to - t.from[i]) * eased;
            t.spec.target->setTweenValue(p.name, value);
        }
        if (progress >= 1.0) complete(t);
    }
    removeEnded(list);
}

// Ends the matching tweens without calling onComplete. The flag matters as well as the erasing: a
// step in progress walks its own copy of the list and can only notice a kill by `ended`.
template <typename Pred>
void endWhere(Pred pred)
{
    auto list = liveList(false);
    if (!list) return;
    for (const TweenPtr& t : list->tweens)
        if (!t->ended && pred(*t)) t->ended = true;
    removeEnded(*list);
}
}  // namespace

TweenId Tweener::to(TweenTarget* target, double durationSeconds, const TweenProperties& properties, double delaySeconds,
                    std::function<void()> onComplete, std::weak_ptr<const void> completionGuard)
{
    if (!target) {
        reportError(QStringLiteral("Tween: no target"));
        return 0;
    }
    TweenSpec spec;
    spec.target = target;
    spec.durationMs = durationSeconds * 1000.0;
    spec.delayMs = delaySeconds * 1000.0;
    for (const auto& [name, value] : properties) spec.properties.push_back({name, std::nullopt, value});
    spec.onComplete = std::move(onComplete);
    spec.completionGuard = std::move(completionGuard);
    return start(std::move(spec));
}

TweenId Tweener::start(TweenSpec spec)
{
    if (!spec.target && !spec.properties.empty()) {
        reportError(QStringLiteral("Tween: no target"));
        return 0;
    }
    auto list = liveList(true);
    auto t = std::make_shared<ActiveTween>();
    t->id = ++engine().nextId;
    // Copied, so a later setDefaultEase leaves this tween's curve alone.
    t->ease = engine().ease;
    t->startMs = Runtime::instance().nowMs();
    // Both guards are examined before the spec is moved away below.
    t->completionGuarded = isRealGuard(spec.completionGuard);
    t->targetGuarded = isRealGuard(spec.targetGuard);
    spec.durationMs = std::max(0.0, spec.durationMs);
    spec.delayMs = std::max(0.0, spec.delayMs);
    t->spec = std::move(spec);
    list->tweens.push_back(t);
    return t->id;
}

void Tweener::kill(TweenId id)
{
    endWhere([id](const ActiveTween& t) { return t.id == id; });
}

void Tweener::killTweensOf(const TweenTarget* target)
{
    // Timed callbacks have a null target, so a null argument would otherwise end them all.
    if (!target) return;
    endWhere([target](const ActiveTween& t) { return t.spec.target == target; });
}

bool Tweener::isActive(TweenId id)
{
    auto list = liveList(false);
    if (!list) return false;
    return std::any_of(list->tweens.begin(), list->tweens.end(),
                       [id](const TweenPtr& t) { return !t->ended && t->id == id; });
}

bool Tweener::isTweening(const TweenTarget* target)
{
    auto list = liveList(false);
    if (!list || !target) return false;
    return std::any_of(list->tweens.begin(), list->tweens.end(),
                       [target](const TweenPtr& t) { return !t->ended && t->spec.target == target; });
}

std::size_t Tweener::activeCount()
{
    auto list = liveList(false);
    if (!list) return 0;
    // Ended tweens stay listed until the step in progress finishes, so the list's size could be
    // too high.
    return static_cast<std::size_t>(
        std::count_if(list->tweens.begin(), list->tweens.end(), [](const TweenPtr& t) { return !t->ended; }));
}

void Tweener::setDefaultEase(const QEasingCurve& curve) { engine().ease = curve; }

QEasingCurve Tweener::defaultEase() { return engine().ease; }

}  // namespace platform
