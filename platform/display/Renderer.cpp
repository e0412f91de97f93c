/*
 * Paints a display tree onto a QPainter, multiplying transforms and colour transforms on the way
 * down. A draw on a plain device first walks the tree to collect the cached pictures it will need,
 * then walks it again to paint, and both walks take their decisions from planChildren so that they
 * reach the same nodes in the same order. Each container may start at an opaque cover or show part
 * of itself from a backdrop picture. Masked nodes go through two temporary layers. Colours of a
 * node are combined once, in treeColours, before its children are visited.
 */
#include "platform/display/Renderer.h"

#include "platform/Parallel.h"
#include "platform/Runtime.h"
#include "platform/display/Backdrop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/ImageOps.h"
#include "platform/display/RasterCache.h"
#include "platform/display/RasterPrefetch.h"
#include "platform/input/Stage.h"

#include <QImage>
#include <QPainter>

namespace platform {

namespace {

// Everything a mask draws counts as opaque: its shape, not its colours.
const ColorTransform kMaskColours = [] {
    ColorTransform t;
    // Whatever alpha comes in, the result is the same: 40 * 0 + 255 = 255, so faint parts of a
    // mask cut as firmly as solid ones.
    t.alphaMultiplier = 0;
    t.alphaOffset = 255;
    return t;
}();

QRect deviceRectOf(const QPainter& painter)
{
    return QRect(0, 0, painter.device()->width(), painter.device()->height());
}

// The node's alpha is folded into its own multiplier before the parent's colours are applied:
// alpha 0.5 with a multiplier of 0.5 leaves 0.25.
ColorTransform treeColours(const DisplayObject& node, const ColorTransform& parentCt)
{
    ColorTransform own = node.colorTransform();
    own.alphaMultiplier *= node.alpha();
    return parentCt.concat(own);
}

// A node serving as a mask is skipped in the normal child order; paintMasked draws it into a layer
// instead.
bool drawn(const DisplayObject& child) { return child.visible() && !child.isMasking(); }

// The last child in [from, to) that covers the target opaquely, or -1.
int lastCover(const DisplayContainer& c, const QTransform& world, const QRect& deviceRect, const ColorTransform& ct,
              int from, int to)
{
    // Any colour change from above may make an opaque child translucent, so nothing counts as a
    // cover then.
    if (!ct.isIdentity()) return -1;
    const auto& kids = c.children();
    // Searched from the top down, so the first hit hides the most children.
    for (int i = to - 1; i >= from; --i)
        if (Renderer::coversOpaquely(*kids[i], world, deviceRect, 1)) return i;
    return -1;
}

// How one paint of a container goes: what shows from its backdrop picture,
// and where painting starts (nothing under an opaque cover is painted).
struct ChildPlan {
    Backdrop* backdrop = nullptr;
    Backdrop::Use use = Backdrop::Use::Direct;
    Backdrop::Signature signature;
    std::uint64_t frame = 0;
    int backdropCount = 0;
    // Painting onto the target runs from this child to the last one. It is 0 for a full paint, the
    // cover's index, or backdropCount when the picture stands for the children below.
    int first = 0;
    bool own = true;
};

// The children painted inside a backdrop composition: [first, count), own
// drawing first when `own`.
struct CompositionRange {
    int first = 0;
    bool own = true;
    // The range fills every pixel of the target, so the buffer needs no clearing and the result
    // can be copied without blending.
    bool opaque = false;
};
CompositionRange compositionRange(const DisplayContainer& c, const QTransform& world, const QRect& deviceRect,
                                  const ColorTransform& ct, int count)
{
    CompositionRange r;
    // Only children below count are asked, since a cover above them is not part of the picture.
    const int cover = lastCover(c, world, deviceRect, ct, 0, count);
    if (cover >= 0) {
        r.first = cover;
        r.own = false;
        r.opaque = true;
    } else {
        // Without a covering child the container's own drawing may still fill the target; own
        // stays true then, because that drawing has to be painted.
        r.opaque = ct.isIdentity() && c.graphics().coversOpaquely(world, deviceRect);
    }
    return r;
}

// Whether painting `node` touches nothing but its own pixels (bitmaps shown
// through their alpha alone, containers without a drawing of their own), so
// that bands of one picture can be painted from it on several threads.
bool paintsInBands(const DisplayObject& node, const ColorTransform& parentCt)
{
    if (node.mask()) return false;
    const ColorTransform ct = treeColours(node, parentCt);
    if (ct.hidesEverything()) return true;
    if (dynamic_cast<const Bitmap*>(&node)) return ct.isAlphaOnly();
    const auto* c = dynamic_cast<const DisplayContainer*>(&node);
    // A container with a backdrop is refused because painting it updates the backdrop's state,
    // which several bands would do at once. Other leaf kinds end here too, as the cast gives null.
    if (!c || !c->graphics().isEmpty() || c->backdrop()) return false;
    for (const auto& child : c->children())
        if (drawn(*child) && !paintsInBands(*child, ct)) return false;
    return true;
}

// Whether the backdrop composition of [range.first, count) paints in bands.
bool compositionInBands(const DisplayContainer& c, const ColorTransform& ct, const CompositionRange& r, int count)
{
    if (r.own && !c.graphics().isEmpty()) return false;
    for (int i = r.first; i < count; ++i)
        if (drawn(*c.children()[i]) && !paintsInBands(*c.children()[i], ct)) return false;
    return true;
}

ChildPlan planChildren(const DisplayContainer& c, const QTransform& world, const QRect& deviceRect, bool plain,
                       const ColorTransform& ct, const RenderContext& ctx)
{
    ChildPlan plan;
    const int n = c.numChildren();
    // The search runs over all children, backdrop ones included, and gives the plan that holds
    // when no picture is used.
    const int cover = lastCover(c, world, deviceRect, ct, 0, n);
    if (cover >= 0) {
        plan.first = cover;
        plan.own = false;
    }
    Backdrop* b = c.backdrop();
    // The last condition drops the backdrop when an opaque child above it hides it anyway: with a
    // count of 3, a cover at 4 paints directly from child 4, while a cover at 2 lies inside the
    // picture and leaves it useful.
    if (b && plain && ctx.snapCachedPictures && world.type() != QTransform::TxProject && cover < b->count()) {
        plan.backdrop = b;
        plan.backdropCount = std::min(b->count(), n);
        plan.signature = b->signatureOf(c, world, deviceRect, ct, ctx);
        const CompositionRange r = compositionRange(c, world, deviceRect, ct, plan.backdropCount);
        plan.frame = Runtime::instance().frameCount();
        // Both the collecting walk and the paint get here. They agree only as long as decide()
        // gives one answer for the same signature and frame; painted() is called from the paint
        // alone.
        plan.use = b->decide(plan.signature, plan.frame, compositionInBands(c, ct, r, plan.backdropCount));
        if (plan.use != Backdrop::Use::Direct) {
            // The picture already holds the container's own drawing and the children before
            // backdropCount. Of 10 children with a count of 7, only 7 to 9 are painted over it.
            plan.first = plan.backdropCount;
            plan.own = false;
        }
    }
    return plan;
}

// Prefetch: the cached pictures a paint will need, in paint order -------------

void collectTree(const DisplayObject& node, const QTransform& world, const ColorTransform& parentCt,
                 const RenderContext& ctx, const QRect& deviceRect, RasterPrefetch& out);

// Mirrors paintRange step by step. The workers draw in the order of collection, so a different
// order here would have them draw ahead the wrong pictures.
void collectRange(const DisplayContainer& c, const QTransform& world, const ColorTransform& ct,
                  const RenderContext& ctx, const QRect& deviceRect, int first, int end, bool own, RasterPrefetch& out)
{
    if (own) c.collectPictures(world, deviceRect, ct, ctx, out);
    const auto& kids = c.children();
    for (int i = first; i < end; ++i)
        if (drawn(*kids[i])) collectTree(*kids[i], kids[i]->localTransform() * world, ct, ctx, deviceRect, out);
}

void collectChildren(const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
                     const RenderContext& ctx, const QRect& deviceRect, RasterPrefetch& out)
{
    const auto* c = dynamic_cast<const DisplayContainer*>(&node);
    if (!c) {
        node.collectPictures(world, deviceRect, ct, ctx, out);
        return;
    }
    // Plain is passed as true because draw() collects only after plainDevice() has accepted the
    // painter.
    const ChildPlan plan = planChildren(*c, world, deviceRect, true, ct, ctx);
    if (plan.backdrop && plan.use == Backdrop::Use::Compose) {
        // The children inside the composition are collected before those on top, since
        // paintChildren composes the backdrop first.
        const CompositionRange r = compositionRange(*c, world, deviceRect, ct, plan.backdropCount);
        collectRange(*c, world, ct, ctx, deviceRect, r.first, plan.backdropCount, r.own, out);
    }
    collectRange(*c, world, ct, ctx, deviceRect, plan.first, c->numChildren(), plan.own, out);
}

void collectTree(const DisplayObject& node, const QTransform& world, const ColorTransform& parentCt,
                 const RenderContext& ctx, const QRect& deviceRect, RasterPrefetch& out)
{
    const ColorTransform ct = treeColours(node, parentCt);
    if (ct.hidesEverything() || node.mask()) return;  // masked: painted through a layer of its own
    collectChildren(node, world, ct, ctx, deviceRect, out);
}

// Painting -----------------------------------------------------------------------

void paintTree(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
               const RenderContext& ctx);

void paintRange(QPainter& painter, const DisplayContainer& c, const QTransform& world, const ColorTransform& ct,
                const RenderContext& ctx, int first, int end, bool own)
{
    // Set absolutely, not multiplied in, so whatever transform an earlier child left behind has no
    // effect and nothing needs restoring.
    painter.setTransform(world);
    if (own) c.paintContent(painter, ct, ctx);
    const auto& kids = c.children();
    for (int i = first; i < end; ++i)
        if (drawn(*kids[i])) paintTree(painter, *kids[i], kids[i]->localTransform() * world, ct, ctx);
}

QImage composeBackdrop(const DisplayContainer& c, const QTransform& world, const QRect& deviceRect,
                       const ColorTransform& ct, const RenderContext& ctx, int count, QImage picture)
{
    const CompositionRange r = compositionRange(c, world, deviceRect, ct, count);
    // The old picture is painted over when it has the size; an opaque
    // composition fills every pixel, so nothing is cleared first.
    if (picture.size() != deviceRect.size() || !picture.isDetached()) picture = QImage();
    // A buffer that gets here is unshared and of the right size. One shared with another QImage
    // was dropped above, as writing to it would first copy pixels that are about to be replaced.
    if (!picture.isNull()) {
        // An opaque composition was relabelled RGB32 when it was finished. Both formats use 32
        // bits, so this changes the label and moves no pixels.
        picture.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
        if (!r.opaque) picture.fill(Qt::transparent);
    } else {
        picture =
            r.opaque ? QImage(deviceRect.size(), QImage::Format_ARGB32_Premultiplied) : clearImage(deviceRect.size());
    }
    // Allocation failed; paintChildren sees the null image and paints the children directly.
    if (picture.isNull()) return picture;
    const bool inBands = compositionInBands(c, ct, r, count);
    uchar* const bits = picture.bits();  // detached once, here, before any thread paints
    const qsizetype stride = picture.bytesPerLine();
    const auto paintRows = [&](int top, int rows) {
        // A view of the picture's rows: the same pixels, painted in place.
        QImage band(bits + top * stride, picture.width(), rows, stride, QImage::Format_ARGB32_Premultiplied);
        QPainter p(&band);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Moves device row top to row 0 of the band: with top 128, device row 130 lands on row 2.
        paintRange(p, c, world * QTransform::fromTranslate(0, -top), ct, ctx, r.first, count, r.own);
    };
    if (inBands) {
        constexpr int kRows = 64;
        // Rounded up so the last rows are not lost: 1080 rows give 1143 / 64 = 17 bands, the last
        // one 1080 - 1024 = 56 rows high.
        const int bands = (picture.height() + kRows - 1) / kRows;
        // The bands share no rows. The function refers to locals and to the picture's pixels, so
        // all bands must be finished before this call returns.
        runInParallel(bands, [&](int b) { paintRows(b * kRows, std::min(kRows, picture.height() - b * kRows)); });
    } else {
        paintRows(0, picture.height());
    }
    if (r.opaque) picture.reinterpretAsFormat(QImage::Format_RGB32);  // copied, not blended
    return picture;
}

// Expects ct to include the node's own colours already, and looks at neither its visibility nor
// its mask. That is what lets paintMasked and drawContent call it on a node directly.
void paintChildren(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
                   const RenderContext& ctx)
{
    painter.setTransform(world);
    const auto* c = dynamic_cast<const DisplayContainer*>(&node);
    if (!c) {
        node.paintContent(painter, ct, ctx);
        return;
    }
    const QRect deviceRect = deviceRectOf(painter);
    ChildPlan plan = planChildren(*c, world, deviceRect, RasterCache::plainDevice(painter), ct, ctx);
    if (plan.backdrop) {
        QImage composed;
        if (plan.use == Backdrop::Use::Compose) {
            composed =
                composeBackdrop(*c, world, deviceRect, ct, ctx, plan.backdropCount, plan.backdrop->takePicture());
            if (composed.isNull()) {  // no memory for it: paint the layers themselves
                plan.use = Backdrop::Use::Direct;
                // The plan had left out everything the picture was to show, so painting goes back
                // to the first child and the own drawing.
                plan.first = 0;
                plan.own = true;
            }
        }
        if (plan.use != Backdrop::Use::Direct) {
            // The picture is already in device pixels, so it is placed without a transform.
            painter.setTransform(QTransform());
            painter.drawImage(QPoint(0, 0), plan.use == Backdrop::Use::Picture ? plan.backdrop->picture() : composed);
        }
        // Comes after drawImage because composed is moved away here. The plan's signature is given
        // up as well; only first and own are read afterwards.
        plan.backdrop->painted(plan.use, std::move(plan.signature), plan.frame, std::move(composed));
    }
    paintRange(painter, *c, world, ct, ctx, plan.first, c->numChildren(), plan.own);
}

void paintMasked(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
                 const RenderContext& ctx)
{
    const DisplayObject& mask = *node.mask();
    // The mask may sit elsewhere in the tree, so its place is worked out from its own position
    // there and not from the node's world transform.
    const QTransform maskDevice =
        (ctx.renderRoot ? mask.transformTo(ctx.renderRoot) : mask.concatenatedTransform()) * ctx.base;
    // Nothing shows outside the mask: the layers cover only where both draw.
    QRectF bounds, maskBounds;
    node.addBounds(world, true, bounds);
    mask.addBounds(maskDevice, true, maskBounds);
    const QRect deviceRect = deviceRectOf(painter);
    // toAlignedRect rounds outwards, keeping partly covered edge pixels: a span from 10.4 to 19.2
    // becomes pixels 10 to 19.
    const QRect area = bounds.toAlignedRect() & maskBounds.toAlignedRect() & deviceRect;
    if (area.isEmpty()) return;

    // Puts the area's top-left pixel at the layer's origin: for an area at (30, 20), device pixel
    // (35, 22) is layer pixel (5, 2).
    const QTransform shift = QTransform::fromTranslate(-area.x(), -area.y());
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    // Shares the cleared pixels until one of the two is painted on.
    QImage maskLayer = layer;
    {
        QPainter lp(&layer);
        lp.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // paintChildren, not paintTree: the latter would find the mask again and recurse without
        // end, and would apply the node's colours twice. The block ends the painter before the
        // layer is painted on again below.
        paintChildren(lp, node, world * shift, ct, ctx);
    }
    {
        QPainter mp(&maskLayer);
        mp.setRenderHints(QPainter::Antialiasing);
        // Starts from kMaskColours instead of the mask's own colours, so the alpha set on the mask
        // node itself does not weaken it.
        paintChildren(mp, mask, maskDevice * shift, kMaskColours, ctx);
    }
    {
        QPainter lp(&layer);
        // Scales the layer by the mask's alpha: a layer alpha of 200 under a mask edge of 128
        // becomes about 100, and where the mask drew nothing the layer is emptied.
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.drawImage(0, 0, maskLayer);
    }
    painter.setTransform(QTransform());
    painter.drawImage(area.topLeft(), layer);
}

// Here world already includes the node's local transform, but parentCt does not yet include the
// node's colours.
void paintTree(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& parentCt,
               const RenderContext& ctx)
{
    const ColorTransform ct = treeColours(node, parentCt);
    if (ct.hidesEverything()) return;
    if (node.mask()) {
        paintMasked(painter, node, world, ct, ctx);
        return;
    }
    paintChildren(painter, node, world, ct, ctx);
}

void prepare(QPainter& painter) { painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing); }

// One draw: the missing pictures drawn ahead, then the paint. `asSource`
// draws the node's children only (its own drawing included), under `ct`.
void draw(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
          RenderContext ctx, bool asSource)
{
    prepare(painter);
    // Lives as long as this draw. ctx is a copy, so the pointer to it put there does not reach the
    // caller's context.
    RasterPrefetch prefetch;
    if (ctx.keepPictures && RasterCache::plainDevice(painter)) {
        ctx.prefetch = &prefetch;
        const QRect deviceRect = deviceRectOf(painter);
        if (asSource) collectChildren(node, world, ct, ctx, deviceRect, prefetch);
        else collectTree(node, world, ct, ctx, deviceRect, prefetch);
    }
    if (asSource) paintChildren(painter, node, world, ct, ctx);
    else paintTree(painter, node, world, ct, ctx);
}

// Visibility is tested here for the top node only; drawn() tests it for those below.
void drawVisibleNode(QPainter& painter, const DisplayObject& node, const QTransform& matrix, bool smoothing,
                     bool snapCachedPictures)
{
    if (!node.visible()) return;
    const QTransform world = node.localTransform() * matrix;
    // base is world, with the local transform included, because masks are placed from the node's
    // own coordinates.
    RenderContext ctx{smoothing, &node, world, snapCachedPictures};
    draw(painter, node, world, ColorTransform{}, ctx, false);
}

}  // namespace

// Draws what is inside the node: its own local transform, alpha, visibility and mask are left out,
// and matrix maps its coordinates straight to the device. Snapping stays off, so pictures are
// placed exactly.
void Renderer::drawContent(QPainter& painter, const DisplayObject& node, const QTransform& matrix,
                           const ColorTransform& ct, bool smoothing, bool keepPictures)
{
    if (ct.hidesEverything()) return;
    RenderContext ctx{smoothing, &node, matrix};
    ctx.keepPictures = keepPictures;
    draw(painter, node, matrix, ct, ctx, true);
}

void Renderer::drawNode(QPainter& painter, const DisplayObject& node, const QTransform& matrix, bool smoothing)
{
    // The screen shows a moving picture for a frame: snapping is allowed.
    drawVisibleNode(painter, node, matrix, smoothing, true);
}

QImage Renderer::snapshot(const DisplayObject& node)
{
    QRectF area;
    QTransform toRoot = node.concatenatedTransform();
    if (const auto* stage = dynamic_cast<const Stage*>(&node)) {
        // A stage is pictured at its set size, whatever its content covers; other nodes at the
        // bounds of what they draw.
        area = QRectF(0, 0, stage->stageWidth(), stage->stageHeight());
    } else {
        node.addBounds(toRoot, true, area);
    }
    const QRect r = area.toAlignedRect();
    // Nothing to show gives a null image, which callers have to expect.
    if (r.isEmpty()) return {};
    QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    // Only the parent's transform is used, since drawVisibleNode multiplies in the node's own. The
    // shift brings the area to the image's origin: bounds starting at (-5, 12) move by (5, -12).
    const QTransform parentWorld = (node.parent() ? node.parent()->concatenatedTransform() : QTransform()) *
                                   QTransform::fromTranslate(-r.x(), -r.y());
    drawVisibleNode(p, node, parentWorld, true, false);
    return img;
}

// Leans towards false: a missed cover only costs extra painting, while a wrong true would leave
// out content that shows through.
bool Renderer::coversOpaquely(const DisplayObject& node, const QTransform& matrix, const QRect& deviceRect, int depth)
{
    if (!node.visible() || node.isMasking() || node.mask() || node.alpha() < 1 || !node.colorTransform().isIdentity())
        return false;
    return node.coversOpaquely(node.localTransform() * matrix, deviceRect, depth);
}

}  // namespace platform
