#pragma once
// The face cut of the custom-puppet editor: the part of the photo inside the
// face outline, as a transparent picture whose longer side is the head size
// (`Core::GetHeadSize()` pixels).
//
// With r = the outline's bounds in the photo layer's coordinates (the working
// box's) and G the head size, k = min(G / r.w, G / r.h). The face picture is
// whole(r.w k) x whole(r.h k) pixels, cleared to 0x00FFFFFF; the photo layer
// is drawn into it unmasked through translate(-r.left, -r.top), scale(k)
// with smoothing; the outline is filled white through the same matrix into an
// opaque black mask picture, whose blue channel becomes the face's alpha
// (opaque inside, transparent outside, soft at the edge). The mask picture is
// freed at once and the photo's mask put back.
//
// An outline too narrow or too flat for a whole pixel on a side still cuts:
// that side is one pixel (a sliver of what lies inside, mostly transparent).
// An outline with no extent at all (every point in one place), or a head
// size under one pixel, gives a 1 x 1 transparent face. Both are logged and
// marked in the result; the cut never fails and never gives null.
//
// Memory: the photo is drawn where it lies; nothing copies it. The cut
// allocates the face and, while it runs, one mask of the face's size.
#include "platform/display/PixelBuffer.h"

#include <QRectF>

namespace platform {
class DisplayObject;
}

namespace Components {

class FaceMask;

struct FaceCutResult {
    platform::PixelBufferPtr face;  // never null
    QRectF outlineBounds;           // r, in the photo layer's coordinates
    double scale = 0;               // k; 0 when nothing could be cut
    bool complete = true;           // false when a side had to be raised to one pixel, or no cut was possible
};

// `photoLayer` is drawn as a draw source (its children, not its own
// transform); `maskedPhoto`, when given, is the node the outline masks on
// screen: its mask is taken off for the cut and put back after.
FaceCutResult cutFace(const platform::DisplayObject& photoLayer, platform::DisplayObject* maskedPhoto,
                      const FaceMask& outline, int headSize);

}  // namespace Components
