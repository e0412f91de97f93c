#include "platform/display/Renderer.h"

#include "platform/display/DisplayContainer.h"
#include "platform/display/RenderContext.h"
#include "platform/input/Stage.h"

#include <QImage>
#include <QPainter>

namespace platform {

namespace {

// Everything a mask draws counts as opaque: its shape, not its colours.
const ColorTransform kMaskColours = [] {
    ColorTransform t;
    t.alphaMultiplier = 0;
    t.alphaOffset = 255;
    return t;
}();

void paintTree(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
               const RenderContext& ctx);

void paintChildren(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
                   const RenderContext& ctx)
{
    painter.setTransform(world);
    node.paintContent(painter, ct, ctx);
    if (const auto* c = dynamic_cast<const DisplayContainer*>(&node)) {
        for (const auto& child : c->children()) {
            if (!child->visible() || child->isMasking()) continue;
            paintTree(painter, *child, child->localTransform() * world, ct, ctx);
        }
    }
}

void paintMasked(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& ct,
                 const RenderContext& ctx)
{
    const DisplayObject& mask = *node.mask();
    const QTransform maskDevice =
        (ctx.renderRoot ? mask.transformTo(ctx.renderRoot) : mask.concatenatedTransform()) * ctx.base;
    // Nothing shows outside the mask: the layers cover only where both draw.
    QRectF bounds, maskBounds;
    node.addBounds(world, true, bounds);
    mask.addBounds(maskDevice, true, maskBounds);
    const QRect deviceRect(0, 0, painter.device()->width(), painter.device()->height());
    const QRect area = bounds.toAlignedRect() & maskBounds.toAlignedRect() & deviceRect;
    if (area.isEmpty()) return;

    const QTransform shift = QTransform::fromTranslate(-area.x(), -area.y());
    QImage layer(area.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    QImage maskLayer = layer;
    {
        QPainter lp(&layer);
        lp.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        paintChildren(lp, node, world * shift, ct, ctx);
    }
    {
        QPainter mp(&maskLayer);
        mp.setRenderHints(QPainter::Antialiasing);
        paintChildren(mp, mask, maskDevice * shift, kMaskColours, ctx);
    }
    {
        QPainter lp(&layer);
        lp.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        lp.drawImage(0, 0, maskLayer);
    }
    painter.setTransform(QTransform());
    painter.drawImage(area.topLeft(), layer);
}

void paintTree(QPainter& painter, const DisplayObject& node, const QTransform& world, const ColorTransform& parentCt,
               const RenderContext& ctx)
{
    ColorTransform own = node.colorTransform();
    own.alphaMultiplier *= node.alpha();
    const ColorTransform ct = parentCt.concat(own);
    if (ct.hidesEverything()) return;
    if (node.mask()) {
        paintMasked(painter, node, world, ct, ctx);
        return;
    }
    paintChildren(painter, node, world, ct, ctx);
}

void prepare(QPainter& painter)
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
}

}  // namespace

void Renderer::drawContent(QPainter& painter, const DisplayObject& node, const QTransform& matrix,
                           const ColorTransform& ct, bool smoothing)
{
    prepare(painter);
    RenderContext ctx{smoothing, &node, matrix};
    if (ct.hidesEverything()) return;
    paintChildren(painter, node, matrix, ct, ctx);
}

namespace {
void drawVisibleNode(QPainter& painter, const DisplayObject& node, const QTransform& matrix, bool smoothing,
                     bool snapCachedPictures)
{
    if (!node.visible()) return;
    prepare(painter);
    const QTransform world = node.localTransform() * matrix;
    RenderContext ctx{smoothing, &node, world, snapCachedPictures};
    paintTree(painter, node, world, ColorTransform{}, ctx);
}
}  // namespace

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
        area = QRectF(0, 0, stage->stageWidth(), stage->stageHeight());
    } else {
        node.addBounds(toRoot, true, area);
    }
    const QRect r = area.toAlignedRect();
    if (r.isEmpty()) return {};
    QImage img(r.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const QTransform parentWorld =
        (node.parent() ? node.parent()->concatenatedTransform() : QTransform()) * QTransform::fromTranslate(-r.x(), -r.y());
    drawVisibleNode(p, node, parentWorld, true, false);
    return img;
}

}  // namespace platform
