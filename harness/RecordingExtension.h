#pragma once
// A native extension for tests: it records every call with its name and
// values and answers from a script (a value, a function of the arguments or
// an error) instead of reaching a native half.
//
//   auto ext = RecordingExtension::install(QStringLiteral("QN.NativeQuenterra"));
//   ext->answer(QStringLiteral("isSupported"), true);
//   ... code under test makes contexts through ExtensionRegistry ...
//   EXPECT_EQ(ext->callNames(), QStringList{"isSupported"});
//
// Every context made for the id shares the one script and the one call log,
// so a test scripts once and sees every call, also across a dispose and the
// context made after it. An unscripted call answers null.
#include "platform/native/ExtensionContext.h"

#include <QStringList>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform::native {

class RecordingExtension : public std::enable_shared_from_this<RecordingExtension> {
public:
    struct Call {
        QString name;
        QVariantList args;  // as the call received them, before the answer was made
    };
    using Responder = std::function<QVariant(QVariantList& args)>;

    // Registers a recording extension for the id (replacing any other) and
    // returns it. It stays registered until `uninstall` or another install.
    static std::shared_ptr<RecordingExtension> install(const QString& extensionId);
    void uninstall();

    // Script, by call name; each replaces what was scripted for that name.
    void answer(const QString& name, const QVariant& value);
    void respond(const QString& name, Responder responder);
    void fail(const QString& name, const QString& message, int errorID);
    void unscript(const QString& name);

    const std::vector<Call>& calls() const { return calls_; }
    QStringList callNames() const;
    int callCount(const QString& name) const;
    // The values of the last call of that name; empty when there was none.
    QVariantList lastArgs(const QString& name) const;
    void clearCalls() { calls_.clear(); }

    int contextsMade() const { return contextsMade_; }
    // The newest context that is not disposed, or null.
    std::shared_ptr<ExtensionContext> liveContext() const;
    // Sends a status event from the native half on the live context (no-op without one).
    void sendStatus(const QString& code, const QString& level);

    const QString& extensionId() const { return extensionId_; }

private:
    class Context;
    struct Script {
        QVariant value;
        Responder responder;
        bool fails = false;
        QString message;
        int errorID = 0;
    };
    explicit RecordingExtension(QString extensionId) : extensionId_(std::move(extensionId)) {}
    QVariant invoke(const QString& name, QVariantList& args);

    QString extensionId_;
    std::map<QString, Script> script_;
    std::vector<Call> calls_;
    int contextsMade_ = 0;
    std::weak_ptr<Context> live_;
};

}  // namespace platform::native
