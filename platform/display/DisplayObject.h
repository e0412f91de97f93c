#pragma once
// Base of every node of the display list: position, scale (a negative x
// scale mirrors), rotation in degrees (clockwise on screen), alpha,
// visibility, a colour transform, an optional mask and an instance name.
//
// Ownership: parents hold their children by shared_ptr and children know
// their parent by a plain pointer, so a node lives as long as someone holds
// it; taking a node off its parent never destroys what a caller still keeps.
//
// Bounds, coordinate conversion and hit tests are computed on demand from the
// present state, so they always reflect the last change.
#include "platform/EventDispatcher.h"
#include "platform/TweenTarget.h"
#include "platform/display/ColorTransform.h"

#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTransform>
#include <cstdint>
#include <memory>

class QPainter;

namespace platform {

class DisplayContainer;
class RasterPrefetch;
class Stage;
struct RenderContext;

class DisplayObject : public EventDispatcher, public TweenTarget, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject();
    ~DisplayObject() override;

    // Identity -----------------------------------------------------------
    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }
    DisplayContainer* parent() const { return parent_; }
    // The stage this node is on, or null when off stage.
    Stage* stage() const;
    // The top of this node's tree (the stage when on stage).
    const DisplayObject* root() const;

    // Transform ----------------------------------------------------------
    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    double rotation() const { return rotation_; }
    void setX(double v);
    void setY(double v);
    void setPosition(double x, double y);
    void setScaleX(double v);
    void setScaleY(double v);
    void setScale(double v) { setScaleX(v), setScaleY(v); }
    void setRotation(double degrees);
    // Sets position, rotation and scale from an affine matrix without shear.
    void setMatrix(const QTransform& m);
    // Own coordinates to the parent's.
    QTransform localTransform() const;

    // Drawn size in the parent's coordinates (bounds with line widths);
    // setting it changes the scale.
    double width() const;
    double height() const;
    // Text fields override these to size their box instead.
    virtual void setWidth(double w);
    virtual void setHeight(double h);

    // Appearance ---------------------------------------------------------
    double alpha() const { return alpha_; }
    void setAlpha(double a);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const ColorTransform& colorTransform() const { return colorTransform_; }
    void setColorTransform(const ColorTransform& t);
    // The mask limits this node's drawing to the mask's shape (its fills as
    // opaque); the mask node itself is not drawn while it masks.
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    bool isMasking() const { return maskingCount_ > 0; }

    // Input --------------------------------------------------------------
    // Only interactive nodes (containers and text fields) become event
    // targets; a hit on a plain shape or bitmap targets its container.
    virtual bool isInteractive() const { return false; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool v) { doubleClickEnabled_ = v; }

    // Coordinates --------------------------------------------------------
    // This node's coordinates to `target`'s; null target = the root's
    // (the stage's when on stage). Nodes of different trees meet at their roots.
    QTransform transformTo(const DisplayObject* target) const;
    // This node's coordinates to its root's.
    QTransform concatenatedTransform() const;
    QPointF localToGlobal(const QPointF& p) const;
    QPointF globalToLocal(const QPointF& p) const;
    QPointF mapTo(const DisplayObject* target, const QPointF& p) const;

    // Bounds in `targetSpace` (null = root), hidden children included.
    // getBounds counts line widths, getRect does not. Empty when nothing is drawn.
    QRectF getBounds(const DisplayObject* targetSpace) const;
    QRectF getRect(const DisplayObject* targetSpace) const;

    // Hit tests, by a point in root (stage) coordinates. With shapeFlag the
    // drawn shape counts (alpha-0 fills included), else the bounds. The
    // node's own visibility is ignored: a hidden node is tested on the shape
    // it would draw; its hidden descendants do not count.
    bool hitTestPoint(const QPointF& stagePoint, bool shapeFlag = true) const;
    // True when the two nodes' bounds in root coordinates overlap.
    bool hitTestObject(const DisplayObject& other) const;

    // Tweens ---------------------------------------------------------------
    std::optional<double> tweenValue(const QString& property) const override;
    bool setTweenValue(const QString& property, double value) override;

    // Change tracking: a counter that grows with every visible change of any
    // node; the host window repaints only when it moved.
    static std::uint64_t changeCount();
    static void noteChange();
    // The change count of the last visible change of this node or of any
    // node below it (cached pictures of a subtree compare it).
    std::uint64_t treeRevision() const { return treeRevision_; }

    // For the renderer and subclasses --------------------------------------
    // Own content (not children) bounds under `m`, united into `acc`.
    virtual void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const;
    // Bounds of content and descendants under `m`.
    virtual void addBounds(const QTransform& m, bool withStrokes, QRectF& acc) const;
    // Own content draws under painter's present transform, with `ct` applied.
    virtual void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const;
    // Own content contains `local`; pixelsPerUnit for non-scaling lines.
    virtual bool hitContent(const QPointF& local, double pixelsPerUnit) const;
    // Content or visible descendants contain the point (given in the
    // coordinates that `toLocal` maps from).
    virtual bool hitShape(const QPointF& rootPoint, const QTransform& rootToLocal) const;
    // Adds the cached pictures that painting the own content under `device`
    // would have to draw first (see RasterPrefetch); `ct` as for paintContent.
    virtual void collectPictures(const QTransform& device, const QRect& deviceRect, const ColorTransform& ct,
                                 const RenderContext& ctx, RasterPrefetch& out) const;
    // True when painting this node (own content and visible children, its
    // alpha and colour transform aside) under `device` leaves every pixel of
    // `deviceRect` opaque, so nothing painted before it shows. `depth` limits
    // how far down containers look. False when unsure.
    virtual bool coversOpaquely(const QTransform& device, const QRect& deviceRect, int depth) const;

protected:
    EventDispatcher* eventParent() const override;
    void changed();

private:
    friend class DisplayContainer;

    QString name_;
    DisplayContainer* parent_ = nullptr;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool doubleClickEnabled_ = false;
    ColorTransform colorTransform_;
    std::shared_ptr<DisplayObject> mask_;
    int maskingCount_ = 0;
    std::uint64_t treeRevision_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace platform
