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
};

}  // namespace platform
