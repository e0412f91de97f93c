// Step 5 of the custom-puppet editor: the accessories baked into the head
// picture on Next, and taken out again on Back from step 6.
#include "views/photo/NewPuppetAccessories.h"

#include "Code/Core.h"
#include "Components/PuppetCtrl.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"
#include "views/photo/NewPuppetView.h"

#include <cmath>

namespace views {

namespace {
// The largest side a baked head may have: accessories further out are cut
// off there rather than making a picture the display cannot hold.
constexpr double kMaxBakedSide = 4096;
}  // namespace

double NewPuppetAccessories::bakeDensity(const platform::PixelBuffer& face)
{
    // A face cut from a real outline has the head size on its longer side;
    // one cut from an outline dragged into a point or a line is a pixel or
    // a sliver. The accessories are drawn for the head, not for the cut, so
    // they get a whole face's pixels in any case: a whole number of baked
    // pixels per face pixel keeps the face's own pixels as they were.
    const double longer = std::max(face.width(), face.height());
    const double whole = Code::Core::GetHeadSize();
    return longer > 0 && longer < whole ? std::max(1.0, std::floor(whole / longer)) : 1.0;
}

void NewPuppetAccessories::salvaAccessori()
{
    savedDeltaTesta_.reset();
    bakedDensity_ = 1;
    const auto& puppet = view_.puppet();
    const auto& layer = view_.accessoriCont();
    const auto& face = view_.faceBitmap();
    if (layer->numChildren() == 0 || !puppet || !puppet->btTesta() || !face) return;
    select(nullptr);
    const platform::DisplayObject& shown = *puppet->btTesta();
    // The layer is shown only in this step; measure and draw it as it lies.
    const QRectF a0 = layer->getRect(&shown);
    const QRectF c = layer->getRect(layer.get());
    if (c.width() <= 0 || c.height() <= 0) return;
    // In baked pixels: f of them to a face pixel.
    const double f = bakeDensity(*face);
    const QRectF a(a0.left() * f, a0.top() * f, a0.width() * f, a0.height() * f);
    const QRectF faceRect(0, 0, face->width() * f, face->height() * f);
    const QRectF bound(faceRect.center() - QPointF(kMaxBakedSide, kMaxBakedSide) / 2,
                       QSizeF(kMaxBakedSide, kMaxBakedSide));
    const QRectF R0 = faceRect.united(a) & bound;
    const QRectF R(std::floor(R0.left()), std::floor(R0.top()), std::ceil(R0.right()) - std::floor(R0.left()),
                   std::ceil(R0.bottom()) - std::floor(R0.top()));
    auto picture = platform::PixelBuffer::create(R.width(), R.height(), true, 0x00FFFFFF);
    if (!picture) return;
    QTransform toFace;
    toFace.translate(-R.left(), -R.top());
    toFace.scale(f, f);
    picture->draw(*face, toFace, {}, true);
    const double k = a.width() / c.width();
    QTransform m;
    m.translate(a.left() - R.left(), a.top() - R.top());
    m.scale(k, k);
    m.translate(-c.left(), -c.top());
    picture->draw(*layer, m, {}, true);
    savedDeltaTesta_ = R.topLeft() / f;
    bakedDensity_ = f;
    puppet->replaceTestaBitmap(picture->toImage(), R.left() / f, R.top() / f, 1 / f);
}

void NewPuppetAccessories::rimuoviAccessori()
{
    const auto& puppet = view_.puppet();
    const auto& face = view_.faceBitmap();
    if (!savedDeltaTesta_ || !puppet || !face) return;
    // The face's corner, in the baked picture's pixels, and its pixels' size there.
    const double f = bakedDensity_;
    puppet->replaceTestaBitmap(face->toImage(), -savedDeltaTesta_->x() * f, -savedDeltaTesta_->y() * f, f);
    savedDeltaTesta_.reset();
    bakedDensity_ = 1;
}

}  // namespace views
