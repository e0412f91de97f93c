/*
 * Keeps listeners per event type in priority order and runs them along a path of dispatchers:
 * capture from the root down, then the target, then bubbling back up. Listeners may change the
 * lists or destroy dispatchers while they run, so a dispatch works on copies: the ancestor path, a
 * snapshot of each list, and shared life flags that outlast their dispatchers. Removal also marks
 * the entry, which the snapshot shares, so a removed listener is skipped.
 */
#include "platform/EventDispatcher.h"

#include "platform/Diagnostics.h"

#include <algorithm>

namespace platform {
namespace {
// One counter serves all dispatchers, so an id is unique across them and starts at 1; it has no
// lock.
ListenerId nextListenerId()
{
    static ListenerId next = 0;
    return ++next;
}
}  // namespace

EventDispatcher::~EventDispatcher() { *alive_ = false; }

ListenerId EventDispatcher::addEventListener(const QString& type, Listener listener, int priority,
                                             std::weak_ptr<const void> guard, bool useCapture)
{
    auto entry = std::make_shared<Entry>();
    entry->id = nextListenerId();
    entry->fn = std::move(listener);
    entry->priority = priority;
    const std::weak_ptr<const void> none;
    // An expired guard still differs in ownership from an empty weak_ptr, so it counts as a guard,
    // whereas expired() would be true for both. Tested before the move below empties it.
    entry->guarded = guard.owner_before(none) || none.owner_before(guard);  // a real guard given
    entry->guard = std::move(guard);
    entry->useCapture = useCapture;
    EntryList& list = listeners_[type];
    // Keep the list ordered by priority, stable for equal priorities.
    auto pos = std::find_if(list.begin(), list.end(), [&](const auto& e) { return e->priority < entry->priority; });
    // With priorities 5, 0, 0 in the list, a new 3 goes before the first 0 and a new 0 goes last.
    list.insert(pos, entry);
    return entry->id;
}

void EventDispatcher::removeEventListener(const QString& type, ListenerId id)
{
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    for (auto e = list.begin(); e != list.end(); ++e) {
        if ((*e)->id == id) {
            (*e)->removed = true;
            list.erase(e);
            break;
        }
    }
    if (list.empty()) listeners_.erase(it);
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    for (auto& [type, list] : listeners_) {
        for (auto e = list.begin(); e != list.end(); ++e) {
            if ((*e)->id == id) {
                (*e)->removed = true;
                list.erase(e);
                // Copied because `type` refers into the map node that the erase destroys.
                // Returning at once keeps the loop from stepping on from an erased node.
                QString key = type;
                if (list.empty()) listeners_.erase(key);
                return;
            }
        }
    }
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& [type, list] : listeners_)
        for (auto& e : list) e->removed = true;
    listeners_.clear();
}

bool EventDispatcher::hasEventListener(const QString& type) const
{
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return false;
    // An expired listener may still be in the list, as purge runs only after an invoke that met
    // one.
    return std::any_of(it->second.begin(), it->second.end(),
                       [](const auto& e) { return !e->removed && (!e->guarded || !e->guard.expired()); });
}

void EventDispatcher::purge(const QString& type)
{
    auto it = listeners_.find(type);
    if (it == listeners_.end()) return;
    auto& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const auto& e) { return e->guarded && e->guard.expired(); }),
               list.end());
    if (list.empty()) listeners_.erase(it);
}

void EventDispatcher::invoke(Event& event, bool capturePhase)
{
    auto it = listeners_.find(event.type());
    if (it == listeners_.end()) return;
    const EntryList snapshot = it->second;  // taken when this node's turn begins
    std::shared_ptr<bool> alive = alive_;
    bool sawExpired = false;
    event.currentTarget_ = this;
    for (const auto& entry : snapshot) {
        if (entry->removed) continue;
        if (entry->useCapture != capturePhase) continue;
        if (entry->guarded && entry->guard.expired()) {
            sawExpired = true;
            continue;
        }
        runReportingFailures([&] { return QStringLiteral("Listener of \"%1\"").arg(event.type()); },
                             [&] { entry->fn(event); });
        if (!*alive) return;  // a listener destroyed this dispatcher
        if (event.immediateStopped_) break;
    }
    // Waits until the loop is over and looks the list up again, since a listener may have changed
    // the map.
    if (sawExpired) purge(event.type());
}

bool EventDispatcher::dispatchEvent(Event& event)
{
    event.target_ = this;
    event.propagationStopped_ = false;
    event.immediateStopped_ = false;

    // Path from the target's parent up to the root. A listener may destroy
    // any node of it (a box closed by its own button leaves and goes), so
    // each node is taken with its life flag and skipped once it has died.
    struct Step {
        EventDispatcher* node;
        std::shared_ptr<bool> alive;
    };
    std::vector<Step> ancestors;
    // Gathered for non-bubbling events too, as the capture phase visits ancestors either way; a
    // change of parent during the dispatch does not alter it.
    for (EventDispatcher* p = eventParent(); p; p = p->eventParent()) ancestors.push_back({p, p->alive_});
    const std::shared_ptr<bool> targetAlive = alive_;

    // Capture: root down to the parent.
    event.phase_ = Event::Phase::Capturing;
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped_; ++it)
        if (*it->alive) it->node->invoke(event, true);

    // Only listeners added without useCapture run at the target. A capture listener may have
    // destroyed this object, hence the flag; after this step only the event and locals are used.
    if (!event.propagationStopped_ && *targetAlive) {
        event.phase_ = Event::Phase::AtTarget;
        invoke(event, false);
    }

    if (event.bubbles_) {
        event.phase_ = Event::Phase::Bubbling;
        for (const Step& step : ancestors) {
            if (event.propagationStopped_) break;
            if (*step.alive) step.node->invoke(event, false);
        }
    }
    event.phase_ = Event::Phase::None;
    event.currentTarget_ = nullptr;
    return !event.defaultPrevented_;
}

}  // namespace platform
