#pragma once
// What the screen, the scene and its thumbnail must show, drawn from
// scratch into fresh pictures: every node painted straight onto the target,
// with no cached picture of any kind (no part pictures, no backdrop, no
// tinted copy of a bitmap), and the scene drawn from what it holds (its own
// paper, its background, its items in order, its selection, its modes),
// never from its cached layers.
//
// The scene's look, as the app defines it:
// - without a selection every item is in the lower layer; with one, the
//   items below it are, the selection is drawn live above them and the items
//   above it form the upper layer; each layer is its items drawn together
//   into a transparent picture of the screen's real pixels;
// - item edit mode: both layers' pictures, each pixel's colour raised by
//   128 (alpha kept), laid over a white veil of alpha 128, under the live
//   selection; no upper layer;
// - background edit mode: the lower layer at half opacity.
// Puppet, object and balloon items count whatever their own visibility
// (the scene hides every item but the selection behind its layers); the
// selection shows only while it is visible.
#include <QImage>
#include <QTransform>

namespace Code {
class Scena;
}
namespace platform {
class DisplayObject;
class Stage;
struct ColorTransform;
}  // namespace platform

namespace harness::reference {

// The scene in the screen's real pixels, at zoom 1 (premultiplied ARGB,
// transparent where it draws nothing). `asLoaded`: as the scene shows once
// loaded from its file, with no selection and in neither edit mode.
QImage scene(const Code::Scena& scena, bool asLoaded = false);

// The whole window: white, then the stage's nodes, the scene (when given and
// on the stage) drawn by `scene` in its place. The scene must not be zoomed.
QImage stage(const platform::Stage& stage, const Code::Scena* scena);

// The gallery thumbnail the scene must get, before encoding: the scene on
// white, scaled so that its longer side is 300 pixels, its layers' pictures
// scaled down with smoothing as the saved thumbnail scales the cached ones.
QImage thumbnail(const Code::Scena& scena);

// Which item shows where, at `scale` times the screen's real pixels: each
// pixel holds 1 + the index of the topmost item whose drawn shape covers it
// (alpha-0 fills included, as presses count them), 0 for none; red the low
// byte, green the next. In item edit mode the edited item is topmost.
QImage itemMap(const Code::Scena& scena, double scale);

// `node` and what lies under it, drawn from scratch with `world` mapping its
// own coordinates to the painter's device; `ignoreOwnVisibility` draws it
// even when hidden (its hidden descendants still are not).
void paintTree(QPainter& painter, const platform::DisplayObject& node, const QTransform& world,
               const platform::ColorTransform& parentColours, bool ignoreOwnVisibility = false);

}  // namespace harness::reference
