/*
 * Collects drawing calls into a list of styled outlines and reports changes through a callback.
 * Shapes and pen moves go into one open outline, current_; a change of style first commits it to
 * paths_ through flush, provided it has something to paint, and then sets the new fill or stroke
 * on the emptied outline. Readers go through paths(), which shows the open outline as if already
 * committed. Mutating calls end in touched, after the data is in place, so the callback can read
 * the new state.
 */
#include "platform/display/Graphics.h"

#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace platform {

namespace {
// Mapped edges within this of a pixel edge cover it all.
constexpr double kEdge = 1e-6;
}  // namespace

// The far edges are left plus width because QRect::right() is one less: an area at 0 with width
// 100 must be covered up to 100, not 99.
bool coversRect(const QRectF& drawn, const QRect& area)
{
    return drawn.left() <= area.left() + kEdge && drawn.top() <= area.top() + kEdge &&
           drawn.right() >= area.left() + area.width() - kEdge && drawn.bottom() >= area.top() + area.height() - kEdge;
}

namespace {
QColor rgbAlpha(QRgb colour, double alpha)
{
    QColor c = QColor::fromRgb(colour & 0xFFFFFF);
    c.setAlphaF(std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0);
    return c;
}
}  // namespace

void Graphics::touched()
{
    viewStale_ = true;
    ++revision_;
    if (onChange_) onChange_();
}

// The styles stay in current_, so the next outline inherits them. hasPen_ drops while pen_ keeps
// its place: a lineTo right after a style change starts the new outline where the last one
// stopped.
void Graphics::flush()
{
    if (!current_.path.isEmpty() && (current_.hasFill() || current_.hasStroke())) paths_.push_back(current_);
    current_.path = QPainterPath();
    hasPen_ = false;
    viewStale_ = true;
}

const std::vector<VectorPath>& Graphics::paths() const
{
    const bool open = !current_.path.isEmpty() && (current_.hasFill() || current_.hasStroke());
    // With nothing open to add, the committed list is returned directly and no copy is made.
    if (!open) return paths_;
    if (viewStale_) {
        view_ = paths_;
        view_.push_back(current_);
        viewStale_ = false;
    }
    return view_;
}

bool Graphics::coversOpaquely(const QTransform& device, const QRect& deviceRect) const
{
    // Under rotation, shear or perspective mapRect gives only a bounding box, which can be larger
    // than the shape itself.
    if (device.type() > QTransform::TxScale) return false;
    for (const VectorPath& p : paths()) {
        if (p.fill.style() != Qt::SolidPattern || p.fill.color().alpha() != 255) continue;
        // A plain rectangle: addRect's five points, the bounds' corners in order.
        if (p.path.elementCount() != 5 || p.path.toFillPolygon() != QPolygonF(p.path.boundingRect())) continue;
        // One rectangle must cover the area alone; two that cover it jointly still give false.
        if (coversRect(device.mapRect(p.path.boundingRect()), deviceRect)) return true;
    }
    return false;
}

void Graphics::clear()
{
    paths_.clear();
    current_ = VectorPath{};
    hasPen_ = false;
    touched();
}

void Graphics::beginFill(QRgb colour, double alpha)
{
    flush();
    current_.fill = QBrush(rgbAlpha(colour, alpha));
    touched();
}

void Graphics::beginGradientFill(const QBrush& brush)
{
    flush();
    current_.fill = brush;
    touched();
}

void Graphics::endFill()
{
    flush();
    current_.fill = Qt::NoBrush;
    touched();
}

void Graphics::lineStyle(double thickness, QRgb colour, double alpha, bool nonScaling)
{
    flush();
    // Written as a negation so that NaN, which fails the comparison, also ends up without a pen.
    if (!(thickness > 0)) {
        current_.stroke = Qt::NoPen;
    } else {
        QPen pen(rgbAlpha(colour, alpha), thickness, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        pen.setCosmetic(nonScaling);
        current_.stroke = pen;
    }
    current_.nonScalingStroke = nonScaling;
    touched();
}

void Graphics::noLine() { lineStyle(0); }

void Graphics::moveTo(double x, double y)
{
    current_.path.moveTo(x, y);
    pen_ = {x, y};
    hasPen_ = true;
    touched();
}

void Graphics::lineTo(double x, double y)
{
    if (!hasPen_) current_.path.moveTo(pen_);
    current_.path.lineTo(x, y);
    pen_ = {x, y};
    hasPen_ = true;
    touched();
}

void Graphics::curveTo(double cx, double cy, double ax, double ay)
{
    if (!hasPen_) current_.path.moveTo(pen_);
    current_.path.quadTo(cx, cy, ax, ay);
    pen_ = {ax, ay};
    hasPen_ = true;
    touched();
}

void Graphics::drawRect(double x, double y, double w, double h)
{
    current_.path.addRect(x, y, w, h);
    touched();
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh)
{
    if (eh < 0) eh = ew;
    // Qt takes corner radii, hence the halves: an ellipse width of 10 gives a radius of 5.
    current_.path.addRoundedRect(QRectF(x, y, w, h), ew / 2, eh / 2);
    touched();
}

void Graphics::drawCircle(double cx, double cy, double r)
{
    current_.path.addEllipse(QPointF(cx, cy), r, r);
    touched();
}

void Graphics::drawEllipse(double x, double y, double w, double h)
{
    current_.path.addEllipse(QRectF(x, y, w, h));
    touched();
}

void Graphics::addPath(const VectorPath& path)
{
    flush();
    paths_.push_back(path);
    touched();
}

}  // namespace platform
