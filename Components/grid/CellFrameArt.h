#pragma once
// The drawn look of a cell kind (its frame clip, docs/ui-clips.md) rendered
// once per pixel size and shared by every cell that shows it: the card and
// the highlight as two pictures. A grid of 500 cells so holds two pictures,
// not 500 drawings with a cached picture each, and each cell is two copies
// of pixels per frame.
//
// The clip's parts: `ingombro` (the cell's box: the design size),
// `cornice` (the card), `evidenza` (the highlight, over the card) and
// `areaImmagine` (where the thumbnail goes).
#include "platform/display/PixelBuffer.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <memory>

namespace Components {

struct CellFrameGeometry {
    QRectF designBox;    // `ingombro`, in the clip's units
    QRectF designImage;  // `areaImmagine`, in the clip's units
    bool drawn = false;  // false: the class is missing (cells draw a plain card)
    // The clip's geometry, read once per class.
    static const CellFrameGeometry& of(const QString& frameClass);
};

class CellFrameArt {
public:
    // The look of `frameClass` for a box of `pixels`; one shared object per
    // class and size while any cell holds it. Null when the class is missing.
    static std::shared_ptr<const CellFrameArt> get(const QString& frameClass, QSize pixels);

    const platform::PixelBufferPtr& card() const { return card_; }
    const platform::PixelBufferPtr& highlight() const { return highlight_; }
    QSize pixels() const { return pixels_; }

    CellFrameArt(platform::PixelBufferPtr card, platform::PixelBufferPtr highlight, QSize pixels)
        : card_(std::move(card)), highlight_(std::move(highlight)), pixels_(pixels)
    {
    }

private:
    platform::PixelBufferPtr card_, highlight_;
    QSize pixels_;
};

}  // namespace Components
