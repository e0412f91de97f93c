/*
 * Keeps a picture of items and proves whether it can be reused. A caller runs prepare, draws the
 * items from the returned index on, then calls finish; currentLead later compares that record with
 * the items asked for, and both shows and shownTail rest on it.
 */
#include "Code/ScenaItemPicture.h"

namespace Code {

namespace {
constexpr std::uint32_t kClear = 0x00FFFFFF;  // transparent white
}

int ScenaItemPicture::currentLead(Items items, QSize size, const QTransform& toPixels) const
{
    if (!finished_ || !pixels_ || pixels_->isDisposed() || pixels_->size() != size ||
        pixels_->revision() != pixelsRevision_ || drawnThrough_ != toPixels || held_.size() > items.size())
        return -1;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        const auto& held = held_[i];
        // Order counts: a record of A, B is no lead of B, A. An item that is gone locks to null
        // and so no longer matches.
        if (held.item.lock() != items[i] || held.revision != items[i]->treeRevision()) return -1;
    }
    return static_cast<int>(held_.size());
}

bool ScenaItemPicture::shows(Items items, QSize size, const QTransform& toPixels) const
{
    return held_.size() == items.size() && currentLead(items, size, toPixels) >= 0;
}

int ScenaItemPicture::shownTail(Items items, QSize size, const QTransform& toPixels) const
{
    // last() needs a count no larger than the span. With C, D recorded, the items A, B, C, D give
    // 2.
    if (held_.empty() || held_.size() > items.size()) return 0;
    return shows(items.last(held_.size()), size, toPixels) ? static_cast<int>(held_.size()) : 0;
}

int ScenaItemPicture::prepare(Items items, QSize size, const QTransform& toPixels)
{
    // Must come before the record is dropped, since currentLead reads it. With A, B recorded and
    // A, B, C wanted, lead is 2 and only C is left to draw.
    const int lead = currentLead(items, size, toPixels);
    finished_ = false;
    held_.clear();
    if (lead >= 0) return lead;  // those pixels stay, the rest go on top
    if (pixels_ && !pixels_->isDisposed() && pixels_->size() == size) {
        pixels_->fill(kClear);
    } else {
        if (pixels_) pixels_->dispose();
        pixels_ = platform::PixelBuffer::create(size.width(), size.height(), true, kClear);
        if (!pixels_) return -1;
    }
    drawnThrough_ = toPixels;
    return 0;
}

void ScenaItemPicture::finish(Items items)
{
    held_.clear();
    held_.reserve(items.size());
    for (const auto& item : items) held_.push_back({item, item->treeRevision()});
    // Taken after the drawing is done; drawing into the buffer after this call would make the
    // record count as out of date.
    pixelsRevision_ = pixels_ ? pixels_->revision() : 0;
    finished_ = pixels_ != nullptr;
}

void ScenaItemPicture::forget()
{
    held_.clear();
    finished_ = false;
}

void ScenaItemPicture::clear()
{
    if (pixels_) pixels_->dispose();
    pixels_.reset();
    held_.clear();
    finished_ = false;
}

std::vector<platform::DisplayObjectPtr> ScenaItemPicture::heldItems() const
{
    std::vector<platform::DisplayObjectPtr> out;
    if (!finished_) return out;
    for (const auto& held : held_)
        if (auto item = held.item.lock()) out.push_back(std::move(item));
    return out;
}

}  // namespace Code
