/*
 * Draws the scene, the whole window, an item map or a thumbnail into a new picture on each call,
 * with every render context set to use no kept pictures. Two walks share the work: paintTree
 * recurses through ordinary nodes, and paintStageTree does the same for the window but hands the
 * scene over to paintScene when it meets it. paintScene splits the items around the selection,
 * renders each group into a screen-sized layer and lays the layers down around the live selection.
 * Sizes and scales come from Code::Core's current screen and scale factor, so these must stay
 * unchanged during a call.
 */
#include "harness/ReferenceRender.h"

#include "Code/Core.h"
#include "Code/Scena.h"
#include "Code/ScenaFileThumbnail.h"
#include "platform/display/ColorTransform.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/RenderContext.h"
#include "platform/input/Stage.h"

#include <QPainter>
#include <algorithm>
#include <vector>

namespace harness::reference {

namespace {

using platform::ColorTransform;
using platform::DisplayObject;

// Every paintContent call in these walks gets this context, so a node cannot answer with a picture
// kept from an earlier frame. Smoothing stays on.
platform::RenderContext fromScratch()
{
    platform::RenderContext ctx;
    ctx.smoothing = true;
    ctx.snapCachedPictures = false;
    ctx.keepPictures = false;
    ctx.cachedPictures = false;
    return ctx;
}

// The node's alpha goes into its own transform before the parent's is combined: alpha 0.5 on a
// node whose transform has multiplier 0.5 counts as 0.25. Callers pass the result down as the
// children's parent colours, so it must be computed once per node.
ColorTransform treeColours(const DisplayObject& node, const ColorTransform& parent)
{
    ColorTransform own = node.colorTransform();
    own.alphaMultiplier *= node.alpha();
    return parent.concat(own);
}

void prepare(QPainter& p) { p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing); }

// The fill is needed because a new QImage of a given size starts with undefined pixels.
QImage transparentImage(QSize size)
{
    QImage img(size, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Expects ct to include the node's own colours already, and looks at neither its visibility nor
// its mask. That lets paintMasked call it for the masked node without recursing into itself, and
// for the mask, which paintTree would skip. Content goes first, so children lie over it.
void paintOwnAndChildren(QPainter& painter, const DisplayObject& node, const QTransform& world,
                         const ColorTransform& ct)
{
    const platform::RenderContext ctx = fromScratch();
    painter.setTransform(world);
    node.paintContent(painter, ct, ctx);
    if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(&node))
        for (const auto& child : c->children())
            if (child->visible() && !child->isMasking())
                paintTree(painter, *child, child->localTransform() * world, ct);
}

// A masked node: drawn alone into a picture, kept where its mask's shapes
// are (their fills count as opaque), then laid on the target.
void paintMasked(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct)
{
    const DisplayObject& mask = *node.mask();
    // QTransform products apply the left factor first: mask coordinates become the node's, then
    // the device's. The mask may therefore sit elsewhere in the tree.
    const QTransform maskWorld = mask.transformTo(&node) * world;
    QRectF bounds, maskBounds;
    node.addBounds(world, true, bounds);
    mask.addBounds(maskWorld, true, maskBounds);
    const QRect device(QPoint(0, 0), QSize(painter.device()->width(), painter.device()->height()));
    // Rounded outwards, so partly covered edge pixels stay in: a span from 10.3 to 20.6 becomes 10
    // to 21. Outside either rectangle the masked result is empty anyway.
    const QRect area = bounds.toAlignedRect() & maskBounds.toAlignedRect() & device;
    // Also keeps the code below from opening a painter on an image of no size.
    if (area.isEmpty()) return;
    // Moves the area's corner to the layer's origin: with the area at (30, 40), device point (35,
    // 42) lands on (5, 2). Both layers use the same shift, so they line up pixel for pixel.
    const QTransform shift = QTransform::fromTranslate(-area.x(), -area.y());
    QImage layer = transparentImage(area.size());
    QImage maskLayer = transparentImage(area.size());
    {
        // The block ends this painter before the next one opens on the same image; a QImage takes
        // one active painter at a time.
        QPainter p(&layer);
        prepare(p);
        paintOwnAndChildren(p, node, world * shift, ct);
    }
    {
        // Alpha becomes a * 0 + 255, so even a fill of alpha 0 leaves its shape in the mask.
        ColorTransform solid;
        solid.alphaMultiplier = 0;
        solid.alphaOffset = 255;
        QPainter p(&maskLayer);
        p.setRenderHints(QPainter::Antialiasing);
        paintOwnAndChildren(p, mask, maskWorld * shift, solid);
    }
    {
        QPainter p(&layer);
        // Multiplies the layer by the mask's alpha: 255 keeps a pixel, 0 clears it, and an
        // antialiased edge of 128 leaves about half.
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, maskLayer);
    }
    // The layer is already in device pixels, so it is drawn without a transform, and the caller's
    // is put back afterwards.
    const QTransform keep = painter.transform();
    painter.setTransform(QTransform());
    painter.drawImage(area.topLeft(), layer);
    painter.setTransform(keep);
}

QSize screenPixels()
{
    const QPoint r = Code::Core::scalePointIntInv(QPointF(Code::Core::ScreenWidth(), Code::Core::ScreenHeight()));
    return {r.x(), r.y()};
}

// The factor is scene units per real pixel: at 0.5, unit 10 lands on pixel 20.
QTransform unitsToPixels()
{
    const double f = Code::Core::curScaleFactor();
    return QTransform::fromScale(1 / f, 1 / f);
}

// Items drawn together into a fresh transparent picture of the screen.
QImage layerOf(const std::vector<const DisplayObject*>& items, QSize size)
{
    QImage img = transparentImage(size);
    QPainter p(&img);
    prepare(p);
    const QTransform toPixels = unitsToPixels();
    // Items start from neutral colours, because the scene's own colours are applied once, when the
    // finished layer is laid down.
    for (const DisplayObject* item : items) paintTree(p, *item, item->localTransform() * toPixels, {}, true);
    return img;
}

// Each pixel's colour raised by 128 (alpha kept), premultiplied again.
QImage paled(const QImage& layer)
{
    // The sum is done on straight colours; in premultiplied form a channel must not exceed its
    // alpha, and adding 128 could break that.
    QImage straight = layer.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < straight.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(straight.scanLine(y));
        for (int x = 0; x < straight.width(); ++x) {
            const QRgb c = row[x];
            if (qAlpha(c) == 0) continue;
            // Clamped at white: 50 becomes 178, and 200 becomes 255 rather than 328.
            row[x] = qRgba(std::min(255, qRed(c) + 128), std::min(255, qGreen(c) + 128), std::min(255, qBlue(c) + 128),
                           qAlpha(c));
        }
    }
    return straight;
}

// What the scene shows, in its own coordinates scaled to real pixels.
struct SceneParts {
    // Borrowed pointers, in drawing order; they hold only while the scene keeps its items.
    std::vector<const DisplayObject*> below, above;
    const DisplayObject* selection = nullptr;
};

SceneParts partsOf(const Code::Scena& scena, bool flat)
{
    SceneParts parts;
    const auto& items = scena.container()->children();
    const DisplayObject* selection = flat ? nullptr : scena.selezione().get();
    // Stays -1 when flat, when nothing is selected or when the selection is not among the items;
    // all items then go below. With five items and the third selected, items 0 and 1 go below, 3
    // and 4 above.
    int s = -1;
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (items[i].get() == selection) s = i;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        if (i == s) continue;
        ((s < 0 || i < s) ? parts.below : parts.above).push_back(items[i].get());
    }
    if (s >= 0) parts.selection = items[s].get();
    return parts;
}

// The scene's own paper and background, its lower layer, the live selection
// and the upper layer, drawn through `toDevice` (real pixels of the screen
// to the painter's device) with `smoothLayers` for the layers' pictures.
void paintScene(QPainter& painter, const Code::Scena& scena, const QTransform& toDevice, const ColorTransform& ct,
                bool flat = false)
{
    const QTransform toPixels = unitsToPixels();
    // Two mappings are in use from here: world takes scene units to the device, for nodes drawn
    // live, while toDevice alone serves the layers, which are already in real pixels.
    const QTransform world = toPixels * toDevice;
    painter.setTransform(world);
    scena.paintContent(painter, ct, fromScratch());
    const auto& background = *scena.background();
    if (background.visible()) paintTree(painter, background, background.localTransform() * world, ct);

    const SceneParts parts = partsOf(scena, flat);
    if (parts.below.empty() && parts.above.empty() && !parts.selection) return;
    const QSize size = screenPixels();
    QImage lower = layerOf(parts.below, size);
    const bool edit = scena.inEditObject() && !flat;
    if (edit) {
        QImage veil(size, QImage::Format_ARGB32_Premultiplied);
        veil.fill(QColor(255, 255, 255, 128));
        QPainter p(&veil);
        p.drawImage(0, 0, paled(lower));
        // The upper items join the veil here, under the selection, which is why the last step of
        // this method leaves them out in edit mode.
        if (!parts.above.empty()) p.drawImage(0, 0, paled(layerOf(parts.above, size)));
        p.end();
        lower = veil;
    }
    const ColorTransform layerColours = [&] {
        ColorTransform own;
        // Only the lower layer takes this half opacity; the selection and the upper layer are
        // drawn with ct.
        own.alphaMultiplier = scena.EditBackground() && !flat ? 0.5 : 1;
        return ct.concat(own);
    }();
    const auto drawLayer = [&](const QImage& img, const ColorTransform& c) {
        painter.setTransform(toDevice);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
        if (c.isAlphaOnly() || c.isIdentity()) {
            painter.setOpacity(c.alphaMultiplier);
            painter.drawImage(QPointF(0, 0), img);
            // The painter is shared with whatever is drawn next, so the opacity must not linger.
            painter.setOpacity(1);
        } else {
            // Through the colour transform pixel by pixel, as a tinted bitmap.
            QImage straight = img.convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < straight.height(); ++y) {
                auto* row = reinterpret_cast<QRgb*>(straight.scanLine(y));
                for (int x = 0; x < straight.width(); ++x) row[x] = c.apply(row[x]);
            }
            painter.drawImage(QPointF(0, 0), straight);
        }
    };
    drawLayer(lower, layerColours);
    if (parts.selection && parts.selection->visible())
        paintTree(painter, *parts.selection, parts.selection->localTransform() * world, ct);
    if (!edit && !parts.above.empty()) drawLayer(layerOf(parts.above, size), ct);
}

// The stage's nodes from scratch, the scene by its own reference.
void paintStageTree(QPainter& painter, const DisplayObject& node, const QTransform& world,
                    const ColorTransform& parentColours, const Code::Scena* scena)
{
    if (!node.visible() || node.isMasking()) return;
    const ColorTransform ct = treeColours(node, parentColours);
    if (ct.hidesEverything()) return;
    // paintScene expects a mapping from real pixels, while world starts from scene units. Scaling
    // by the factor bridges them: at 0.5, unit 10 is pixel 20, which returns to 10 before world
    // applies.
    if (&node == scena) {
        // The scene's children are its layers, drawn here from what it holds.
        paintScene(painter, *scena,
                   QTransform::fromScale(Code::Core::curScaleFactor(), Code::Core::curScaleFactor()) * world, ct);
        return;
    }
    if (node.mask()) {
        paintMasked(painter, node, world, ct);
        return;
    }
    painter.setTransform(world);
    node.paintContent(painter, ct, fromScratch());
    if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(&node))
        for (const auto& child : c->children())
            paintStageTree(painter, *child, child->localTransform() * world, ct, scena);
}

}  // namespace

void paintTree(QPainter& painter, const DisplayObject& node, const QTransform& world,
               const ColorTransform& parentColours, bool ignoreOwnVisibility)
{
    // A node serving as a mask is skipped even with ignoreOwnVisibility; its shape shows only
    // through paintMasked.
    if ((!node.visible() && !ignoreOwnVisibility) || node.isMasking()) return;
    const ColorTransform ct = treeColours(node, parentColours);
    if (ct.hidesEverything()) return;
    if (node.mask()) paintMasked(painter, node, world, ct);
    else paintOwnAndChildren(painter, node, world, ct);
}

QImage scene(const Code::Scena& scena, bool asLoaded)
{
    QImage img = transparentImage(screenPixels());
    QPainter p(&img);
    prepare(p);
    paintScene(p, scena, QTransform(), {}, asLoaded);
    return img;
}

QImage stage(const platform::Stage& stage, const Code::Scena* scena)
{
    QImage img(stage.stageWidth(), stage.stageHeight(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    prepare(p);
    const platform::RenderContext ctx = fromScratch();
    stage.paintContent(p, {}, ctx);
    // With a null scena no node matches, and all are drawn as ordinary nodes.
    for (const auto& child : stage.children()) paintStageTree(p, *child, child->localTransform(), {}, scena);
    return img;
}

QImage itemMap(const Code::Scena& scena, double scale)
{
    const QSize size = screenPixels() * scale;
    QImage img(size, QImage::Format_RGB32);
    img.fill(0);
    QPainter p(&img);  // no antialiasing: each pixel belongs to one item
    const QTransform world = unitsToPixels() * QTransform::fromScale(scale, scale);
    const auto& items = scena.container()->children();
    const DisplayObject* selection = scena.selezione().get();
    const auto paintItem = [&](int i) {
        const DisplayObject& item = *items[i];
        // The other items are drawn even when hidden, but a hidden selection shows nowhere and
        // must not claim pixels.
        if (&item == selection && !item.visible()) return;
        ColorTransform solid;
        // Zero multipliers drop the item's real colours, leaving the offsets as its number. Index
        // 299 is stored as 300: red 44, green 1, and 44 + 256 * 1 - 1 gives 299 back. Two bytes
        // hold numbers up to 65535.
        solid.redMultiplier = solid.greenMultiplier = solid.blueMultiplier = solid.alphaMultiplier = 0;
        solid.redOffset = (i + 1) & 0xFF;
        solid.greenOffset = ((i + 1) >> 8) & 0xFF;
        solid.alphaOffset = 255;
        paintTree(p, item, item.localTransform() * world, solid, true);
    };
    // In item edit mode the edited item lies above all the others.
    const bool editOnTop = scena.inEditObject() && selection;
    // Later items overwrite earlier ones, so painting order decides who is topmost; the edited
    // item is held back for a pass of its own.
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        if (!(editOnTop && items[i].get() == selection)) paintItem(i);
    if (editOnTop)
        for (int i = 0; i < static_cast<int>(items.size()); ++i)
            if (items[i].get() == selection) paintItem(i);
    return img;
}

QImage thumbnail(const Code::Scena& scena)
{
    const QSize size = Code::ScenaFileThumbnail::sizeFor(Code::Core::ScreenWidth(), Code::Core::ScreenHeight());
    // The smaller ratio makes both sides fit: with a limit of 300, a 600 x 400 screen gives
    // min(0.5, 0.75) = 0.5, so 300 x 200.
    const double k = std::min(Code::ScenaFileThumbnail::kLongerSide / Code::Core::ScreenWidth(),
                              Code::ScenaFileThumbnail::kLongerSide / Code::Core::ScreenHeight());
    QImage img(size, QImage::Format_RGB32);  // as the saved thumbnail's opaque buffer
    img.fill(Qt::white);
    QPainter p(&img);
    prepare(p);
    const double f = Code::Core::curScaleFactor();
    // f turns real pixels into units and k turns units into thumbnail pixels.
    paintScene(p, scena, QTransform::fromScale(k * f, k * f), {});
    return img;
}

}  // namespace harness::reference
