// Framing the background picture in background edit mode: by the
// background-position menu's hold buttons and by gestures.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Scena.h"

#include <algorithm>

namespace Code {

namespace {
constexpr double kMaxFramingScale = 3;
}

void Scena::EditBackgroundMoveZoom(double dx, double dy, double zoom, double dRot)
{
    if (!backgroundPicture_ || !backgroundPicture_->buffer()) return;
    // The buffer's own sides: the quarter turn of a fresh photo is left out,
    // and a fresh photo is never clamped.
    const double w = backgroundPicture_->buffer()->width();
    const double h = backgroundPicture_->buffer()->height();
    if (w <= 0 || h <= 0) return;
    double x = background_->x() + dx;
    double y = background_->y() + dy;
    double s = background_->scaleX() * zoom;

    if (!(infoBackground_ && infoBackground_->SalvareImmagine)) {
        const double sw = Core::ScreenWidth(), sh = Core::ScreenHeight();
        // At least the cover scale, at most 3; above 3 the cap wins and the
        // picture is pushed against the right and bottom edges below.
        s = std::min(std::max({sw / w, sh / h, s}), kMaxFramingScale);
        const double pw = w * s, ph = h * s;
        if (x - pw / 2 > 0) x = pw / 2;
        if (x + pw / 2 < sw) x = sw - pw / 2;
        if (y - ph / 2 > 0) y = ph / 2;
        if (y + ph / 2 < sh) y = sh - ph / 2;
    }
    background_->setPosition(x, y);
    background_->setScale(s);
    background_->setRotation(background_->rotation() + dRot);
}

void Scena::EditBackgroundGesture(double deltaX, double deltaY, double deltaZoom, double deltaRotation)
{
    if (!editBackground_) return;
    const bool freshPhoto = infoBackground_ && infoBackground_->SalvareImmagine;
    EditBackgroundMoveZoom(deltaX, deltaY, deltaZoom, freshPhoto ? deltaRotation : 0);
}

}  // namespace Code
