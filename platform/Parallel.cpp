#include "platform/Parallel.h"

#include <QCoreApplication>
#include <QRunnable>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <memory>
#include <vector>

namespace platform {

namespace {

QThreadPool* computePool = nullptr;
QThreadPool* filePool = nullptr;

// Work still running when the application ends (a picture decoded for a
// screen that went, pictures drawn ahead for a draw that ended) finishes
// before Qt's own globals go, which it may use.
void waitForWorkersAtExit()
{
    for (QThreadPool* p : {computePool, filePool})
        if (p) p->waitForDone();
}

QThreadPool* makePool(int threads)
{
    static const bool registered = [] {
        qAddPostRoutine(waitForWorkersAtExit);
        return true;
    }();
    (void)registered;
    auto* pool = new QThreadPool;
    pool->setMaxThreadCount(threads);
    pool->setExpiryTimeout(5000);
    return pool;
}

// A pool of our own: Qt's global pool may be busy with work that waits.
QThreadPool& pool()
{
    static QThreadPool* p = computePool = makePool(std::max(1, QThread::idealThreadCount() - 1));
    return *p;
}

struct Shared {
    std::atomic<int> next{0};
    int count = 0;
    const std::function<void(int)>* job = nullptr;
    void drain()
    {
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1)) (*job)(i);
    }
};

class Helper : public QRunnable {
public:
    explicit Helper(Shared& shared) : shared_(shared) { setAutoDelete(false); }
    void run() override
    {
        shared_.drain();
        done_.release();
    }
    void waitUntilDone() { done_.acquire(); }

private:
    Shared& shared_;
    QSemaphore done_;
};

// Reading and decoding files: a thread or two is enough, and they must not
// hold up the pictures a draw waits for.
QThreadPool& backgroundPool()
{
    static QThreadPool* p = filePool = makePool(2);
    return *p;
}

}  // namespace

void runInBackground(std::function<void()> job) { backgroundPool().start(std::move(job)); }

void runOnWorker(std::function<void()> job) { pool().start(std::move(job)); }

int parallelWorkers() { return QThread::idealThreadCount() > 1 ? pool().maxThreadCount() : 0; }

void runInParallel(int count, const std::function<void(int)>& job)
{
    if (count <= 0) return;
    const int helpers = std::min(count - 1, parallelWorkers());
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    Shared shared;
    shared.count = count;
    shared.job = &job;
    std::vector<std::unique_ptr<Helper>> started;
    started.reserve(helpers);
    for (int i = 0; i < helpers; ++i) {
        started.push_back(std::make_unique<Helper>(shared));
        pool().start(started.back().get());
    }
    shared.drain();
    // A helper still queued is taken back; one that started is waited for.
    for (const auto& h : started)
        if (!pool().tryTake(h.get())) h->waitUntilDone();
}

}  // namespace platform
