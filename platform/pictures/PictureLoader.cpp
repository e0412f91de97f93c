#include "platform/pictures/PictureLoader.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Parallel.h"
#include "platform/Runtime.h"

#include "platform/files/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <condition_variable>
#include <mutex>

namespace platform {

namespace {

// A decoded picture in the buffers' format, or why there is none. Touches no
// app state: it runs on a background thread.
struct Decoded {
    QImage image;
    QString reason;
};

Decoded decode(const QString& full)
{
    auto fail = [&](const QString& why) { return Decoded{{}, QStringLiteral("Picture %1: %2").arg(full, why)}; };
    // Only a regular file of bounded size: the path may come from a file.
    const FileRead read = readRegularFile(full, PictureLoader::kMaxFileBytes);
    if (!read.ok()) return fail(read.error);
    QBuffer bytes;
    bytes.setData(read.bytes);
    bytes.open(QIODevice::ReadOnly);
    QImageReader reader(&bytes);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!reader.canRead()) return fail(QStringLiteral("not a picture (%1)").arg(reader.errorString()));
    if (size.isValid() && static_cast<std::int64_t>(size.width()) * size.height() > PixelBuffer::kMaxPixels)
        return fail(QStringLiteral("%1 x %2 pixels exceed the limit of %3")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(PixelBuffer::kMaxPixels));
    QImage image = reader.read();
    if (image.isNull()) return fail(QStringLiteral("cannot decode (%1)").arg(reader.errorString()));
    // The conversion PixelBuffer::fromImage would do, done here too.
    image = image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                          : QImage::Format_RGB32);
    return {image, {}};
}

PixelBufferPtr toBuffer(const Decoded& d, const QString& full, QString* reason)
{
    if (d.image.isNull()) {
        if (reason) *reason = d.reason;
        return nullptr;
    }
    auto buffer = PixelBuffer::fromImage(d.image);
    if (!buffer && reason) *reason = QStringLiteral("Picture %1: cannot hold the picture").arg(full);
    return buffer;
}

QString fullPath(const QString& path) { return QDir::isAbsolutePath(path) ? path : AppPaths::inAppDir(path); }

// The decoding under way, shared by the background thread and the frame
// that takes its result (whichever ends last frees it).
struct Decoding {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    Decoded result;
    Decoded take()
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
        return std::move(result);
    }
};

}  // namespace

PixelBufferPtr PictureLoader::loadNow(const QString& path, QString* reason)
{
    const QString full = fullPath(path);
    return toBuffer(decode(full), full, reason);
}

void PictureLoader::load(const QString& path, Done done, Failed failed, std::weak_ptr<const void> guard)
{
    const QString full = fullPath(path);
    auto decoding = std::make_shared<Decoding>();
    runInBackground([decoding, full] {
        Decoded d = decode(full);
        std::lock_guard lock(decoding->mutex);
        decoding->result = std::move(d);
        decoding->done = true;
        decoding->finished.notify_all();
    });
    Runtime::instance().callLater(
        [decoding, full, done = std::move(done), failed = std::move(failed)] {
            QString reason;
            PixelBufferPtr buffer = toBuffer(decoding->take(), full, &reason);
            if (buffer) {
                if (done) done(buffer);
                return;
            }
            reportError(reason);
            if (failed) failed(reason);
        },
        std::move(guard));
}

}  // namespace platform
