#include "platform/display/RasterPrefetch.h"

#include "platform/Parallel.h"

#include <condition_variable>
#include <mutex>
#include <vector>

namespace platform {

struct RasterPrefetch::Shared {
    enum class State { Waiting, Drawing, Drawn, Taken };
    struct Job {
        RasterCache::Request request;
        RasterCache::DrawFn draw;
        QImage picture;
        State state = State::Waiting;
        std::int64_t bytes = 0;
    };

    std::vector<Job> jobs;
    std::mutex mutex;
    std::condition_variable changed;
    std::size_t next = 0;       // the first job no worker has looked at
    std::int64_t inFlight = 0;  // bytes of pictures being drawn or drawn, not taken
    int drawn = 0;
    bool started = false;
    bool closing = false;

    // Draws job `i` on this thread, the lock released meanwhile.
    void draw(std::unique_lock<std::mutex>& lock, std::size_t i)
    {
        Job& job = jobs[i];
        job.state = State::Drawing;
        inFlight += job.bytes;
        lock.unlock();
        QImage picture;
        RasterCache::render(picture, job.request, job.draw);
        lock.lock();
        job.picture = std::move(picture);
        job.state = State::Drawn;
        ++drawn;
        changed.notify_all();
    }

    // A worker: the next waiting job in paint order while the window has
    // room (or nothing is in flight), until none is left or the draw ended.
    void work()
    {
        std::unique_lock lock(mutex);
        while (!closing) {
            while (next < jobs.size() && jobs[next].state != State::Waiting) ++next;
            if (next >= jobs.size()) return;
            if (inFlight > 0 && inFlight + jobs[next].bytes > kWindowBytes) {
                changed.wait(lock);
                continue;
            }
            draw(lock, next);
        }
    }
};

RasterPrefetch::RasterPrefetch() : shared_(std::make_shared<Shared>()) {}

RasterPrefetch::~RasterPrefetch()
{
    // Workers still drawing finish into the shared state and stop.
    std::lock_guard lock(shared_->mutex);
    shared_->closing = true;
    shared_->changed.notify_all();
}

void RasterPrefetch::add(const RasterCache& cache, RasterCache::Request request, RasterCache::DrawFn draw)
{
    if (!index_.emplace(&cache, shared_->jobs.size()).second) return;
    const QSize s = request.area.size();
    shared_->jobs.push_back(
        {std::move(request), std::move(draw), {}, Shared::State::Waiting, std::int64_t(s.width()) * s.height() * 4});
}

int RasterPrefetch::size() const { return static_cast<int>(shared_->jobs.size()); }

int RasterPrefetch::drawnCount() const
{
    std::lock_guard lock(shared_->mutex);
    return shared_->drawn;
}

QImage RasterPrefetch::take(const RasterCache& cache, const RasterCache::Request& request)
{
    const auto it = index_.find(&cache);
    if (it == index_.end()) return {};
    Shared& s = *shared_;
    std::unique_lock lock(s.mutex);
    Shared::Job& job = s.jobs[it->second];
    if (job.state == Shared::State::Taken) return {};
    if (!(job.request == request)) {
        if (job.state == Shared::State::Drawn) {  // drawn for nothing: its memory goes now
            job.picture = QImage();
            job.state = Shared::State::Taken;
            s.inFlight -= job.bytes;
            s.changed.notify_all();
        }
        return {};
    }
    if (!s.started) {
        // The workers start with the first request, on the jobs after it.
        s.started = true;
        const int workers = std::min<int>(parallelWorkers(), static_cast<int>(s.jobs.size()) - 1);
        for (int i = 0; i < workers; ++i) runOnWorker([shared = shared_] { shared->work(); });
    }
    if (job.state == Shared::State::Waiting) s.draw(lock, it->second);
    s.changed.wait(lock, [&] { return job.state == Shared::State::Drawn; });
    QImage picture = std::move(job.picture);
    job.state = Shared::State::Taken;
    job.draw = nullptr;
    s.inFlight -= job.bytes;
    s.changed.notify_all();
    return picture;
}

}  // namespace platform
