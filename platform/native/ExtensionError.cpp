/*
 * Keeps the extension's error number beside the message and context handed to Error.
 */
#include "platform/native/ExtensionError.h"

namespace platform::native {

ExtensionError::ExtensionError(const QString& message, int errorID, const QString& context)
    : Error(message, context), errorID_(errorID)
{
}

}  // namespace platform::native
