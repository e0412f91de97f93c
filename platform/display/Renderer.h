#pragma once
// Draws display trees with QPainter. Colour transforms (node alpha included)
// are concatenated down the tree and applied to each leaf's colours, so no
// off-screen pass is needed; only masked nodes use one. Static clip art
// paints through per-node cached pictures (RasterCache).
#include "platform/display/ColorTransform.h"

#include <QTransform>

class QPainter;
class QImage;

namespace platform {

class DisplayObject;

class Renderer {
public:
    // Draws `node` as a draw source: its children with their transforms but
    // not its own transform, alpha, colour transform or visibility.
    static void drawContent(QPainter& painter, const DisplayObject& node, const QTransform& matrix,
                            const ColorTransform& ct, bool smoothing);
    // Draws `node` as it shows in its parent's coordinates mapped by `matrix`
    // (nothing when hidden): the live screen. Cached pictures of moving art
    // may sit at the nearest whole pixel while they move (see RasterCache).
    static void drawNode(QPainter& painter, const DisplayObject& node, const QTransform& matrix, bool smoothing);
    // A picture of `node` as it shows on screen, cropped to its bounds in
    // root coordinates (or the stage's size for a stage); drawn exactly.
    static QImage snapshot(const DisplayObject& node);
};

}  // namespace platform
