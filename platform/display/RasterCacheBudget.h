#pragma once
// The one byte budget of every kept RasterCache picture, so that the memory
// the pictures take follows the screen, not the number of parts.
//
// Pictures are evicted least recently used first. Draws are grouped into
// passes (a screen frame, a layer refresh): a picture used in the present
// pass is evicted only when every kept picture was, and then the newest goes
// first. A pass that draws more than the budget holds thus keeps the same
// first pictures from one pass to the next, instead of evicting each picture
// just before its next use as plain LRU would.
//
// The app thread alone uses it (pictures are kept and dropped there).
#include <algorithm>
#include <cstdint>

namespace platform {

class RasterCache;

class RasterCacheBudget {
public:
    // Pictures worth this many screens are kept...
    static constexpr int kScreens = 2;
    // ...but never fewer bytes than this (small screens, tests).
    static constexpr std::int64_t kMinimumBytes = 24LL * 1024 * 1024;

    static RasterCacheBudget& instance();

    std::int64_t limit() const { return limit_; }
    void setLimit(std::int64_t bytes);
    // The limit for a screen of width x height pixels.
    void fitScreen(int width, int height);

    // Bytes of other screen-sized pictures that take their room from the
    // pictures' budget while they exist (edit mode's paled layer): the
    // oldest pictures make way at once.
    void setReserved(std::int64_t bytes);
    std::int64_t reserved() const { return reserved_; }

    std::int64_t usedBytes() const { return used_; }
    int pictureCount() const { return count_; }

    // Starts a pass; pictures used from now on count as used in it.
    void beginPass() { ++pass_; }
    std::uint64_t pass() const { return pass_; }

private:
    friend class RasterCache;
    // Registers (or resizes) a kept picture as the most recently used.
    void keep(RasterCache& cache, std::int64_t bytes);
    void use(RasterCache& cache);
    void forget(RasterCache& cache);
    // Evicts until the pictures fit the limit.
    void trim();

    void unlink(RasterCache& cache);
    void append(RasterCache& cache);

    std::int64_t room() const { return std::max<std::int64_t>(0, limit_ - reserved_); }

    std::int64_t limit_ = kMinimumBytes;
    std::int64_t reserved_ = 0;
    std::int64_t used_ = 0;
    int count_ = 0;
    std::uint64_t pass_ = 1;
    RasterCache* oldest_ = nullptr;  // least recently used
    RasterCache* newest_ = nullptr;
};

}  // namespace platform
