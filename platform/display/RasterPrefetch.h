#pragma once
// The pictures one draw will need that their caches do not hold yet, drawn
// ahead on the worker threads (platform::runInParallel) into pictures of
// their own, and handed to each cache when the draw reaches it. The renderer
// collects them in paint order before painting; the first cache that asks
// has the next run of pictures drawn at once, up to kChunkBytes, so a draw
// of many never-drawn parts holds at most that much in flight.
//
// Drawing functions must touch nothing shared (StaticShape draws through
// private copies of its outlines); a picture is handed over only to the
// cache it was drawn for and only for the same request, else the cache
// draws for itself as before.
#include "platform/display/RasterCache.h"

#include <unordered_map>
#include <vector>

namespace platform {

class RasterPrefetch {
public:
    static constexpr std::int64_t kChunkBytes = 4LL * 1024 * 1024;

    void add(const RasterCache& cache, RasterCache::Request request, RasterCache::DrawFn draw);
    // The picture drawn for `cache` and `request` (drawn now with the ones
    // after it when not yet), or a null image.
    QImage take(const RasterCache& cache, const RasterCache::Request& request);
    int size() const { return static_cast<int>(jobs_.size()); }
    // Pictures drawn so far (tests and diagnostics).
    int drawnCount() const { return drawn_; }

private:
    struct Job {
        const RasterCache* cache;
        RasterCache::Request request;
        RasterCache::DrawFn draw;
        QImage picture;
        bool drawn = false;
    };
    void drawFrom(std::size_t first);

    std::vector<Job> jobs_;
    std::unordered_map<const RasterCache*, std::size_t> index_;
    int drawn_ = 0;
};

}  // namespace platform
