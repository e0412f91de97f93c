/*
 * Keeps the kept pictures in an intrusive list from least to most recently used, linked through
 * fields inside each RasterCache, so nothing is allocated here. Keeping and using move a picture
 * to the newest end and stamp it with the pass, while trimming picks its victim from one of the
 * two ends. Adding a picture does not evict by itself, so used_ may exceed the room until trim()
 * runs.
 */
#include "platform/display/RasterCacheBudget.h"

#include "platform/display/RasterCache.h"

#include <algorithm>

namespace platform {

RasterCacheBudget& RasterCacheBudget::instance()
{
    static RasterCacheBudget budget;
    return budget;
}

void RasterCacheBudget::setLimit(std::int64_t bytes)
{
    limit_ = std::max<std::int64_t>(0, bytes);
    trim();
}

void RasterCacheBudget::setReserved(std::int64_t bytes)
{
    reserved_ = std::max<std::int64_t>(0, bytes);
    trim();
}

void RasterCacheBudget::fitScreen(int width, int height)
{
    // Four bytes per pixel, widened before multiplying. 1920 x 1080 gives 8294400 bytes, and two
    // screens stay below kMinimumBytes, so the minimum applies.
    const std::int64_t screen = std::int64_t(std::max(width, 0)) * std::max(height, 0) * 4;
    setLimit(std::max(kMinimumBytes, kScreens * screen));
}

void RasterCacheBudget::unlink(RasterCache& c)
{
    (c.olderInBudget_ ? c.olderInBudget_->newerInBudget_ : oldest_) = c.newerInBudget_;
    (c.newerInBudget_ ? c.newerInBudget_->olderInBudget_ : newest_) = c.olderInBudget_;
    c.olderInBudget_ = c.newerInBudget_ = nullptr;
}

void RasterCacheBudget::append(RasterCache& c)
{
    c.olderInBudget_ = newest_;
    c.newerInBudget_ = nullptr;
    (newest_ ? newest_->newerInBudget_ : oldest_) = &c;
    newest_ = &c;
}

void RasterCacheBudget::keep(RasterCache& c, std::int64_t bytes)
{
    if (c.inBudget_) {
        used_ -= c.budgetBytes_;
        unlink(c);
    } else {
        c.inBudget_ = true;
        ++count_;
    }
    c.budgetBytes_ = bytes;
    used_ += bytes;
    c.usedInPass_ = pass_;
    append(c);
}

void RasterCacheBudget::use(RasterCache& c)
{
    if (!c.inBudget_) return;
    c.usedInPass_ = pass_;
    if (newest_ == &c) return;
    unlink(c);
    append(c);
}

void RasterCacheBudget::forget(RasterCache& c)
{
    if (!c.inBudget_) return;
    unlink(c);
    used_ -= c.budgetBytes_;
    c.budgetBytes_ = 0;
    c.inBudget_ = false;
    --count_;
}

void RasterCacheBudget::trim()
{
    while (used_ > room() && oldest_) {
        // Oldest first while it belongs to an earlier pass; once all belong
        // to this one, the newest goes.
        RasterCache* victim = oldest_->usedInPass_ != pass_ ? oldest_ : newest_;
        // The loop changes neither used_ nor the list itself: it ends only if release() leads back
        // to forget().
        victim->release();
    }
}

}  // namespace platform
