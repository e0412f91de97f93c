#pragma once
// Draws display trees with QPainter. Colour transforms (node alpha included)
// are concatenated down the tree and applied to each leaf's colours, so no
// off-screen pass is needed; only masked nodes use one. Static clip art
// paints through per-node cached pictures (RasterCache).
//
// Every draw first collects the cached pictures it will need that are not
// drawn yet and has them drawn in parallel (RasterPrefetch), then paints in
// order. What an opaque node covers on the target is not painted at all
// (nothing of it could show), and on the live screen a container's backdrop
// shows from its one picture (Backdrop). Both leave the pixels as a full
// paint would make them.
#include "platform/display/ColorTransform.h"
#include "platform/display/RenderContext.h"

#include <QRect>
#include <QTransform>

class QPainter;
class QImage;

namespace platform {

class DisplayObject;

class Renderer {
public:
    // Draws `node` as a draw source: its children with their transforms but
    // not its own transform, alpha, colour transform or visibility.
    // `keepPictures` false leaves every cached picture as it was (drawings at
    // another size than the screen's: previews, thumbnails).
    static void drawContent(QPainter& painter, const DisplayObject& node, const QTransform& matrix,
                            const ColorTransform& ct, bool smoothing, bool keepPictures = true);
    // Draws `node` as it shows in its parent's coordinates mapped by `matrix`
    // (nothing when hidden): the live screen. Cached pictures of moving art
    // may sit at the nearest whole pixel while they move (see RasterCache).
    static void drawNode(QPainter& painter, const DisplayObject& node, const QTransform& matrix, bool smoothing);
    // A picture of `node` as it shows on screen, cropped to its bounds in
    // root coordinates (or the stage's size for a stage); drawn exactly.
    static QImage snapshot(const DisplayObject& node);

    // True when `node`, as it shows in its parent's coordinates mapped by
    // `matrix`, leaves every pixel of `deviceRect` opaque (see
    // DisplayObject::coversOpaquely); the window then needs no ground under it.
    static bool coversOpaquely(const DisplayObject& node, const QTransform& matrix, const QRect& deviceRect,
                               int depth = 3);
};

}  // namespace platform
