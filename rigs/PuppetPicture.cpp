/*
 * Helpers for drawing a puppet into a square picture and for posing its limbs. renderFitted scales
 * the visible parts to fit, so hiding the handles with setHandlesVisible beforehand also keeps
 * them out of the measured bounds. reachOut uses limbTop to find where a limb starts and how long
 * it is, then moves its end joint.
 */
#include "rigs/PuppetPicture.h"

#include "platform/ik/Rig.h"

#include <algorithm>
#include <cmath>

namespace rigs {

bool isHandlePart(const platform::DisplayObject& part)
{
    const auto* container = dynamic_cast<const platform::DisplayContainer*>(&part);
    return container && container->getChildByName(QStringLiteral("handleRif")) != nullptr;
}

void setHandlesVisible(platform::DisplayContainer& clip, bool visible)
{
    for (const platform::DisplayObjectPtr& part : clip.children())
        if (isHandlePart(*part)) part->setVisible(visible);
}

QRectF visiblePartBounds(const platform::DisplayContainer& clip)
{
    QRectF acc;
    for (const platform::DisplayObjectPtr& part : clip.children())
        if (part->visible()) acc = acc.united(part->getBounds(&clip));
    return acc;
}

platform::PixelBufferPtr renderFitted(const platform::DisplayContainer& clip, int side, int margin)
{
    const QRectF r = visiblePartBounds(clip);
    const double room = side - 2.0 * margin;
    if (r.isEmpty() || room <= 0) return nullptr;
    // The smaller ratio keeps the proportions. With side 100 and margin 10, room is 80; bounds of
    // 40 by 160 give min(2, 0.5), so the drawing is 20 by 80.
    const double s = std::min(room / r.width(), room / r.height());
    QTransform m;
    // QTransform applies the last call first: the centre of the bounds goes to the origin, is
    // scaled, then moves to the middle of the picture.
    m.translate(side / 2.0, side / 2.0);
    m.scale(s, s);
    m.translate(-r.center().x(), -r.center().y());
    auto buffer = platform::PixelBuffer::create(side, side, true, 0x00FFFFFF);
    if (!buffer) return nullptr;
    buffer->draw(clip, m, {}, true);
    return buffer;
}

platform::ik::Joint* limbTop(platform::ik::Joint& joint, double& reach)
{
    reach = 0;
    platform::ik::Joint* j = &joint;
    // Climbs to the joint just below the root, adding up the segment lengths. A handle directly
    // under the root has reach 0, and a joint with no parent gives null; reachOut does nothing for
    // either.
    while (j->parent() && !j->parent()->isRoot()) {
        const QPointF d = j->position() - j->parent()->position();
        reach += std::hypot(d.x(), d.y());
        j = j->parent();
    }
    return j->parent() ? j : nullptr;
}

void reachOut(platform::ik::Rig& rig, platform::ik::Joint& handle, double dx, double dy)
{
    double reach = 0;
    platform::ik::Joint* top = limbTop(handle, reach);
    const double n = std::hypot(dx, dy);
    if (!top || reach <= 0 || n <= 0) return;
    // The target lies at 92% of the limb's length from its top, whatever the length of (dx, dy):
    // reach 100 towards (3, 4) gives an offset of (55.2, 73.6).
    rig.moveJointTo(handle, top->position() + QPointF(dx / n, dy / n) * reach * 0.92);
}

}  // namespace rigs
