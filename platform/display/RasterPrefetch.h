#pragma once
// The pictures one draw will need that their caches do not hold yet, drawn
// ahead on worker threads into pictures of their own and handed to each
// cache when the draw reaches it. The renderer collects them in paint order
// before painting; from the first request on, the workers draw them in that
// order, at most kWindowBytes ahead of what the draw has taken (so a draw of
// many never-drawn parts holds little in flight), while the draw paints. A
// cache whose picture nobody has started draws it itself on the spot; one
// whose picture is being drawn waits for just that one.
//
// Drawing functions must touch nothing shared (StaticShape draws through
// private copies of its outlines); a picture is handed over only to the
// cache it was drawn for and only for the same request, else the cache
// draws for itself as before. The jobs live in state shared with the
// workers, so a draw that ends early leaves nothing for them to touch.
#include "platform/display/RasterCache.h"

#include <memory>
#include <unordered_map>

namespace platform {

class RasterPrefetch {
public:
    static constexpr std::int64_t kWindowBytes = 4LL * 1024 * 1024;

    RasterPrefetch();
    ~RasterPrefetch();
    RasterPrefetch(const RasterPrefetch&) = delete;
    RasterPrefetch& operator=(const RasterPrefetch&) = delete;

    void add(const RasterCache& cache, RasterCache::Request request, RasterCache::DrawFn draw);
    // The picture drawn for `cache` and `request` (waited for, or drawn now
    // when nobody started it), or a null image.
    QImage take(const RasterCache& cache, const RasterCache::Request& request);
    int size() const;
    // Pictures drawn so far (tests and diagnostics).
    int drawnCount() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    std::unordered_map<const RasterCache*, std::size_t> index_;
};

}  // namespace platform
