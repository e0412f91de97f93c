/*
 * Renders the photo layer into a new buffer, scaling units to pixels: 300 units at 2 per unit
 * become 600. Without a buffer, drawing is skipped.
 */
#include "Components/PlacedPhotoPicture.h"

#include "platform/display/DisplayObject.h"

namespace Components {

platform::PixelBufferPtr drawPlacedPhoto(const platform::DisplayObject& photoLayer, QSizeF box, double pixelsPerUnit)
{
    auto picture =
        platform::PixelBuffer::create(box.width() * pixelsPerUnit, box.height() * pixelsPerUnit, true, 0x00FFFFFF);
    if (picture) picture->draw(photoLayer, QTransform::fromScale(pixelsPerUnit, pixelsPerUnit), {}, true);
    return picture;
}

}  // namespace Components
