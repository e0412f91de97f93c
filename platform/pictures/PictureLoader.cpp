/*
 * Decodes pictures on a small worker pool and delivers them through Runtime::callLater. load
 * shares one Job between a worker, which runs loadNow and sets `done` under the job's mutex, and a
 * deferred delivery, which takes the result and runs a callback. A delivery that finds the job
 * unfinished queues itself again or blocks, depending on the clock and on setDeliverWhenReady.
 */
#include "platform/pictures/PictureLoader.h"

#include "platform/AppPaths.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

#include "platform/files/RegularFile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImageReader>
#include <QThreadPool>

#include <condition_variable>
#include <mutex>

namespace platform {

PixelBufferPtr PictureLoader::loadNow(const QString& path, QString* reason, QSize fitTo)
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
    // Multiplied in 64 bits, because the product of two int sides can overflow 32.
    if (size.isValid() && static_cast<std::int64_t>(size.width()) * size.height() > PixelBuffer::kMaxPixels)
        return fail(QStringLiteral("%1 x %2 pixels exceed the limit of %3")
                        .arg(size.width())
                        .arg(size.height())
                        .arg(PixelBuffer::kMaxPixels));
    // A 4000 x 3000 picture fitted to 200 x 200 is decoded at 200 x 150. The lower bound of 1
    // serves very long pictures: 5000 x 10 fitted to 100 x 100 would come to 100 x 0 and becomes
    // 100 x 1.
    if (size.isValid() && !size.isEmpty() && fitTo.isValid() && !fitTo.isEmpty())
        reader.setScaledSize(size.scaled(fitTo, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    const QImage image = reader.read();
    if (image.isNull()) return fail(QStringLiteral("cannot decode (%1)").arg(reader.errorString()));
    auto buffer = PixelBuffer::fromImage(image);
    if (!buffer) return fail(QStringLiteral("cannot hold the picture"));
    return buffer;
}

namespace {
// One load handed to a worker: its result, once the worker has set `done`.
struct Job {
    // Guards done, buffer and reason, which the worker writes and the delivery reads.
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
    PixelBufferPtr buffer;
    QString reason;
};

// Two decoders at most: the app thread keeps a core for its frames. No
// decode outlives the application object: image plugins go with it.
QThreadPool& decoders()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(2);
        qAddPostRoutine([] { PictureLoader::waitForDecoders(); });
        return p;
    }();
    return *pool;
}

bool& deliverWhenReady()
{
    static bool whenReady = false;
    return whenReady;
}

void deliverLater(std::shared_ptr<Job> job, PictureLoader::Done done, PictureLoader::Failed failed,
                  std::weak_ptr<const void> guard)
{
    Runtime::instance().callLater(
        [job, done = std::move(done), failed = std::move(failed), guard]() mutable {
            std::unique_lock<std::mutex> lock(job->mutex);
            if (!job->done) {
                if (Runtime::instance().isRealClock() || deliverWhenReady()) {
                    // Unlocked before the job is moved away, since the lock refers to a mutex
                    // inside it.
                    lock.unlock();
                    deliverLater(std::move(job), std::move(done), std::move(failed), std::move(guard));
                    return;
                }
                // Waiting releases the mutex, which the worker needs to set `done`; the predicate
                // guards against spurious wake-ups.
                job->ended.wait(lock, [&] { return job->done; });
            }
            PixelBufferPtr buffer = std::move(job->buffer);
            const QString reason = job->reason;
            // Released before the callbacks, which may run long or start another load.
            lock.unlock();
            // loadNow fills the reason whenever it returns null, so a missing buffer comes with a
            // text to report.
            if (buffer) {
                if (done) done(buffer);
                return;
            }
            reportError(reason);
            if (failed) failed(reason);
        },
        std::move(guard));
}
}  // namespace

void PictureLoader::setDeliverWhenReady(bool whenReady) { deliverWhenReady() = whenReady; }

// Waits for the decodes, not the deliveries: callbacks still queued run later through callLater.
void PictureLoader::waitForDecoders() { decoders().waitForDone(); }

void PictureLoader::load(const QString& path, Done done, Failed failed, std::weak_ptr<const void> guard, QSize fitTo)
{
    // The path is resolved here: the folders belong to the app thread.
    const QString full = QDir::isAbsolutePath(path) ? path : AppPaths::inAppDir(path);
    auto job = std::make_shared<Job>();
    // The worker gets just the job, path and size. The callbacks and the guard stay with the
    // delivery, so no callback runs on a worker.
    decoders().start([job, full, fitTo] {
        QString reason;
        PixelBufferPtr buffer = loadNow(full, &reason, fitTo);
        // Locked only after the decode, so a delivery testing `done` is not held up by it.
        std::lock_guard<std::mutex> lock(job->mutex);
        job->buffer = std::move(buffer);
        job->reason = reason;
        job->done = true;
        job->ended.notify_all();
    });
    deliverLater(std::move(job), std::move(done), std::move(failed), std::move(guard));
}

}  // namespace platform
