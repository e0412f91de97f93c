#pragma once
// Pointer, touch and key events of the stage. All bubble from the target up
// to the stage (stage listeners run last); positions are stage pixels.
#include "platform/Event.h"

#include <QPointF>
#include <QString>

namespace platform {

class DisplayObject;

struct Modifiers {
    bool control = false;
    bool command = false;  // the Meta key on a computer
    bool shift = false;
    bool alt = false;
};

class PointerEvent : public Event {
public:
    static inline const QString MOUSE_DOWN = QStringLiteral("mouseDown");
    static inline const QString MOUSE_UP = QStringLiteral("mouseUp");
    static inline const QString MOUSE_MOVE = QStringLiteral("mouseMove");
    // Sent to the node the pointer leaves (also while pressed, sliding off).
    static inline const QString MOUSE_OUT = QStringLiteral("mouseOut");
    static inline const QString MOUSE_OVER = QStringLiteral("mouseOver");
    static inline const QString CLICK = QStringLiteral("click");
    static inline const QString DOUBLE_CLICK = QStringLiteral("doubleClick");
    static inline const QString MOUSE_WHEEL = QStringLiteral("mouseWheel");

    PointerEvent(const QString& type, QPointF stagePos, bool buttonDown, Modifiers mods = {}, int delta = 0)
        : Event(type, true, false), stagePos_(stagePos), buttonDown_(buttonDown), mods_(mods), delta_(delta)
    {
    }

    QPointF stagePos() const { return stagePos_; }
    double stageX() const { return stagePos_.x(); }
    double stageY() const { return stagePos_.y(); }
    // The position in the coordinates of the node whose listeners run.
    QPointF localPos() const;
    bool buttonDown() const { return buttonDown_; }
    const Modifiers& modifiers() const { return mods_; }
    bool ctrlKey() const { return mods_.control; }
    bool commandKey() const { return mods_.command; }
    // Wheel: lines turned, positive away from the user (3 per notch).
    int delta() const { return delta_; }
    DisplayObject* targetNode() const;

private:
    QPointF stagePos_;
    bool buttonDown_;
    Modifiers mods_;
    int delta_;
};

class TouchEvent : public Event {
public:
    static inline const QString TOUCH_BEGIN = QStringLiteral("touchBegin");
    static inline const QString TOUCH_MOVE = QStringLiteral("touchMove");
    static inline const QString TOUCH_END = QStringLiteral("touchEnd");

    TouchEvent(const QString& type, int touchPointId, bool primary, QPointF stagePos)
        : Event(type, true, false), id_(touchPointId), primary_(primary), stagePos_(stagePos)
    {
    }

    int touchPointId() const { return id_; }
    bool isPrimaryTouchPoint() const { return primary_; }
    QPointF stagePos() const { return stagePos_; }
    double stageX() const { return stagePos_.x(); }
    double stageY() const { return stagePos_.y(); }
    QPointF localPos() const;
    DisplayObject* targetNode() const;

private:
    int id_;
    bool primary_;
    QPointF stagePos_;
};

// The hardware back key (Escape on a computer): a cancelable notice sent on
// the stage; listeners prevent its default to keep the app where it is.
class BackKeyEvent : public Event {
public:
    static inline const QString BACK_KEY = QStringLiteral("backKey");
    BackKeyEvent() : Event(BACK_KEY, false, true) {}
};

// Sent on the stage after its size changed.
class StageResizeEvent : public Event {
public:
    static inline const QString RESIZE = QStringLiteral("resize");
    StageResizeEvent() : Event(RESIZE) {}
};

}  // namespace platform
