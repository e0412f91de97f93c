/*
 * Loads a picture, or takes one directly, and fits it into the layout box. Both ways meet in
 * show(), which hands the buffer to the bitmap and calls place() to work out scale, position and
 * mask again; changes to the box or the scaling options call place() alone. The load_ lifetime
 * ties the loader's callbacks to the current request, so it is expired before the source or
 * picture is replaced.
 */
#include "platform/widgets/Picture.h"

#include "platform/pictures/PictureLoader.h"

#include <algorithm>

namespace platform {

Picture::Picture() : bitmap_(Bitmap::create(nullptr, true)) { addChild(bitmap_); }

void Picture::setSource(const QString& path)
{
    if (path.isEmpty()) {
        clear();
        return;
    }
    // A failed load leaves source_ set, so a retry of the same path also needs clear() first.
    if (path == source_) return;
    load_.expire();
    source_ = path;
    // The previous picture stays on show while the new one loads, and also if that load fails.
    loading_ = true;
    lastError_.clear();
    PictureLoader::load(
        path,
        [this](PixelBufferPtr picture) {
            loading_ = false;
            // State and picture are settled before COMPLETE goes out, so listeners see the
            // finished result.
            show(std::move(picture));
            send(COMPLETE);
        },
        [this](const QString& reason) {
            loading_ = false;
            lastError_ = reason.isEmpty() ? QStringLiteral("the picture could not be loaded") : reason;
            send(IO_ERROR);
        },
        load_.weak(), decodeSize_);
}

void Picture::setBitmapData(PixelBufferPtr picture)
{
    load_.expire();
    loading_ = false;
    source_.clear();
    show(std::move(picture));
}

void Picture::clear()
{
    load_.expire();
    loading_ = false;
    source_.clear();
    show(nullptr);
}

void Picture::freeBitmap()
{
    // Keeps a reference, as clear() empties picture_. The bitmap lets go of the buffer before its
    // pixels are disposed.
    PixelBufferPtr picture = picture_;
    clear();
    if (picture) picture->dispose();
}

void Picture::setScaleMode(ScaleMode mode)
{
    scaleMode_ = mode;
    place();
}

void Picture::setSmoothing(bool smoothing) { bitmap_->setSmoothing(smoothing); }

void Picture::setUnitsPerPicturePixel(double units)
{
    // Negative values and NaN fall back to 0, which hands scaling back to the scale mode.
    unitsPerPicturePixel_ = units > 0 ? units : 0;
    place();
}

void Picture::setClipContent(bool clip)
{
    clipContent_ = clip;
    place();
}

void Picture::show(PixelBufferPtr picture)
{
    picture_ = std::move(picture);
    bitmap_->setBuffer(picture_);
    place();
}

void Picture::place()
{
    const double w = picture_ ? picture_->width() : 0;
    const double h = picture_ ? picture_->height() : 0;
    const double boxW = layoutWidth(), boxH = layoutHeight();
    double sx = 1, sy = 1;
    if (w > 0 && h > 0 && unitsPerPicturePixel_ > 0) {
        sx = sy = unitsPerPicturePixel_;
    } else if (w > 0 && h > 0 && boxW > 0 && boxH > 0) {
        switch (scaleMode_) {
        case ScaleMode::None: break;
        case ScaleMode::Stretch: sx = boxW / w, sy = boxH / h; break;
        case ScaleMode::Letterbox: sx = sy = std::min(boxW / w, boxH / h); break;
        case ScaleMode::Zoom: sx = sy = std::max(boxW / w, boxH / h); break;
        }
    }
    bitmap_->setScaleX(sx);
    bitmap_->setScaleY(sy);
    const bool inBox = boxW > 0 && boxH > 0 && scaleMode_ != ScaleMode::None;
    // A 200 by 100 picture in a 100 by 100 box: Letterbox scales by 0.5 and sits at 0, 25; Zoom
    // scales by 1 and sits at -50, 0.
    bitmap_->setPosition(inBox ? (boxW - w * sx) / 2 : 0, inBox ? (boxH - h * sy) / 2 : 0);

    const bool clip = clipContent_ && boxW > 0 && boxH > 0;
    if (clip) {
        if (!clipMask_) {
            clipMask_ = Shape::create();
            addChild(clipMask_);
        }
        // Redrawn on each placement because the box may have changed since the mask was made.
        clipMask_->graphics().clear();
        clipMask_->graphics().beginFill(0xFFFFFF);
        clipMask_->graphics().drawRect(0, 0, boxW, boxH);
        clipMask_->graphics().endFill();
        bitmap_->setMask(clipMask_);
    } else if (clipMask_) {
        // The bitmap must drop the mask before the shape is removed and released.
        bitmap_->setMask(nullptr);
        removeChild(clipMask_.get());
        clipMask_.reset();
    }
}

void Picture::send(const QString& type)
{
    Event e(type);
    dispatchEvent(e);
}

}  // namespace platform
