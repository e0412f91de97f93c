#include "platform/BackgroundWork.h"

#include "platform/Diagnostics.h"
#include "platform/Runtime.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>
#include <exception>
#include <mutex>

namespace platform {
namespace {

// Two workers: a save and a pick may overlap, and neither may take the
// machine from the frame loop.
QThreadPool& pool()
{
    static QThreadPool p;
    static const bool configured = [] {
        p.setMaxThreadCount(2);
        return true;
    }();
    (void)configured;
    return p;
}

// The app thread's receiver of finished work. The application object is
// cleared under the lock as it is destroyed, so a worker that finishes late
// posts to nothing rather than to a dead object.
struct Mailbox {
    std::mutex mutex;
    QObject* receiver = nullptr;
    bool watching = false;
};

Mailbox& mailbox()
{
    static Mailbox m;
    return m;
}

void forgetReceiver()
{
    std::lock_guard<std::mutex> lock(mailbox().mutex);
    mailbox().receiver = nullptr;
}

void watchApplication()
{
    std::lock_guard<std::mutex> lock(mailbox().mutex);
    if (mailbox().watching) return;
    mailbox().receiver = QCoreApplication::instance();
    if (!mailbox().receiver) return;
    mailbox().watching = true;
    qAddPostRoutine(forgetReceiver);
}

QString describe(std::exception_ptr failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const Error& e) {
        return e.message();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown failure");
    }
}

}  // namespace

void BackgroundWork::start(Work work, std::function<void(const QString& reason)> onThrow,
                           std::weak_ptr<const void> guard)
{
    watchApplication();
    pool().start([work = std::move(work), onThrow = std::move(onThrow), guard = std::move(guard)]() mutable {
        AppThreadStep step;
        std::exception_ptr failure;
        try {
            step = work();
        } catch (...) {
            failure = std::current_exception();
        }
        auto deliver = [step = std::move(step), failure, onThrow = std::move(onThrow), guard]() mutable {
            auto report = [step = std::move(step), failure, onThrow = std::move(onThrow)] {
                if (!failure) {
                    if (step) step();
                    return;
                }
                const QString reason = describe(failure);
                reportError(QStringLiteral("Background work failed: ") + reason);
                if (onThrow) onThrow(reason);
            };
            Runtime::instance().callLater(std::move(report), guard);
        };
        std::lock_guard<std::mutex> lock(mailbox().mutex);
        if (mailbox().receiver) QMetaObject::invokeMethod(mailbox().receiver, std::move(deliver), Qt::QueuedConnection);
    });
}

void BackgroundWork::waitForWorkers() { pool().waitForDone(); }

}  // namespace platform
