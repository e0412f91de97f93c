#pragma once
// The placed photo drawn once into a picture at screen resolution. While the
// face outline is edited the photo does not move, yet each frame would
// resample the full photo twice (the faint copy and the masked photo):
// showing this picture instead costs a copy per frame. The face cut keeps
// drawing from the photo itself.
#include "platform/display/PixelBuffer.h"

#include <QSizeF>

namespace platform {
class DisplayObject;
}

namespace Components {

// `photoLayer`'s children (the holder with its photo) over the box
// (0, 0)..`box` in the layer's coordinates, at `pixelsPerUnit` (the box's
// scale on the screen): whole(box.w * ppu) x whole(box.h * ppu) pixels,
// transparent where no photo is, smoothed. Shown as a Bitmap at scale
// 1 / pixelsPerUnit at the layer's origin, it covers the same place. Null,
// logged by the pixel buffer, when the size is under a pixel or too large.
platform::PixelBufferPtr drawPlacedPhoto(const platform::DisplayObject& photoLayer, QSizeF box, double pixelsPerUnit);

}  // namespace Components
