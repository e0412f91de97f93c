#pragma once
// Loads JPEG and PNG pictures by path. The file is read and decoded on a
// worker thread, so no frame waits for a picture; the result always arrives
// on a later frame, on the app thread, so a listener set up after the call
// still hears it. With the real clock it arrives on the first frame after
// the decode has ended; on the manual clock of tests and tools (unless
// `setDeliverWhenReady`) on the very next frame, which waits for it, so runs
// are repeatable. Only regular files of at most kMaxFileBytes are read, and
// pictures above PixelBuffer::kMaxPixels are refused before decoding.
// With a size to fit, the picture is decoded at the size that fits within
// it (aspect kept; smaller pictures are enlarged smoothly): a thumbnail then
// holds exactly the pixels it is shown with and is drawn one to one.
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
                     QSize fitTo = {});
    // Manual clock only: deliver when the decode has ended, as with the real
    // clock (benchmarks of what the user sees); false by default.
    static void setDeliverWhenReady(bool whenReady);
    // Blocks until no decode runs (the end of a benchmark or a tool).
    static void waitForDecoders();
    // The same work at once, on the calling thread: null and `reason` on failure.
    static PixelBufferPtr loadNow(const QString& path, QString* reason = nullptr, QSize fitTo = {});
};

}  // namespace platform
