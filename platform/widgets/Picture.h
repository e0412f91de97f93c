#pragma once
// The picture component: shows one picture in its layout box. `setSource`
// loads a JPEG or PNG by path on a later frame (PictureLoader) and then sends
// COMPLETE, or IO_ERROR when the picture cannot be had; afterwards it holds
// the loaded picture (`bitmapData`). A newer source, `clear` or the
// component's destruction drops a load that is still under way: its result
// is never shown and sends nothing. Setting the source it already has does
// nothing; clear first to read the same path again.
//
// Scale modes, for a box with both sides above 0 (else the picture shows at
// its own size at the origin): Stretch fills the box; Letterbox fits it
// inside, centred; Zoom covers the box, centred, and what lies outside
// shows unless `clipContent` is set.
#include "platform/Lifetime.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Group.h"

namespace platform {

class Picture : public Group {
public:
    enum class ScaleMode { None, Stretch, Letterbox, Zoom };
    static inline const QString COMPLETE = QStringLiteral("complete");
    static inline const QString IO_ERROR = QStringLiteral("ioError");

    Picture();
    static std::shared_ptr<Picture> create() { return std::make_shared<Picture>(); }

    const QString& source() const { return source_; }
    // Absolute or relative to the application directory; empty = clear().
    void setSource(const QString& path);
    bool isLoading() const { return loading_; }
    // Loads from now on decode the picture at the size that fits within
    // `pixels`, smaller or larger (empty: at its own size): set it to the
    // box's size on the screen and the picture is drawn one to one.
    void setDecodeSize(QSize pixels) { decodeSize_ = pixels; }
    QSize decodeSize() const { return decodeSize_; }
    // Shows the picture at exactly this many units per picture pixel (0:
    // by the scale mode), centred in the box: with the screen's units per
    // pixel, a picture decoded for its box is copied pixel for pixel.
    void setUnitsPerPicturePixel(double units);
    // Why the last load failed (empty after a success).
    const QString& lastError() const { return lastError_; }

    // Shows a picture at once (no event); the source becomes empty.
    void setBitmapData(PixelBufferPtr picture);
    const PixelBufferPtr& bitmapData() const { return picture_; }
    // Shows nothing, forgets the source and drops a load under way. The
    // picture's pixels stay with whoever else holds them.
    void clear();
    // clear(), and the pixels are freed at once for every holder.
    void freeBitmap();

    ScaleMode scaleMode() const { return scaleMode_; }
    void setScaleMode(ScaleMode mode);
    void setSmoothing(bool smoothing);
    void setClipContent(bool clip);

    // The picture's node (its position and scale are the component's).
    const std::shared_ptr<Bitmap>& bitmap() const { return bitmap_; }

protected:
    void layoutChanged() override { place(); }

private:
    void show(PixelBufferPtr picture);
    void place();
    void send(const QString& type);

    QString source_;
    QString lastError_;
    PixelBufferPtr picture_;
    std::shared_ptr<Bitmap> bitmap_;
    std::shared_ptr<Shape> clipMask_;
    QSize decodeSize_;
    double unitsPerPicturePixel_ = 0;
    ScaleMode scaleMode_ = ScaleMode::Letterbox;
    bool clipContent_ = false;
    bool loading_ = false;
    Lifetime load_;  // expired whenever a load is dropped
};

using PicturePtr = std::shared_ptr<Picture>;

}  // namespace platform
