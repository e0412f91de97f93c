#pragma once
// Typed events with a target, listeners with priorities, weak listeners,
// cancellation and bubbling along `eventParent()`.
//
// Rules every dispatcher follows:
// - dispatch is synchronous: every listener has run when it returns;
// - higher priority runs first, equal priorities in the order added;
// - the listener list is taken when a node's turn begins: listeners added
//   during a dispatch wait for the next one, listeners removed during it are
//   not called;
// - a listener with a guard is weak: once the guard has expired it is never
//   called again and is dropped;
// - a listener that throws is reported and the others still run.
#include "platform/Event.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

using ListenerId = std::uint64_t;
using Listener = std::function<void(Event&)>;

class EventDispatcher {
public:
    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    // Adds a listener; returns its id for removal. `guard` makes it weak.
    ListenerId addEventListener(const QString& type, Listener listener, int priority = 0,
                                std::weak_ptr<const void> guard = {}, bool useCapture = false);
    void removeEventListener(const QString& type, ListenerId id);
    // Removes a listener by id whatever its type.
    void removeEventListener(ListenerId id);
    void removeAllEventListeners();
    bool hasEventListener(const QString& type) const;

    // Sends the event to this node (and, for a bubbling event, to its
    // ancestors). Returns false when a listener prevented the default.
    bool dispatchEvent(Event& event);

protected:
    // The next node up for capture and bubbling; none by default.
    virtual EventDispatcher* eventParent() const { return nullptr; }

private:
    struct Entry {
        ListenerId id;
        Listener fn;
        int priority;
        std::weak_ptr<const void> guard;
        bool guarded;
        bool useCapture;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    void invoke(Event& event, bool capturePhase);
    void purge(const QString& type);

    std::map<QString, EntryList> listeners_;
    // Set while this dispatcher is being destroyed or has been: guards
    // against a dispatch that outlives its listeners.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform
