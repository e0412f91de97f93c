#include "platform/Parallel.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <vector>

namespace platform {

namespace {

QThreadPool* computePool = nullptr;

// Work still running when the application ends (pictures drawn ahead for a
// draw that ended) finishes before Qt's own globals go, which it may use.
void waitForWorkersAtExit()
{
    if (computePool) computePool->waitForDone();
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

// One runInParallel call, shared with its helpers. Late helpers (the pool
// was busy) find every job taken and leave; they touch only this.
struct ParallelRun {
    std::mutex mutex;
    std::condition_variable allDone;
    std::atomic<int> next{0};
    int count = 0;
    int done = 0;
    const std::function<void(int)>* job = nullptr;

    void drain()
    {
        int finished = 0;
        for (int i = next.fetch_add(1); i < count; i = next.fetch_add(1), ++finished) (*job)(i);
        if (finished == 0) return;
        std::lock_guard lock(mutex);
        done += finished;
        if (done == count) allDone.notify_all();
    }
};

}  // namespace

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
    auto run = std::make_shared<ParallelRun>();
    {
        std::lock_guard lock(run->mutex);  // the helpers see the run once they lock
        run->count = count;
        run->job = &job;
    }
    for (int i = 0; i < helpers; ++i)
        pool().start([run] {
            { std::lock_guard lock(run->mutex); }
            run->drain();
        });
    run->drain();
    std::unique_lock lock(run->mutex);
    run->allDone.wait(lock, [&] { return run->done == run->count; });
}

}  // namespace platform
