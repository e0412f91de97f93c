/*
 * Maps the outline into the photo layer's coordinates and takes one scale from its bounds. Photo
 * and filled outline are then drawn through the same matrix into two buffers of equal size, so
 * their pixels line up when the mask becomes the face's alpha. Input that gives no usable size
 * leaves early through noCut.
 */
#include "Components/FaceCut.h"

#include "Components/FaceMask.h"
#include "QN/Util/QNLog.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/Shape.h"

#include <cmath>
#include <limits>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("FaceCut");
constexpr std::uint32_t kClearWhite = 0x00FFFFFF;
constexpr std::uint32_t kOpaqueBlack = 0xFF000000;

bool finiteRect(const QRectF& r)
{
    return std::isfinite(r.x()) && std::isfinite(r.y()) && std::isfinite(r.width()) && std::isfinite(r.height());
}

FaceCutResult noCut(const QRectF& r, const QString& why)
{
    QN::QNLog::Log(QStringLiteral("Face cut: %1; the face is one transparent pixel").arg(why), QN::QNLog::ALARM,
                   kGroup);
    FaceCutResult result;
    result.face = platform::PixelBuffer::create(1, 1, true, kClearWhite);
    result.outlineBounds = r;
    result.scale = 0;
    result.complete = false;
    return result;
}

// G / side, an empty side giving no limit.
double fitFor(double headSize, double side)
{
    // Infinity loses in cutFace's std::min, so a flat outline is scaled by its other side alone.
    return side > 0 ? headSize / side : std::numeric_limits<double>::infinity();
}

// Puts a mask back when the cut ends, however it ends.
class MaskOff {
public:
    explicit MaskOff(platform::DisplayObject* node) : node_(node), mask_(node ? node->mask() : nullptr)
    {
        // mask_ shares ownership, so the mask outlives its removal from the node.
        if (node_ && mask_) node_->setMask(nullptr);
    }
    ~MaskOff()
    {
        if (node_ && mask_) node_->setMask(mask_);
    }
    MaskOff(const MaskOff&) = delete;
    MaskOff& operator=(const MaskOff&) = delete;

private:
    platform::DisplayObject* node_;
    std::shared_ptr<platform::DisplayObject> mask_;
};

}  // namespace

FaceCutResult cutFace(const platform::DisplayObject& photoLayer, platform::DisplayObject* maskedPhoto,
                      const FaceMask& outline, int headSize)
{
    const QTransform outlineToLayer = outline.transformTo(&photoLayer);
    const QPainterPath path = outlineToLayer.map(outline.outlinePath());
    const QRectF r = path.boundingRect();
    if (headSize < 1) return noCut(r, QStringLiteral("head size %1 is under one pixel").arg(headSize));
    // Tested before the extent: a NaN side would otherwise be reported as an outline shrunk to a
    // point.
    if (!finiteRect(r)) return noCut(r, QStringLiteral("the outline has points that are not finite"));
    // One side above zero is enough to go on, and it keeps k finite.
    if (!(r.width() > 0) && !(r.height() > 0)) return noCut(r, QStringLiteral("the outline has shrunk to a point"));

    // A 50 x 80 outline with head size 200 gives min(4, 2.5) = 2.5, so the face is 125 x 200.
    const double k = std::min(fitFor(headSize, r.width()), fitFor(headSize, r.height()));
    // side * (G / side) may land a hair under G: the longer side must be G.
    constexpr double kRoundingSlack = 1e-7;
    double w = std::floor(r.width() * k + kRoundingSlack), h = std::floor(r.height() * k + kRoundingSlack);
    FaceCutResult result;
    result.outlineBounds = r;
    result.scale = k;
    // A 0.5 x 400 outline at head size 200 has k = 0.5 and w = 0, raised to 1; k itself stays as
    // it was.
    if (w < 1 || h < 1) {
        QN::QNLog::Log(QStringLiteral("Face cut: the outline (%1 x %2) is too thin for a whole pixel; cut %3 x %4")
                           .arg(r.width())
                           .arg(r.height())
                           .arg(std::max(w, 1.0))
                           .arg(std::max(h, 1.0)),
                       QN::QNLog::ALARM, kGroup);
        w = std::max(w, 1.0);
        h = std::max(h, 1.0);
        result.complete = false;
    }

    result.face = platform::PixelBuffer::create(w, h, true, kClearWhite);
    auto mask = platform::PixelBuffer::create(w, h, false, kOpaqueBlack);
    if (!result.face || !mask) return noCut(r, QStringLiteral("no memory for a %1 x %2 face").arg(w).arg(h));

    // The translation applies first, bringing the outline's corner to 0,0; in the other order the
    // offset would not be scaled.
    const QTransform m = QTransform::fromTranslate(-r.left(), -r.top()) * QTransform::fromScale(k, k);
    {
        // The block ends the guard's life right after the draw, so the mask is back before the
        // outline is filled.
        const MaskOff unmasked(maskedPhoto);
        result.face->draw(photoLayer, m, {}, true);
    }
    // The outline filled white, whatever mode it is drawn in on screen.
    auto fill = platform::Shape::create();
    platform::VectorPath filled;
    filled.path = path;
    filled.fill = QBrush(Qt::white);
    fill->graphics().addPath(filled);
    mask->draw(*fill, m, {}, true);
    // Untouched black has blue 0 and turns transparent, white has 255 and turns opaque.
    result.face->copyChannel(*mask, QRect(0, 0, mask->width(), mask->height()), QPoint(0, 0),
                             platform::PixelBuffer::Channel::Blue, platform::PixelBuffer::Channel::Alpha);
    mask->dispose();
    return result;
}

}  // namespace Components
