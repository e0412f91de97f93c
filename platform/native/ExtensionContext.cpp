/*
 * Gates a native half behind one disposed flag: once it is set, calls are refused and late
 * outcomes are dropped.
 */
#include "platform/native/ExtensionContext.h"

#include "platform/native/ExtensionError.h"

namespace platform::native {

QVariant ExtensionContext::call(const QString& name, QVariantList& args)
{
    if (disposed_)
        throw ExtensionError(
            QStringLiteral("The context of \"%1\" was disposed; call \"%2\" refused").arg(extensionId_, name),
            ExtensionError::kDisposed, QStringLiteral("ExtensionContext::call"));
    return invoke(name, args);
}

void ExtensionContext::dispose()
{
    if (disposed_) return;
    // Set first, so that a second dispose or a status arriving during the release below finds the
    // context already closed.
    disposed_ = true;
    removeAllEventListeners();
    releaseNativeHalf();
}

void ExtensionContext::deliverStatus(const QString& code, const QString& level)
{
    if (disposed_) return;
    StatusEvent event(code, level);
    dispatchEvent(event);
}

}  // namespace platform::native
