/*
 * Keeps one process-wide map from extension id to factory and makes contexts by running the
 * factory found there. The map has no lock of its own, so registering and creating belong on one
 * thread.
 */
#include "platform/native/ExtensionRegistry.h"

#include "platform/native/ExtensionError.h"

#include <map>

namespace platform::native {
namespace {
std::map<QString, ContextFactory>& factories()
{
    // Built on first use, so registering works even from another file's static initialiser.
    static std::map<QString, ContextFactory> map;
    return map;
}
}  // namespace

void ExtensionRegistry::registerExtension(const QString& extensionId, ContextFactory factory)
{
    // An empty std::function throws when called; treating it as a removal keeps each stored
    // factory callable.
    if (!factory) {
        unregisterExtension(extensionId);
        return;
    }
    factories()[extensionId] = std::move(factory);
}

void ExtensionRegistry::unregisterExtension(const QString& extensionId) { factories().erase(extensionId); }

bool ExtensionRegistry::isRegistered(const QString& extensionId) { return factories().count(extensionId) > 0; }

std::shared_ptr<ExtensionContext> ExtensionRegistry::createContext(const QString& extensionId,
                                                                   const QString& contextType)
{
    const auto it = factories().find(extensionId);
    if (it == factories().end())
        throw ExtensionError(QStringLiteral("No native extension is registered for \"%1\"").arg(extensionId),
                             ExtensionError::kNoExtension, QStringLiteral("ExtensionRegistry::createContext"));
    // A copy: a factory may register or unregister while it runs.
    const ContextFactory factory = it->second;
    std::shared_ptr<ExtensionContext> context = factory(extensionId, contextType);
    // A null result becomes the same error number as an unknown id, so callers need not test the
    // returned context.
    if (!context)
        throw ExtensionError(QStringLiteral("The native extension \"%1\" made no context").arg(extensionId),
                             ExtensionError::kNoExtension, QStringLiteral("ExtensionRegistry::createContext"));
    return context;
}

}  // namespace platform::native
