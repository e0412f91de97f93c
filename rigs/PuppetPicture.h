#pragma once
// Pictures of puppet clips drawn with the app's own renderer: the shipped
// icons (assets/puppets/<name>_icon.png) and the contact sheets the tools
// make to look at the artwork.
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"

namespace platform::ik {
class Joint;
class Rig;
}  // namespace platform::ik

namespace rigs {

// Side of the shipped puppet icons, in pixels: the largest icon a custom
// puppet gets, so built-in and custom puppets sit alike in the grid.
constexpr int kPuppetIconSide = 200;
// Transparent border kept around the figure in an icon, in pixels.
constexpr int kPuppetIconMargin = 6;

// A handle is a part that holds a "handleRif" child (the drag marker).
bool isHandlePart(const platform::DisplayObject& part);
// Shows or hides every handle among the clip's direct children.
void setHandlesVisible(platform::DisplayContainer& clip, bool visible);
// Bounds of the clip's visible direct children in the clip's coordinates,
// lines included; hidden parts such as the handles do not count.
QRectF visiblePartBounds(const platform::DisplayContainer& clip);

// The clip's visible parts fitted into a transparent `side` x `side` square
// with `margin` pixels to spare, centred, drawn with smoothing. Null when
// nothing is visible.
platform::PixelBufferPtr renderFitted(const platform::DisplayContainer& clip, int side, int margin);

// The joint under the root that starts `joint`'s limb (null straight under
// the root), with the limb's length from there down to `joint` in `reach`.
platform::ik::Joint* limbTop(platform::ik::Joint& joint, double& reach);

// Lively poses for pictures: drives `handle` so its limb stretches nearly
// straight from the limb's top joint along (dx, dy). Nothing for a handle
// straight under the root.
void reachOut(platform::ik::Rig& rig, platform::ik::Joint& handle, double dx, double dy);

}  // namespace rigs
