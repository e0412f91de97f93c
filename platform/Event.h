#pragma once
// Base of every event the system dispatches: a type text, the bubbles and
// cancelable flags, prevent-default and the propagation stops.
#include <QString>

namespace platform {

class EventDispatcher;

class Event {
public:
    enum class Phase { None = 0, Capturing = 1, AtTarget = 2, Bubbling = 3 };

    explicit Event(QString type, bool bubbles = false, bool cancelable = false);
    virtual ~Event() = default;

    const QString& type() const { return type_; }
    bool bubbles() const { return bubbles_; }
    bool cancelable() const { return cancelable_; }

    // Only a cancelable event can be refused.
    void preventDefault()
    {
        if (cancelable_) defaultPrevented_ = true;
    }
    bool isDefaultPrevented() const { return defaultPrevented_; }

    // Stops after the listeners of the current node have run.
    void stopPropagation() { propagationStopped_ = true; }
    // Stops at once: no further listener runs, not even on this node.
    void stopImmediatePropagation()
    {
        propagationStopped_ = true;
        immediateStopped_ = true;
    }
    bool isPropagationStopped() const { return propagationStopped_; }
    bool isImmediatePropagationStopped() const { return immediateStopped_; }

    EventDispatcher* target() const { return target_; }
    EventDispatcher* currentTarget() const { return currentTarget_; }
    Phase phase() const { return phase_; }

private:
    friend class EventDispatcher;
    QString type_;
    bool bubbles_;
    bool cancelable_;
    bool defaultPrevented_ = false;
    bool propagationStopped_ = false;
    bool immediateStopped_ = false;
    EventDispatcher* target_ = nullptr;
    EventDispatcher* currentTarget_ = nullptr;
    Phase phase_ = Phase::None;
};

}  // namespace platform
