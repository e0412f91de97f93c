// The drawing workers: every job runs once, and on a thread of Qt's global
// pool, so that a fill painted on a worker is not split over that pool
// again (Qt's raster engine splits large fills unless the painting thread
// belongs to it).
#include "TestEnv.h"

#include "platform/Parallel.h"

#include <QThread>
#include <QThreadPool>
#include <atomic>
#include <mutex>
#include <set>
#include <vector>

namespace {
class ParallelTest : public FreshEnvTest {};
}  // namespace

TEST_F(ParallelTest, JobsRunOnceEachAndWorkersBelongToQtsPool)
{
    if (platform::parallelWorkers() == 0) GTEST_SKIP() << "one core: no workers";
    constexpr int kJobs = 64;
    std::vector<std::atomic<int>> runs(kJobs);
    std::mutex mutex;
    std::set<QThread*> helpers;
    bool everyHelperInQtsPool = true;
    QThread* const caller = QThread::currentThread();
    platform::runInParallel(kJobs, [&](int i) {
        ++runs[i];
        QThread::usleep(200);  // long enough for the helpers to take some
        QThread* t = QThread::currentThread();
        if (t == caller) return;
        const bool inPool = QThreadPool::globalInstance()->contains(t);
        std::lock_guard lock(mutex);
        helpers.insert(t);
        everyHelperInQtsPool = everyHelperInQtsPool && inPool;
    });
    for (int i = 0; i < kJobs; ++i) EXPECT_EQ(runs[i].load(), 1) << "job " << i;
    EXPECT_FALSE(helpers.empty()) << "the workers took no job";
    EXPECT_TRUE(everyHelperInQtsPool);

    std::atomic<bool> onWorkerInPool{false};
    platform::runOnWorker([&] { onWorkerInPool = QThreadPool::globalInstance()->contains(QThread::currentThread()); });
    platform::waitForWorkers();
    EXPECT_TRUE(onWorkerInPool.load());
}
