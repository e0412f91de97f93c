#pragma once
// Shows a pixel buffer at its own origin, one buffer pixel per unit. Edits of
// the buffer show at the next paint. Not an input target: a hit inside its
// rectangle targets its container.
#include "platform/display/DisplayObject.h"
#include "platform/display/PixelBuffer.h"

#include <QImage>

namespace platform {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(PixelBufferPtr buffer = nullptr, bool smoothing = false);
    static std::shared_ptr<Bitmap> create(PixelBufferPtr buffer = nullptr, bool smoothing = false)
    {
        return std::make_shared<Bitmap>(std::move(buffer), smoothing);
    }

    const PixelBufferPtr& buffer() const { return buffer_; }
    void setBuffer(PixelBufferPtr buffer);
    bool smoothing() const { return smoothing_; }
    void setSmoothing(bool v);

    void addContentBounds(const QTransform& m, bool withStrokes, QRectF& acc) const override;
    void paintContent(QPainter& painter, const ColorTransform& ct, const RenderContext& ctx) const override;
    bool hitContent(const QPointF& local, double pixelsPerUnit) const override;
    bool coversOpaquely(const QTransform& device, const QRect& deviceRect, int depth) const override;

private:
    PixelBufferPtr buffer_;
    bool smoothing_;
    // The buffer through the last non-trivial colour transform.
    mutable QImage tinted_;
    mutable ColorTransform tintedWith_;
    mutable std::uint64_t tintedRevision_ = 0;
};

}  // namespace platform
