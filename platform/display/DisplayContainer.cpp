/*
 * Keeps an ordered child list and the parent pointers in step, and extends bounds, hit tests and
 * opacity checks from a node's own drawing to its children. Adding, raw insertion and removal
 * unlink a child through one shared step. The public calls also tell a subtree when it reaches or
 * leaves a stage, and their listeners may change the tree while a call is still running.
 * Transforms are composed on the way down, child first.
 */
#include "platform/display/DisplayContainer.h"

#include "platform/Diagnostics.h"
#include "platform/display/Backdrop.h"
#include "platform/display/DisplayEvents.h"
#include "platform/display/RenderContext.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"

#include <QPainter>
#include <algorithm>

namespace platform {

namespace {
// Visits the node before its children, with a fresh event for each node. The copied list also
// holds references, so a child that a listener removes stays alive until its turn.
void notifyStage(DisplayObject& node, const QString& type)
{
    Event e(type);
    node.dispatchEvent(e);
    if (auto* c = dynamic_cast<DisplayContainer*>(&node)) {
        const auto kids = c->children();  // listeners may change the list
        for (const auto& k : kids) notifyStage(*k, type);
    }
}
}  // namespace

DisplayContainer::DisplayContainer() : graphics_([this] { changed(); }) {}

// Children held elsewhere outlive the container, and their plain parent pointer would dangle if it
// were not cleared here.
DisplayContainer::~DisplayContainer()
{
    for (auto& c : children_) c->parent_ = nullptr;
}

// The caller must hold its own reference to the child: the list may own the last one, and the
// child is still written to after the erase. No stage event is sent from here.
void DisplayContainer::detach(DisplayObject& child)
{
    DisplayContainer* old = child.parent_;
    if (!old) return;
    auto it = std::find_if(old->children_.begin(), old->children_.end(),
                           [&](const DisplayObjectPtr& p) { return p.get() == &child; });
    if (it != old->children_.end()) old->children_.erase(it);
    child.parent_ = nullptr;
    old->childrenChanged();
}

DisplayObjectPtr DisplayContainer::addChild(DisplayObjectPtr child)
{
    // A child already in this list leaves it before it is inserted, so the top index is one lower:
    // with three children, adding one of them again uses index 2.
    const int index = child && child->parent_ == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

DisplayObjectPtr DisplayContainer::addChildAt(DisplayObjectPtr child, int index)
{
    if (!child) {
        reportError(QStringLiteral("addChild: no node given"));
        return nullptr;
    }
    // contains() is also true for the node itself. A cycle would keep every walk up the parents
    // from ending.
    if (auto* c = dynamic_cast<DisplayContainer*>(child.get()); c && c->contains(this)) {
        reportError(QStringLiteral("addChild: '%1' cannot be added inside itself").arg(child->name()));
        return nullptr;
    }
    const int limit = child->parent_ == this ? numChildren() - 1 : numChildren();
    if (index < 0 || index > limit) {
        reportError(QStringLiteral("addChildAt: index %1 out of range 0..%2").arg(index).arg(limit));
        return nullptr;
    }
    // Read before the child is unlinked, since stage() follows the parent pointers. A move between
    // two parents that are both on a stage sends neither event.
    const bool wasOnStage = child->stage() != nullptr;
    if (wasOnStage && child->parent_ != this && !stage()) notifyStage(*child, DisplayEvents::REMOVED_FROM_STAGE);
    detach(*child);
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    childrenChanged();
    changed();
    // Sent last, so listeners find the child in its new place with stage() already set.
    if (!wasOnStage && stage()) notifyStage(*child, DisplayEvents::ADDED_TO_STAGE);
    return child;
}

// The child must not be null. Clamping comes after the unlinking, which may have shortened this
// very list; index 9 with two children left becomes 2.
void DisplayContainer::insertChildRaw(DisplayObjectPtr child, int index)
{
    detach(*child);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    changed();
}

DisplayObjectPtr DisplayContainer::removeChild(const DisplayObject* child)
{
    const int i = getChildIndex(child);
    if (i < 0) return nullptr;
    return removeChildAt(i);
}

DisplayObjectPtr DisplayContainer::removeChildAt(int index)
{
    if (index < 0 || index >= numChildren()) {
        reportError(QStringLiteral("removeChildAt: index %1 out of range").arg(index));
        return nullptr;
    }
    // This reference keeps the child alive once the list has dropped it, and is what the caller
    // receives.
    DisplayObjectPtr child = children_[index];
    const bool onStage = stage() != nullptr;
    // Sent while the child is still linked, so its listeners can still reach the stage.
    if (onStage) notifyStage(*child, DisplayEvents::REMOVED_FROM_STAGE);
    // A listener may have moved it meanwhile.
    if (child->parent_ == this) detach(*child);
    changed();
    return child;
}

// Takes the top child first and looks at the list afresh each time, so a child that a listener
// adds meanwhile is removed as well.
void DisplayContainer::removeChildren()
{
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

DisplayObjectPtr DisplayContainer::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[index];
}

int DisplayContainer::getChildIndex(const DisplayObject* child) const
{
    for (int i = 0; i < numChildren(); ++i)
        if (children_[i].get() == child) return i;
    return -1;
}

// The index is the final position, as the child is taken out before it is put back: in A B C D,
// moving A to 2 gives B C A D.
bool DisplayContainer::setChildIndex(const DisplayObject* child, int index)
{
    const int from = getChildIndex(child);
    if (from < 0 || index < 0 || index >= numChildren()) {
        reportError(QStringLiteral("setChildIndex: not a child or index %1 out of range").arg(index));
        return false;
    }
    if (from == index) return true;
    DisplayObjectPtr keep = children_[from];
    children_.erase(children_.begin() + from);
    children_.insert(children_.begin() + index, keep);
    childrenChanged();
    changed();
    return true;
}

// A node that is not a child yields -1, which swapChildrenAt rejects and reports.
bool DisplayContainer::swapChildren(const DisplayObject* a, const DisplayObject* b)
{
    return swapChildrenAt(getChildIndex(a), getChildIndex(b));
}

bool DisplayContainer::swapChildrenAt(int a, int b)
{
    if (a < 0 || b < 0 || a >= numChildren() || b >= numChildren()) {
        reportError(QStringLiteral("swapChildren: not children of this node"));
        return false;
    }
    std::swap(children_[a], children_[b]);
    childrenChanged();
    changed();
    return true;
}

DisplayObjectPtr DisplayContainer::getChildByName(const QString& name) const
{
    for (const auto& c : children_)
        if (c->name() == name) return c;
    return nullptr;
}

bool DisplayContainer::contains(const DisplayObject* node) const
{
    for (; node; node = node->parent_)
        if (node == this) return true;
    return false;
}

void DisplayContainer::addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const
{
    addPathsBounds(graphics_.paths(), m, withStrokes, acc);
}

void DisplayContainer::addBounds(const QTransform& m, bool withStrokes, QRectF& acc) const
{
    addContentBounds(m, withStrokes, acc);
    // The left factor applies first: child to container, then container to the target space.
    for (const auto& c : children_) c->addBounds(c->localTransform() * m, withStrokes, acc);
}

void DisplayContainer::paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext&) const
{
    paintPaths(painter, graphics_.paths(), ct);
}

// Asking again for the same count keeps the present Backdrop object; another count replaces it,
// and zero or less drops it.
void DisplayContainer::setBackdrop(int count)
{
    if (count <= 0) backdrop_.reset();
    else if (!backdrop_ || backdrop_->count() != count) backdrop_ = std::make_unique<Backdrop>(count);
    changed();
}

// One drawing or child must cover the rectangle alone; two that each cover half give false. At
// depth 0 only the own drawing is considered. Children are tried from the top down.
bool DisplayContainer::coversOpaquely(const QTransform& device, const QRect& deviceRect, int depth) const
{
    if (graphics_.coversOpaquely(device, deviceRect)) return true;
    if (depth <= 0) return false;
    for (auto it = children_.rbegin(); it != children_.rend(); ++it)
        if (Renderer::coversOpaquely(**it, device, deviceRect, depth - 1)) return true;
    return false;
}

bool DisplayContainer::hitContent(const QPointF& local, double pixelsPerUnit) const
{
    return pathsContain(graphics_.paths(), local, pixelsPerUnit);
}

bool DisplayContainer::hitShape(const QPointF& rootPoint, const QTransform& rootToLocal) const
{
    if (DisplayObject::hitShape(rootPoint, rootToLocal)) return true;
    for (const auto& c : children_) {
        if (!c->visible() || c->isMasking()) continue;
        bool ok = false;
        // A child scaled to zero has no inverse and cannot be hit. Otherwise the point goes from
        // root to container to child.
        const QTransform inv = c->localTransform().inverted(&ok);
        if (ok && c->hitShape(rootPoint, rootToLocal * inv)) return true;
    }
    return false;
}

}  // namespace platform
