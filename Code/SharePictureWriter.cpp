/*
 * Lays a picture over white, encodes it as JPEG and puts it in place of the file at a given path.
 * `writeNow` does all of this on the calling thread and returns an empty string for success or the
 * reason for failure. `write` runs it as background work and turns that string into a call of one
 * of the two callbacks.
 */
#include "Code/SharePictureWriter.h"

#include "Code/JpegEncoder.h"
#include "Code/ScenaFileWriter.h"
#include "QN/Util/QNLog.h"
#include "platform/AppPaths.h"
#include "platform/BackgroundWork.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/pictures/JpegBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

namespace Code {
namespace {

const QString kLogGroup = QStringLiteral("Share");

// The message is logged even when the caller gave no `failed` callback.
void logAndFail(const SharePictureWriter::Failed& failed, const QString& message)
{
    QN::QNLog::Log(message, QN::QNLog::ERRORE, kLogGroup);
    if (failed) failed(message);
}

// The snapshot laid over white, as JpegEncoder lays the stored pictures.
// A scene with its background is opaque all over: then the pixels are
// already what JPEG stores, and are read as they are instead of flattened.
QImage overWhite(const QImage& snapshot)
{
    // The result may be a view that does not own its pixels, so the snapshot must outlive it.
    const bool argb32 =
        snapshot.format() == QImage::Format_ARGB32_Premultiplied || snapshot.format() == QImage::Format_ARGB32;
    if (!argb32) return JpegEncoder::flattenOverWhite(snapshot);
    const int width = snapshot.width(), height = snapshot.height();
    for (int y = 0; y < height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(snapshot.constScanLine(y));
        // One pixel with alpha 254 is enough to need flattening. At alpha 255 premultiplied and
        // plain colours are equal, so both formats can be viewed as RGB32.
        if (!std::all_of(row, row + width, [](QRgb p) { return qAlpha(p) == 255; }))
            return JpegEncoder::flattenOverWhite(snapshot);
    }
    // A view of the same pixels (RGB32 is ARGB32 with the alpha byte at 255).
    return QImage(snapshot.constBits(), width, height, snapshot.bytesPerLine(), QImage::Format_RGB32);
}

}  // namespace

QString SharePictureWriter::path() { return platform::AppPaths::inDocuments(kFileName); }

QString SharePictureWriter::writeNow(const QImage& snapshot, const QString& path)
{
    const auto failure = [&](const QString& why) {
        return QStringLiteral("Cannot write the share picture %1: %2").arg(QDir::toNativeSeparators(path), why);
    };
    QString error;
    const QByteArray bytes = platform::jpegBytes(overWhite(snapshot), kQuality, &error);
    // Encoding comes before any step on the disk, so a failure here leaves the old file untouched.
    if (bytes.isEmpty()) return failure(QStringLiteral("JPEG encoding failed: ") + error);

    const QFileInfo target(path);
    if (!QDir().mkpath(target.absolutePath()) || !QFileInfo(target.absolutePath()).isDir())
        return failure(QStringLiteral("the documents folder cannot be made"));
    // The file is replaced, never written through: a link would lead the
    // picture elsewhere.
    if (target.isSymLink() || (target.exists() && !target.isFile())) {
        // For a link this removes the link itself, not the file it points to. A folder cannot be
        // removed this way and ends as a failure.
        if (!QFile::remove(path)) return failure(QStringLiteral("something that is not a picture is in the way"));
    }
    try {
        ScenaFileWriter::writeAtomically(path, bytes);
    } catch (const platform::Error& e) {
        return failure(e.message());
    }
    return {};
}

void SharePictureWriter::write(const platform::PixelBuffer& snapshot, Written written, Failed failed,
                               std::weak_ptr<const void> guard)
{
    // The failure is put off to a later call, so that `failed` does not run inside `write` before
    // the caller has its control back.
    if (snapshot.isDisposed()) {
        platform::Runtime::instance().callLater(
            [failed] { logAndFail(failed, QStringLiteral("Cannot write the share picture: no snapshot")); },
            std::move(guard));
        return;
    }
    platform::BackgroundWork::start(
        [pixels = snapshot.image(), target = path(), written, failed]() -> platform::BackgroundWork::AppThreadStep {
            const QString error = writeNow(pixels, target);
            return [error, target, written, failed] {
                // Returning here keeps `written` from running after a failure.
                if (!error.isEmpty()) return logAndFail(failed, error);
                if (written) written(target);
            };
        },
        [failed](const QString& reason) {
            if (failed) failed(QStringLiteral("Cannot write the share picture: ") + reason);
        },
        std::move(guard));
}

}  // namespace Code
