#pragma once
// Where the app registers the native half of each extension it has, by
// extension id. Making a context for an id nobody registered fails, just as
// on a device that lacks the extension.
#include "platform/native/ExtensionContext.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::native {

using ContextFactory =
    std::function<std::shared_ptr<ExtensionContext>(const QString& extensionId, const QString& contextType)>;

class ExtensionRegistry {
public:
    // Replaces any factory registered for the id.
    static void registerExtension(const QString& extensionId, ContextFactory factory);
    static void unregisterExtension(const QString& extensionId);
    static bool isRegistered(const QString& extensionId);

    // A new context; throws ExtensionError (kNoExtension) when no factory is
    // registered for the id or the factory makes none.
    static std::shared_ptr<ExtensionContext> createContext(const QString& extensionId, const QString& contextType = {});
};

}  // namespace platform::native
