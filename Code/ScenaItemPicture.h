#pragma once
// One cached picture of scene items together with the record of exactly
// what it shows: which items, bottom up, each at the tree revision it had
// once the picture was finished, the transform they were drawn through and
// the pixels' own revision. Pixels and record only change together:
// - the pixels are cleared whenever the record is dropped;
// - a picture being drawn has no record until `finish`, so a picture left
//   half made never counts as current;
// - any later change of the pixels (by whoever holds the buffer), of an
//   item, of the order or of the transform makes `shows` false.
// So a picture is reused or extended only on proof that it shows what
// drawing those items now would.
#include "platform/display/DisplayObject.h"
#include "platform/display/PixelBuffer.h"

#include <QSize>
#include <QTransform>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace Code {

class ScenaItemPicture {
public:
    using Items = std::span<const platform::DisplayObjectPtr>;

    // The pixels (of `size`, drawn through `toPixels`) show exactly `items`
    // as they are now.
    bool shows(Items items, QSize size, const QTransform& toPixels) const;
    // How many of the last of `items` the pixels show, exactly and as they
    // are now; 0 when they show anything else.
    int shownTail(Items items, QSize size, const QTransform& toPixels) const;
    // Makes the picture ready to hold `items`: when it shows a leading part
    // of them as they are now, those pixels stay and the index of the first
    // item still to draw is returned; otherwise the pixels are cleared to
    // transparent and 0 is returned. -1 (reported by the buffer) when no
    // buffer of that size can be made. The record is dropped until `finish`.
    int prepare(Items items, QSize size, const QTransform& toPixels);
    // The pixels now show `items`, as they are at this moment.
    void finish(Items items);
    // Shows nothing any more: the record goes, and the pixels, kept for the
    // next use (a new buffer of the screen costs more than clearing one),
    // are cleared before they are drawn into again.
    void forget();
    // The pixels freed with the record.
    void clear();

    const platform::PixelBufferPtr& pixels() const { return pixels_; }
    // The items recorded (none while being drawn or cleared).
    std::vector<platform::DisplayObjectPtr> heldItems() const;

private:
    struct Held {
        std::weak_ptr<platform::DisplayObject> item;
        std::uint64_t revision = 0;
    };
    // How many of `items`, from the first, the pixels show as they are now
    // (the whole record must be such a lead); -1 when they show anything else.
    int currentLead(Items items, QSize size, const QTransform& toPixels) const;

    platform::PixelBufferPtr pixels_;
    QTransform drawnThrough_;
    std::vector<Held> held_;
    std::uint64_t pixelsRevision_ = 0;
    bool finished_ = false;
};

}  // namespace Code
