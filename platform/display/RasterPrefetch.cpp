#include "platform/display/RasterPrefetch.h"

#include "platform/Parallel.h"

namespace platform {

void RasterPrefetch::add(const RasterCache& cache, RasterCache::Request request, RasterCache::DrawFn draw)
{
    if (!index_.emplace(&cache, jobs_.size()).second) return;
    jobs_.push_back({&cache, std::move(request), std::move(draw), {}, false});
}

void RasterPrefetch::drawFrom(std::size_t first)
{
    std::size_t end = first;
    std::int64_t bytes = 0;
    while (end < jobs_.size() && !jobs_[end].drawn) {
        const QSize s = jobs_[end].request.area.size();
        const std::int64_t b = std::int64_t(s.width()) * s.height() * 4;
        if (end > first && bytes + b > kChunkBytes) break;
        bytes += b;
        ++end;
    }
    runInParallel(static_cast<int>(end - first), [&](int i) {
        Job& job = jobs_[first + i];
        RasterCache::render(job.picture, job.request, job.draw);
    });
    for (std::size_t i = first; i < end; ++i) jobs_[i].drawn = true;
    drawn_ += static_cast<int>(end - first);
}

QImage RasterPrefetch::take(const RasterCache& cache, const RasterCache::Request& request)
{
    const auto it = index_.find(&cache);
    if (it == index_.end()) return {};
    Job& job = jobs_[it->second];
    if (!(job.request == request)) return {};
    if (!job.drawn) drawFrom(it->second);
    job.draw = nullptr;
    return std::move(job.picture);
}

}  // namespace platform
