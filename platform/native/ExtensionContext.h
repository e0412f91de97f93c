#pragma once
// A context of a native extension: the door through which the app talks to
// the extension's native half. A context is made for an extension id
// (ExtensionRegistry) and
// - takes synchronous calls by name with an argument list and answers one
//   value per call; a failing call throws ExtensionError;
// - delivers the native half's outcomes as status events (a code and a level
//   text) on itself, type StatusEvent::STATUS;
// - can be disposed, after which every call throws.
//
// Arguments go by reference so that a native half may write into them: a
// byte-array argument is the buffer of an in-place contract (the picture
// encoder writes the encoded file over the pixels it was given).
#include "platform/Event.h"
#include "platform/EventDispatcher.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

namespace platform::native {

class StatusEvent : public Event {
public:
    static inline const QString STATUS = QStringLiteral("status");
    StatusEvent(QString code, QString level) : Event(STATUS), code_(std::move(code)), level_(std::move(level)) {}
    const QString& code() const { return code_; }
    const QString& level() const { return level_; }

private:
    QString code_;
    QString level_;
};

class ExtensionContext : public EventDispatcher {
public:
    explicit ExtensionContext(QString extensionId) : extensionId_(std::move(extensionId)) {}

    const QString& extensionId() const { return extensionId_; }

    // One synchronous call. `args` may be changed by the native half.
    QVariant call(const QString& name, QVariantList& args);
    QVariant call(const QString& name, QVariantList&& args = {}) { return call(name, args); }

    // Frees the native half and drops every status listener. Idempotent.
    void dispose();
    bool isDisposed() const { return disposed_; }

protected:
    virtual QVariant invoke(const QString& name, QVariantList& args) = 0;
    virtual void releaseNativeHalf() {}
    // For implementations: reports an outcome to the status listeners.
    void deliverStatus(const QString& code, const QString& level);

private:
    QString extensionId_;
    bool disposed_ = false;
};

}  // namespace platform::native
