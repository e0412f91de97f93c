#pragma once
// A status of the native half passed on by the bridge: the status code is
// the event type, the level text its `UserData`.
#include "platform/Event.h"

#include <QVariant>

namespace QN {

class NativeQuenterraEvent : public platform::Event {
public:
    static inline const QString ALERT_CLOSE = QStringLiteral("alertClosed");
    static inline const QString MAIL_COMPOSER_EVENT = QStringLiteral("mailComposerEvent");

    explicit NativeQuenterraEvent(QString type, QVariant userData = {}, bool response = false,
                                  bool bubbles = false, bool cancelable = false)
        : Event(std::move(type), bubbles, cancelable), userData_(std::move(userData)), response_(response)
    {
    }

    const QVariant& UserData() const { return userData_; }
    void setUserData(const QVariant& value) { userData_ = value; }
    bool Response() const { return response_; }
    void setResponse(bool value) { response_ = value; }

private:
    QVariant userData_;
    bool response_;
};

}  // namespace QN
