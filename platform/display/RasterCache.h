#pragma once
// A ready-drawn picture of one node's own vector content at the device
// transform it was last painted with. Filling outlines (gradients above all)
// costs far more than copying their pixels, and most art only moves between
// frames: a layer refresh redraws unchanged items, a dragged item changes
// only its position.
//
// Policy:
// - The picture is valid for one linear device transform (scale, rotation,
//   mirror; differences that move no point by 1/512 pixel count as none),
//   one colour transform and one content revision; any change of these
//   draws it again on the next paint.
// - It holds only the device pixels the content covers on the target (the
//   screen, a layer), so a part mostly off the target costs little. A move
//   that brings uncovered pixels into view draws it again.
// - A change of position by whole device pixels reuses it as it is (exact).
// - A change by a fraction of a pixel draws it again, except where the
//   context allows snapping (the live screen): there a moving picture is
//   placed at the nearest whole pixel (at most half a pixel off) and drawn
//   exactly again once it is painted twice at the same place. Showing a
//   snapped picture counts as a change of the display, so the screen is
//   painted again on the next frame even when nothing else moves: the frame
//   a motion ends on is exact.
// - Content larger than kMaxPixels on the device is drawn directly and holds
//   no picture; content that misses the device is neither drawn nor cached.
// - Kept pictures share one byte budget (RasterCacheBudget); an evicted
//   picture is drawn again when next needed.
// - A draw that must leave the caches alone (RenderContext::keepPictures
//   false: previews, thumbnails) reuses a valid picture, and otherwise paints
//   the content straight onto its target, without touching the kept one.
// - The picture belongs to its node and goes with it (or with release()).
#include "platform/display/ColorTransform.h"

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QRectF>
#include <QTransform>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

struct RenderContext;
class RasterCacheBudget;

class RasterCache {
public:
    // About 4 MB of pixels: a part several times the size of the screen's
    // short side is drawn directly instead.
    static constexpr std::int64_t kMaxPixels = 1024LL * 1024LL;

    using DrawFn = std::function<void(QPainter&, const ColorTransform&)>;

    // One picture to draw: the content at `device` over the device pixels
    // `area`, through `ct`, of content `revision`.
    struct Request {
        QTransform device;
        QRect area;
        ColorTransform ct;
        std::uint64_t revision = 0;
        QPainter::RenderHints hints;
        bool operator==(const Request& o) const
        {
            return device == o.device && area == o.area && ct == o.ct && revision == o.revision && hints == o.hints;
        }
    };
    // The render hints a picture is drawn with (the others do not change outlines).
    static QPainter::RenderHints pictureHints(QPainter::RenderHints painterHints)
    {
        return painterHints & (QPainter::Antialiasing | QPainter::TextAntialiasing);
    }
    // Whether the painter's world transform maps to device pixels one to
    // one, so that pictures can be placed pixel for pixel.
    static bool plainDevice(const QPainter& painter);
    // Draws the request into `target` (made again unless it has the area's
    // size). `draw` may run on a worker thread when it touches nothing
    // shared (StaticShape gives such a function).
    static void render(QImage& target, const Request& request, const DrawFn& draw);

    RasterCache() = default;
    ~RasterCache();
    RasterCache(const RasterCache&) = delete;
    RasterCache& operator=(const RasterCache&) = delete;

    // Paints the content under the painter's present transform, from the
    // picture or through `draw`. `localBounds` holds everything `draw` paints
    // in local coordinates, lines included; `devicePadding` adds device
    // pixels for lines whose width does not scale. `revision` names the
    // content: a different value draws again.
    void paint(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx, const QRectF& localBounds,
               double devicePadding, std::uint64_t revision, const DrawFn& draw);

    // The picture a paint at `device` onto a target of `deviceRect` would
    // first have to draw, if any (the prefetch draws it ahead).
    std::optional<Request> pendingRequest(const QTransform& device, const QRect& deviceRect, const ColorTransform& ct,
                                          const RenderContext& ctx, const QRectF& localBounds, double devicePadding,
                                          std::uint64_t revision, QPainter::RenderHints hints) const;

    void release();

    // For tests and diagnostics.
    bool holdsPicture() const { return !image_.isNull(); }
    std::uint64_t renderCount() const { return renders_; }
    std::int64_t bytes() const { return image_.sizeInBytes(); }

private:
    friend class RasterCacheBudget;

    struct Plan {
        enum Kind { Skip, Direct, DirectReleasing, Reuse, Render } kind = Skip;
        QRect area;            // Render: the pixels to draw
        QPoint at;             // Reuse: where the picture goes
        bool snapped = false;  // Reuse: up to half a pixel from the exact place
    };
    Plan plan(const QTransform& device, const QRect& deviceRect, bool plainDevice, const ColorTransform& ct,
              const RenderContext& ctx, const QRectF& localBounds, double devicePadding, std::uint64_t revision) const;
    bool matches(const QTransform& device, const ColorTransform& ct, std::uint64_t revision,
                 const QRectF& localBounds) const;
    void keep(const Request& request);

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

    // Its place in the budget's use order.
    RasterCache* olderInBudget_ = nullptr;
    RasterCache* newerInBudget_ = nullptr;
    std::int64_t budgetBytes_ = 0;
    std::uint64_t usedInPass_ = 0;
    bool inBudget_ = false;
};

}  // namespace platform
