/*
 * Queues a failure with its own copy of the message, which therefore outlives the caller; an empty
 * handler is skipped, but the message is still logged.
 */
#include "platform/device/PictureHandlers.h"

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

namespace platform::device {

void failLater(std::function<void(const QString& message)> failed, const QString& message,
               std::weak_ptr<const void> guard)
{
    Runtime::instance().callLater(
        [failed = std::move(failed), message] {
            reportError(message);
            if (failed) failed(message);
        },
        std::move(guard));
}

}  // namespace platform::device
