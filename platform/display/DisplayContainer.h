#pragma once
// A node with ordered children (index 0 at the bottom) and its own vector
// drawing beneath them. Adding a node that already has a parent moves it.
#include "platform/display/DisplayObject.h"
#include "platform/display/Graphics.h"

#include <memory>
#include <vector>

namespace platform {

class Backdrop;

class DisplayContainer : public DisplayObject {
public:
    DisplayContainer();
    ~DisplayContainer() override;

    static std::shared_ptr<DisplayContainer> create() { return std::make_shared<DisplayContainer>(); }

    Graphics& graphics() { return graphics_; }
    const Graphics& graphics() const { return graphics_; }

    // Children ----------------------------------------------------------
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }
    // Both return the child; null and an error report when the index is
    // out of range or the child would contain this node.
    DisplayObjectPtr addChild(DisplayObjectPtr child);
    DisplayObjectPtr addChildAt(DisplayObjectPtr child, int index);
    // Return the removed child, or null when it is not a child.
    DisplayObjectPtr removeChild(const DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;
    // -1 when not a child.
    int getChildIndex(const DisplayObject* child) const;
    bool setChildIndex(const DisplayObject* child, int index);
    bool swapChildren(const DisplayObject* a, const DisplayObject* b);
    bool swapChildrenAt(int a, int b);
    // The first child with that instance name, or null.
    DisplayObjectPtr getChildByName(const QString& name) const;
    template <class T>
    std::shared_ptr<T> childAs(const QString& name) const
    {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    // True for this node itself and any descendant.
    bool contains(const DisplayObject* node) const;

    // Input -------------------------------------------------------------
    bool isInteractive() const override { return true; }
    // When false, a hit on any descendant targets this container.
    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    // Drawing -------------------------------------------------------------
    // On the live screen, the own drawing and the first `count` children
    // show from one picture composed of them (see Backdrop), made again only
    // after one of them or the container's place on the device changed; for
    // what lies still under live content (the scene's background and lower
    // layer). 0 (the default) draws them as they are.
    void setBackdrop(int count);
    // The backdrop, or null. Painting updates it, hence not const.
    Backdrop* backdrop() const { return backdrop_.get(); }

    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void addBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;
    bool hitShape(const QPointF& rootPoint, const QTransform& rootToLocal) const override;
    bool coversOpaquely(const QTransform& device, const QRect& deviceRect, int depth) const override;

protected:
    // Clips use these to swap frame content; they report nothing.
    void insertChildRaw(DisplayObjectPtr child, int index);
    virtual void childrenChanged() {}

private:
    void detach(DisplayObject& child);

    Graphics graphics_;
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
    std::unique_ptr<Backdrop> backdrop_;
};

using DisplayContainerPtr = std::shared_ptr<DisplayContainer>;

}  // namespace platform
