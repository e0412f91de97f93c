#include "platform/pictures/PictureLoader.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

#include "platform/files/RegularFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>

namespace platform {

PixelBufferPtr PictureLoader::loadNow(const QString& path, QString* reason, QSize fitWithin)
{
    const QString full = QDir::isAbsolutePath(path) ? path : AppPaths::inAppDir(path);
    auto fail = [&](const QString& why) -> PixelBufferPtr {
        if (reason) *reason = QStringLiteral("Picture %1: %2").arg(full, why);
        return nullptr;
    };
    // Only a regular file of bounded size: the path may come from a file.
    const FileRead read = readRegularFile(full, kMaxFileBytes);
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
    if (size.isValid() && fitWithin.isValid() && !fitWithin.isEmpty() &&
        (size.width() > fitWithin.width() || size.height() > fitWithin.height()))
        reader.setScaledSize(size.scaled(fitWithin, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull()) return fail(QStringLiteral("cannot decode (%1)").arg(reader.errorString()));
    auto buffer = PixelBuffer::fromImage(image);
    if (!buffer) return fail(QStringLiteral("cannot hold the picture"));
    return buffer;
}

void PictureLoader::load(const QString& path, Done done, Failed failed, std::weak_ptr<const void> guard,
                         QSize fitWithin)
{
    Runtime::instance().callLater(
        [path, done = std::move(done), failed = std::move(failed), fitWithin] {
            QString reason;
            PixelBufferPtr buffer = loadNow(path, &reason, fitWithin);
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
