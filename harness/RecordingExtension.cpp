/*
 * Takes the place of a native extension, keeping a record of the calls made to it and answering
 * them from a script held by method name. install registers a factory whose contexts pass each
 * call to RecordingExtension::invoke; sendStatus goes the other way, through the newest context to
 * its listeners. Factory and contexts hold the recorder weakly, so it lives only as long as its
 * users keep the pointer install returns.
 */
#include "harness/RecordingExtension.h"

#include "platform/native/ExtensionError.h"
#include "platform/native/ExtensionRegistry.h"

namespace platform::native {

class RecordingExtension::Context : public ExtensionContext {
public:
    Context(const QString& id, std::weak_ptr<RecordingExtension> owner) : ExtensionContext(id), owner_(std::move(owner))
    {
    }
    void send(const QString& code, const QString& level) { deliverStatus(code, level); }

protected:
    QVariant invoke(const QString& name, QVariantList& args) override
    {
        // The lock keeps the recorder alive during the call. Once it is gone, a context that
        // outlived it answers with the disposed error.
        const auto owner = owner_.lock();
        if (!owner) throw ExtensionError(QStringLiteral("The recording extension is gone"), ExtensionError::kDisposed);
        return owner->invoke(name, args);
    }

private:
    std::weak_ptr<RecordingExtension> owner_;
};

std::shared_ptr<RecordingExtension> RecordingExtension::install(const QString& extensionId)
{
    std::shared_ptr<RecordingExtension> ext(new RecordingExtension(extensionId));
    // A strong pointer in the factory would let the registry keep the recorder alive until
    // uninstall.
    const std::weak_ptr<RecordingExtension> weak = ext;
    ExtensionRegistry::registerExtension(
        extensionId, [weak](const QString& id, const QString&) -> std::shared_ptr<ExtensionContext> {
            const auto self = weak.lock();
            if (!self) return nullptr;
            auto context = std::make_shared<Context>(id, weak);
            // Replaces the earlier context, so statuses reach only the one made last.
            self->live_ = context;
            ++self->contextsMade_;
            return context;
        });
    return ext;
}

void RecordingExtension::uninstall() { ExtensionRegistry::unregisterExtension(extensionId_); }

void RecordingExtension::answer(const QString& name, const QVariant& value)
{
    // Replaces the whole entry, as respond and fail do, so the latest of the three for a name
    // decides.
    script_[name] = Script{value, {}, false, {}, 0};
}

void RecordingExtension::respond(const QString& name, Responder responder)
{
    script_[name] = Script{{}, std::move(responder), false, {}, 0};
}

void RecordingExtension::fail(const QString& name, const QString& message, int errorID)
{
    script_[name] = Script{{}, {}, true, message, errorID};
}

void RecordingExtension::unscript(const QString& name) { script_.erase(name); }

QVariant RecordingExtension::invoke(const QString& name, QVariantList& args)
{
    // Recorded before the script is read, so calls that fail or have no script count too, with the
    // arguments as they were before a responder runs. An unscripted call returns an invalid
    // QVariant.
    calls_.push_back(Call{name, args});
    const auto it = script_.find(name);
    if (it == script_.end()) return {};
    const Script& s = it->second;
    if (s.fails) throw ExtensionError(s.message, s.errorID, QStringLiteral("RecordingExtension: ") + name);
    if (s.responder) return s.responder(args);
    return s.value;
}

QStringList RecordingExtension::callNames() const
{
    QStringList names;
    for (const Call& c : calls_) names << c.name;
    return names;
}

int RecordingExtension::callCount(const QString& name) const
{
    int n = 0;
    for (const Call& c : calls_) n += c.name == name ? 1 : 0;
    return n;
}

QVariantList RecordingExtension::lastArgs(const QString& name) const
{
    // Searches from the newest call back. An empty list can mean no call or a call without
    // arguments; callCount tells them apart.
    for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
        if (it->name == name) return it->args;
    return {};
}

std::shared_ptr<ExtensionContext> RecordingExtension::liveContext() const
{
    auto context = live_.lock();
    if (!context || context->isDisposed()) return nullptr;
    return context;
}

void RecordingExtension::sendStatus(const QString& code, const QString& level)
{
    auto context = live_.lock();
    // Without a context the status is dropped. Unlike liveContext, this does not ask whether the
    // context is disposed.
    if (context) context->send(code, level);
}

}  // namespace platform::native
