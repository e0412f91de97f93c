/*
 * Holds a node's placement and appearance and derives matrices, sizes, bounds and hit tests from
 * them when asked. Setters drop values that change nothing; a real change raises a global counter
 * and stamps the node and its ancestors with it. Bounds and hit tests share one pattern: a public
 * call works out the matrix, then virtual methods add or test the content, which is empty in this
 * base class. Tweens read and write the same state by property name.
 */
#include "platform/display/DisplayObject.h"

#include "platform/Diagnostics.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/Stage.h"

#include <atomic>
#include <cmath>

namespace platform {

namespace {
// Starts at 1, while a node's revision starts at 0, so a node never changed is below every count.
// Relaxed order suffices for counting but does not publish other data between threads.
std::atomic<std::uint64_t> g_changes{1};

bool finite(double v, const char* what)
{
    if (std::isfinite(v)) return true;
    reportError(QStringLiteral("Display node: %1 must be a finite number; the value is ignored").arg(what));
    return false;
}
}  // namespace

DisplayObject::DisplayObject() = default;

// The mask is still alive here, because this node's shared pointer is released only after the
// destructor body.
DisplayObject::~DisplayObject()
{
    if (mask_) --mask_->maskingCount_;
}

std::uint64_t DisplayObject::changeCount() { return g_changes.load(std::memory_order_relaxed); }
void DisplayObject::noteChange() { g_changes.fetch_add(1, std::memory_order_relaxed); }

Stage* DisplayObject::stage() const { return dynamic_cast<Stage*>(const_cast<DisplayObject*>(root())); }

const DisplayObject* DisplayObject::root() const
{
    const DisplayObject* n = this;
    while (n->parent_) n = n->parent_;
    return n;
}

EventDispatcher* DisplayObject::eventParent() const { return parent_; }

// The counter moves first, so the stamp is new. If it goes from 7 to 8, this node and each
// ancestor get 8, while siblings and descendants keep their older stamps.
void DisplayObject::changed()
{
    noteChange();
    const std::uint64_t now = changeCount();
    for (DisplayObject* n = this; n; n = n->parent_) n->treeRevision_ = now;
}

// Transform ------------------------------------------------------------------

void DisplayObject::setX(double v)
{
    // The finite check comes first because NaN equals nothing and would pass the comparison as a
    // change.
    if (!finite(v, "x") || v == x_) return;
    x_ = v;
    changed();
}

void DisplayObject::setY(double v)
{
    if (!finite(v, "y") || v == y_) return;
    y_ = v;
    changed();
}

// Each coordinate is checked by itself: a bad y is ignored while a good x still takes effect.
void DisplayObject::setPosition(double x, double y)
{
    setX(x);
    setY(y);
}

void DisplayObject::setScaleX(double v)
{
    if (!finite(v, "scaleX") || v == scaleX_) return;
    scaleX_ = v;
    changed();
}

void DisplayObject::setScaleY(double v)
{
    if (!finite(v, "scaleY") || v == scaleY_) return;
    scaleY_ = v;
    changed();
}

void DisplayObject::setRotation(double degrees)
{
    if (!finite(degrees, "rotation") || degrees == rotation_) return;
    rotation_ = degrees;
    changed();
}

// The image of the x axis gives the x scale and the angle, and the determinant gives the y scale
// with its sign. The x scale is thus never negative: a horizontal mirror (-1, 0, 0, 1) becomes
// rotation 180 with a y scale of -1, which draws the same.
void DisplayObject::setMatrix(const QTransform& m)
{
    const double a = m.m11(), b = m.m12(), c = m.m21(), d = m.m22();
    const double sx = std::hypot(a, b);
    const double det = a * d - b * c;
    // An x axis of no length has no angle, and dividing by it would fail, so the rotation stays as
    // it was.
    if (sx == 0) {
        setPosition(m.dx(), m.dy());
        setScaleX(0);
        setScaleY(std::hypot(c, d));
        return;
    }
    const double rot = std::atan2(b, a) * 180.0 / M_PI;
    const double sy = det / sx;
    // Any shear left over cannot be shown by position, rotation and scale.
    const double shear = (a * c + b * d) / (sx * sx);
    // The tolerance lets rounding noise pass. A skewed matrix is reported, yet its other parts are
    // still applied.
    if (std::abs(shear) > 1e-6)
        reportError(QStringLiteral("Display node '%1': a skewed transform is drawn without its skew").arg(name_));
    setPosition(m.dx(), m.dy());
    setRotation(rot);
    setScaleX(sx);
    setScaleY(sy);
}

// Qt applies the last call to a point first: scale, rotation, then position. With x 10, scale 2
// and rotation 90, the point (1, 0) goes to (2, 0), (0, 2) and finally (10, 2).
QTransform DisplayObject::localTransform() const
{
    QTransform t;
    t.translate(x_, y_);
    if (rotation_ != 0) t.rotate(rotation_);
    if (scaleX_ != 1 || scaleY_ != 1) t.scale(scaleX_, scaleY_);
    return t;
}

QTransform DisplayObject::concatenatedTransform() const
{
    QTransform m = localTransform();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = m * p->localTransform();
    return m;
}

QTransform DisplayObject::transformTo(const DisplayObject* target) const
{
    if (target == this) return {};
    // The direct parent needs no inverse, so this works even where an ancestor is scaled to zero.
    if (target == parent_ && target) return localTransform();
    QTransform m = concatenatedTransform();
    if (!target) return m;
    bool invertible = false;
    const QTransform inv = target->concatenatedTransform().inverted(&invertible);
    // A target without an inverse cannot be mapped into; every point then lands on the origin.
    if (!invertible) return m * QTransform(0, 0, 0, 0, 0, 0);
    return m * inv;
}

QPointF DisplayObject::localToGlobal(const QPointF& p) const { return concatenatedTransform().map(p); }

// Gives (0, 0) when some scale on the way up is zero, which looks the same as a real hit on the
// origin.
QPointF DisplayObject::globalToLocal(const QPointF& p) const
{
    bool ok = false;
    const QTransform inv = concatenatedTransform().inverted(&ok);
    return ok ? inv.map(p) : QPointF();
}

QPointF DisplayObject::mapTo(const DisplayObject* target, const QPointF& p) const { return transformTo(target).map(p); }

// Size -----------------------------------------------------------------------

double DisplayObject::width() const
{
    QRectF acc;
    addBounds(localTransform(), true, acc);
    return acc.width();
}

double DisplayObject::height() const
{
    QRectF acc;
    addBounds(localTransform(), true, acc);
    return acc.height();
}

// Measures the node at scale 1 with its rotation, then sets the ratio and keeps a mirroring sign.
// Unrotated content 50 wide set to 100 gets scale 2, or -2 if it was mirrored.
void DisplayObject::setWidth(double w)
{
    if (!finite(w, "width")) return;
    QRectF own;
    QTransform unscaled;
    unscaled.rotate(rotation_);
    addBounds(unscaled, true, own);
    // With nothing drawn there is no width to divide by, so the scale stays.
    if (own.width() <= 0) return;
    setScaleX((scaleX_ < 0 ? -1 : 1) * w / own.width());
}

void DisplayObject::setHeight(double h)
{
    if (!finite(h, "height")) return;
    QRectF own;
    QTransform unscaled;
    unscaled.rotate(rotation_);
    addBounds(unscaled, true, own);
    if (own.height() <= 0) return;
    setScaleY((scaleY_ < 0 ? -1 : 1) * h / own.height());
}

// Appearance -----------------------------------------------------------------

void DisplayObject::setAlpha(double a)
{
    if (!finite(a, "alpha")) return;
    // Clamped before the comparison, so 1.5 on an opaque node counts as no change.
    a = std::clamp(a, 0.0, 1.0);
    if (a == alpha_) return;
    alpha_ = a;
    changed();
}

void DisplayObject::setVisible(bool v)
{
    if (v == visible_) return;
    visible_ = v;
    changed();
}

void DisplayObject::setColorTransform(const ColorTransform& t)
{
    if (t == colorTransform_) return;
    colorTransform_ = t;
    changed();
}

// A mask may serve several nodes, so it keeps a count of its users instead of a flag. Each
// assignment must release the old mask and count the new one, or isMasking() goes wrong. Null
// removes the mask.
void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    if (mask.get() == this) {
        reportError(QStringLiteral("Display node '%1': a node cannot mask itself").arg(name_));
        return;
    }
    if (mask == mask_) return;
    if (mask_) --mask_->maskingCount_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->maskingCount_;
    changed();
}

// Bounds and hits ----------------------------------------------------------------

QRectF DisplayObject::getBounds(const DisplayObject* targetSpace) const
{
    QRectF acc;
    addBounds(transformTo(targetSpace), true, acc);
    return acc;
}

QRectF DisplayObject::getRect(const DisplayObject* targetSpace) const
{
    QRectF acc;
    addBounds(transformTo(targetSpace), false, acc);
    return acc;
}

void DisplayObject::addContentBounds(const QTransform&, bool, QRectF&) const {}

void DisplayObject::addBounds(const QTransform& m, bool withStrokes, QRectF& acc) const
{
    addContentBounds(m, withStrokes, acc);
}

void DisplayObject::paintContent(QPainter&, const ColorTransform&, const RenderContext&) const {}

bool DisplayObject::hitContent(const QPointF&, double) const { return false; }

void DisplayObject::collectPictures(const QTransform&, const QRect&, const ColorTransform&, const RenderContext&,
                                    RasterPrefetch&) const
{
}

// A subclass returns true only when certain: a wrong false costs extra painting, a wrong true
// leaves out something visible.
bool DisplayObject::coversOpaquely(const QTransform&, const QRect&, int) const { return false; }

bool DisplayObject::hitShape(const QPointF& rootPoint, const QTransform& rootToLocal) const
{
    // The determinant is an area factor, so its root is the mean length factor. At scale 2 the
    // inverse has determinant 0.25, which gives 2 pixels per unit.
    const double det = std::abs(rootToLocal.determinant());
    const double pixelsPerUnit = det > 0 ? 1.0 / std::sqrt(det) : 0;
    return hitContent(rootToLocal.map(rootPoint), pixelsPerUnit);
}

bool DisplayObject::hitTestPoint(const QPointF& stagePoint, bool shapeFlag) const
{
    if (!shapeFlag) return getBounds(nullptr).contains(stagePoint);
    bool ok = false;
    const QTransform rootToLocal = concatenatedTransform().inverted(&ok);
    return ok && hitShape(stagePoint, rootToLocal);
}

// Compares upright boxes, not shapes. Boxes that only touch, or that have no area, do not count as
// overlapping.
bool DisplayObject::hitTestObject(const DisplayObject& other) const
{
    return getBounds(nullptr).intersects(other.getBounds(nullptr));
}

// Tweens ---------------------------------------------------------------------

std::optional<double> DisplayObject::tweenValue(const QString& p) const
{
    if (p == u"x") return x_;
    if (p == u"y") return y_;
    if (p == u"alpha") return alpha_;
    if (p == u"scaleX") return scaleX_;
    if (p == u"scaleY") return scaleY_;
    if (p == u"rotation") return rotation_;
    if (p == u"width") return width();
    if (p == u"height") return height();
    return std::nullopt;
}

// Goes through the setters, so their checks and change stamps apply. True means the name is known,
// even if the setter ignored the value.
bool DisplayObject::setTweenValue(const QString& p, double v)
{
    if (p == u"x") setX(v);
    else if (p == u"y") setY(v);
    else if (p == u"alpha") setAlpha(v);
    else if (p == u"scaleX") setScaleX(v);
    else if (p == u"scaleY") setScaleY(v);
    else if (p == u"rotation") setRotation(v);
    else if (p == u"width") setWidth(v);
    else if (p == u"height") setHeight(v);
    else return false;
    return true;
}

}  // namespace platform
