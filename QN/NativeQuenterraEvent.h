#pragma once
// A status of the native half passed on by the bridge: the status code is
// the event type, the level text its `UserData`; `Response` stays false.
#include "platform/Event.h"

#include <QVariant>

namespace QN {

class NativeQuenterraEvent : public platform::Event {
public:
    static inline const QString ALERT_CLOSE = QStringLiteral("alertClosed");
    static inline const QString MAIL_COMPOSER_EVENT = QStringLiteral("mailComposerEvent");

    explicit NativeQuenterraEvent(const QString& type, QVariant userData = {}, bool response = false,
                                  bool bubbles = false, bool cancelable = false)
        : platform::Event(type, bubbles, cancelable), UserData(std::move(userData)), Response(response)
    {
    }

    QVariant UserData;  // null unless given
    bool Response = false;
};

}  // namespace QN
