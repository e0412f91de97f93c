#pragma once
// A drag of data between controls: sent on the control under the pointer,
// naming the control the drag started in.
#include "platform/Event.h"

namespace platform {

class DisplayObject;

class DragEvent : public Event {
public:
    static inline const QString DRAG_ENTER = QStringLiteral("dragEnter");
    static inline const QString DRAG_DROP = QStringLiteral("dragDrop");

    DragEvent(const QString& type, DisplayObject* dragInitiator) : Event(type, true, true), dragInitiator(dragInitiator)
    {
    }
    // Where the drag started; null when it came from outside the app.
    DisplayObject* dragInitiator = nullptr;
};

}  // namespace platform
