#pragma once
// Loads JPEG and PNG pictures by path. The result always arrives on a later
// frame, on the app thread, so a listener set up after the call still hears
// it. Only regular files of at most kMaxFileBytes are read, and pictures
// above PixelBuffer::kMaxPixels are refused before decoding. With a size to
// fit within, a larger picture is decoded straight at the size that fits it
// (aspect kept, never enlarged): a thumbnail shown small then never holds
// its full-size pixels.
#include "platform/display/PixelBuffer.h"

#include <QSize>
#include <QString>
#include <functional>
#include <memory>

namespace platform {

class PictureLoader {
public:
    // A camera photo is some 2-15 MB as JPEG; no picture the app writes comes near.
    static constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

    using Done = std::function<void(PixelBufferPtr)>;
    using Failed = std::function<void(const QString& reason)>;

    // `path` absolute or relative to the application directory. Exactly one
    // of the callbacks runs (unless `guard` expired); failures are also reported.
    static void load(const QString& path, Done done, Failed failed = {}, std::weak_ptr<const void> guard = {},
                     QSize fitWithin = {});
    // The same work at once: null and `reason` on failure.
    static PixelBufferPtr loadNow(const QString& path, QString* reason = nullptr, QSize fitWithin = {});
};

}  // namespace platform
