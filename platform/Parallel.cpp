#include "platform/Parallel.h"

#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {

namespace {

// The drawing threads, fed through a standard mutex so that every hand-off
// to them is one the thread sanitizer can see (Qt's pools hand off through
// locks it cannot). Made on first use and never destroyed: a job still
// running at exit touches only what it keeps alive itself.
//
// Each thread is a long-lived job of Qt's global thread pool, which gets one
// more thread for each. Qt's raster engine splits a large fill over that
// pool unless the painting thread is one of its own: so a picture drawn on
// a worker fills on that worker, instead of handing its spans to threads
// every other worker also waits on (a pool inside a pool: most of a layer
// refresh's time went to those hand-offs, and more cores made it slower).
class WorkerPool {
public:
    explicit WorkerPool(int threads) : threads_(threads) {}
    int size() const { return threads_; }

    void start(std::function<void()> job)
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
        // A thread of its own unless an idle one is left for it.
        stopping_ = false;
        if (static_cast<int>(queue_.size()) > idle_ && started_ < threads_) {
            QThreadPool* qtPool = QThreadPool::globalInstance();
            qtPool->setMaxThreadCount(qtPool->maxThreadCount() + 1);
            qtPool->start([this] { run(); });
            ++started_;
        }
        wake_.notify_one();
    }

    // Waits for the jobs, then lets the threads go back to Qt's pool, which
    // waits for them when it is destroyed. A later job starts them again.
    void stop()
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
        stopping_ = true;
        wake_.notify_all();
        done_.wait(lock, [&] { return started_ == 0; });
    }

    void waitForDone()
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return queue_.empty() && busy_ == 0; });
    }

private:
    void run()
    {
        std::unique_lock lock(mutex_);
        for (;;) {
            ++idle_;
            wake_.wait(lock, [&] { return !queue_.empty() || stopping_; });
            --idle_;
            if (queue_.empty()) {  // stopping
                --started_;
                QThreadPool* qtPool = QThreadPool::globalInstance();
                qtPool->setMaxThreadCount(qtPool->maxThreadCount() - 1);
                done_.notify_all();
                return;
            }
            std::function<void()> job = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
            lock.unlock();
            job();
            job = nullptr;  // its captures go before the job counts as done
            lock.lock();
            --busy_;
            if (queue_.empty() && busy_ == 0) done_.notify_all();
        }
    }

    const int threads_;
    std::mutex mutex_;
    std::condition_variable wake_, done_;
    std::deque<std::function<void()>> queue_;
    int started_ = 0, idle_ = 0, busy_ = 0;
    bool stopping_ = false;
};

WorkerPool* computePool = nullptr;

// Work still running when the application ends (pictures drawn ahead for a
// draw that ended) finishes before Qt's own globals go, which it may use;
// then the threads leave Qt's pool, whose destruction waits for them.
void stopWorkersAtExit()
{
    if (computePool) computePool->stop();
}

WorkerPool& pool()
{
    static WorkerPool* p = [] {
        qAddPostRoutine(stopWorkersAtExit);
        // Made before the exit handler is registered, so destroyed after it ran.
        QThreadPool::globalInstance();
        std::atexit(stopWorkersAtExit);
        return computePool = new WorkerPool(std::max(1, QThread::idealThreadCount() - 1));
    }();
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

void waitForWorkers() { pool().waitForDone(); }

int parallelWorkers() { return QThread::idealThreadCount() > 1 ? pool().size() : 0; }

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
            {
                std::lock_guard lock(run->mutex);
            }
            run->drain();
        });
    run->drain();
    std::unique_lock lock(run->mutex);
    run->allDone.wait(lock, [&] { return run->done == run->count; });
}

}  // namespace platform
