#pragma once
// The icon of a custom puppet: the rig clip drawn in its own coordinates, in
// the pose it has now, on a transparent ground, at most 200 x 200 pixels.
//
// Two passes (the first bounds what a huge clip costs to draw): first at most
// 400 x 400 (never enlarged), then, only when that is wider or taller than
// 200, scaled down again to fit 200 x 200. Sides are whole pixels, fractions
// cut: a 200 x 800 clip gives 100 x 400, then 50 x 200.
#include "platform/display/PixelBuffer.h"

#include <QRectF>
#include <QSize>

namespace platform {
class DisplayObject;
}

namespace Components::PuppetCtrlFiles {

inline constexpr double kFirstPassSide = 400;
inline constexpr double kIconSide = 200;

// The size of a picture of `w` x `h` fitted into `side` x `side`, never enlarged.
QSize fitInto(double w, double h, double side);

// Draws `clip`'s content (hidden parts left out) with the top-left corner of
// `bounds` (its bounds in its own coordinates, hidden parts included) at
// (0, 0). Throws platform::Error when the bounds are empty or a picture
// cannot be made.
platform::PixelBufferPtr renderIcon(const platform::DisplayObject& clip, const QRectF& bounds);

}  // namespace Components::PuppetCtrlFiles
