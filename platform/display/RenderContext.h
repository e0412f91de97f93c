#pragma once
// What the renderer carries down the tree.
#include <QTransform>

namespace platform {

class DisplayObject;

struct RenderContext {
    // Smoothing for bitmaps that ask for it (screen: on; buffers: the caller's).
    bool smoothing = true;
    // The node being drawn: masks are placed relative to it.
    const DisplayObject* renderRoot = nullptr;
    // renderRoot's coordinates to the device.
    QTransform base;
    // Cached pictures of moving content may be placed at the nearest whole
    // pixel (the live screen) instead of being drawn again (see RasterCache).
    bool snapCachedPictures = false;
};

}  // namespace platform
