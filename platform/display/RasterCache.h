#pragma once
// A ready-drawn picture of one node's own vector content at the device
// transform it was last painted with. Filling outlines (gradients above all)
// costs far more than copying their pixels, and most art only moves between
// frames: a layer refresh redraws unchanged items, a dragged item changes
// only its position.
//
// Policy:
// - The picture is valid for one linear device transform (scale, rotation,
//   mirror), one colour transform and one content revision; any change of
//   these draws it again on the next paint.
// - A change of position by whole device pixels reuses it as it is (exact).
// - A change by a fraction of a pixel draws it again, except where the
//   context allows snapping (the live screen): there a moving picture is
//   placed at the nearest whole pixel (at most half a pixel off) and drawn
//   exactly again once it is painted twice at the same place.
// - Content larger than kMaxPixels on the device is drawn directly and holds
//   no picture; content that misses the device is neither drawn nor cached.
// - The picture belongs to its node and goes with it (or with release()).
#include "platform/display/ColorTransform.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>

namespace platform {

struct RenderContext;

class RasterCache {
public:
    // About 4 MB of pixels: a part several times the size of the screen's
    // short side is drawn directly instead.
    static constexpr std::int64_t kMaxPixels = 1024LL * 1024LL;

    using DrawFn = std::function<void(QPainter&, const ColorTransform&)>;

    // Paints the content under the painter's present transform, from the
    // picture or through `draw`. `localBounds` holds everything `draw` paints
    // in local coordinates, lines included; `devicePadding` adds device
    // pixels for lines whose width does not scale. `revision` names the
    // content: a different value draws again.
    void paint(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx, const QRectF& localBounds,
               double devicePadding, std::uint64_t revision, const DrawFn& draw);

    void release();

    // For tests and diagnostics.
    bool holdsPicture() const { return !image_.isNull(); }
    std::uint64_t renderCount() const { return renders_; }
    std::int64_t bytes() const { return image_.sizeInBytes(); }

private:
    bool matches(const QTransform& device, const ColorTransform& ct, std::uint64_t revision) const;
    void render(const QTransform& device, const QRect& area, const ColorTransform& ct, std::uint64_t revision,
                QPainter::RenderHints hints, const DrawFn& draw);

    QImage image_;
    // The device transform, colour transform and revision it was drawn with;
    // origin_ is the picture's top-left on the device at that transform.
    QTransform drawnAt_;
    ColorTransform ct_;
    std::uint64_t revision_ = 0;
    QPoint origin_;
    // Where it was placed last (to see that a snapped picture came to rest).
    QPointF lastTranslation_;
    std::uint64_t renders_ = 0;
};

}  // namespace platform
