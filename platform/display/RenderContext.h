#pragma once
// What the renderer carries down the tree.
#include <QTransform>

namespace platform {

class DisplayObject;
class RasterPrefetch;

struct RenderContext {
    // Smoothing for bitmaps that ask for it (screen: on; buffers: the caller's).
    bool smoothing = true;
    // The node being drawn: masks are placed relative to it.
    const DisplayObject* renderRoot = nullptr;
    // renderRoot's coordinates to the device.
    QTransform base;
    // The live screen: cached pictures of moving content may be placed at the
    // nearest whole pixel instead of being drawn again (see RasterCache), and
    // containers may show their backdrop picture (DisplayContainer::setBackdrop).
    bool snapCachedPictures = false;
    // Pictures drawn for this draw stay in their caches (screen, layers).
    // False leaves every cache as it was: art without a valid picture is
    // painted straight onto the target (previews, thumbnails).
    bool keepPictures = true;
    // False paints every part straight onto the target and keeps no picture
    // of any kind: a drawing from scratch to check the cached ones against.
    bool cachedPictures = true;
    // The pictures this draw needs, drawn ahead in parallel (null: each is
    // drawn when painted).
    RasterPrefetch* prefetch = nullptr;
};

}  // namespace platform
