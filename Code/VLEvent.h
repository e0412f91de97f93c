#pragma once
// The app's own event: a type, a payload (`UserData`) and a reply flag.
#include "platform/Event.h"

#include <QVariant>

namespace Code {

class VLEvent : public platform::Event {
public:
    static inline const QString SCENA_CHANGED = QStringLiteral("scenaChanged");
    static inline const QString SELECTION_CHANGED = QStringLiteral("selectionChanged");
    static inline const QString ITEM_SELECTED = QStringLiteral("itemSelected");
    static inline const QString AGGIORNA_INTERFACCIA = QStringLiteral("aggiornaInterfaccia");
    static inline const QString LOAD_COMPLETE = QStringLiteral("loadComplete");
    static inline const QString WORKING_CHANGE = QStringLiteral("workingChange");

    explicit VLEvent(const QString& type, QVariant userData = {}, bool response = false, bool bubbles = false,
                     bool cancelable = false)
        : platform::Event(type, bubbles, cancelable), UserData(std::move(userData)), Response(response)
    {
    }

    // The payload; null (invalid) unless given. Items travel as a pointer
    // wrapped in the variant (see the sender's documentation).
    QVariant UserData;
    bool Response = false;
};

}  // namespace Code
