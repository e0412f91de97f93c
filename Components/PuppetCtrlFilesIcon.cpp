/*
 * Draws a clip, scaled down where needed, onto a transparent picture to make a small icon.
 * renderIcon checks the bounds, then draws in one or two passes; fitInto gives each pass its
 * picture size and fitScale its drawing scale, so both shrink by the same factor. A picture that
 * cannot be made ends in a platform::Error.
 */
#include "Components/PuppetCtrlFilesIcon.h"

#include "platform/Diagnostics.h"
#include "platform/display/DisplayObject.h"

#include <QTransform>
#include <algorithm>
#include <cmath>

namespace Components::PuppetCtrlFiles {

namespace {

const QString kContext = QStringLiteral("PuppetCtrl");
constexpr std::uint32_t kTransparent = 0x00FFFFFF;

double fitScale(double w, double h, double side) { return std::min({side / w, side / h, 1.0}); }

platform::PixelBufferPtr makeTransparent(QSize size)
{
    platform::PixelBufferPtr buffer = platform::PixelBuffer::create(size.width(), size.height(), true, kTransparent);
    if (!buffer)
        throw platform::Error(
            QStringLiteral("The puppet's icon cannot be made at %1 x %2 pixels").arg(size.width()).arg(size.height()),
            kContext);
    return buffer;
}

}  // namespace

QSize fitInto(double w, double h, double side)
{
    // Fractions are cut, but a side that is whole up to rounding (400 / 3 * 3) stays whole.
    constexpr double kRounding = 1e-9;
    const double s = fitScale(w, h, side);
    return {int(std::floor(w * s + kRounding)), int(std::floor(h * s + kRounding))};
}

platform::PixelBufferPtr renderIcon(const platform::DisplayObject& clip, const QRectF& bounds)
{
    const double w = bounds.width();
    const double h = bounds.height();
    // The negated test also refuses a NaN side, since NaN fails every comparison with 0.
    if (!(w > 0 && h > 0) || !std::isfinite(w) || !std::isfinite(h))
        throw platform::Error(QStringLiteral("The puppet draws nothing: no icon can be made"), kContext);

    const double s1 = fitScale(w, h, kFirstPassSide);
    platform::PixelBufferPtr first = makeTransparent(fitInto(w, h, kFirstPassSide));
    // Shift first, then scale: with a left edge of -50 and s1 = 0.5, x = -50 lands on 0 and x =
    // 150 on 100.
    first->draw(clip, QTransform::fromTranslate(-bounds.left(), -bounds.top()) * QTransform::fromScale(s1, s1), {},
                true);
    if (first->width() <= kIconSide && first->height() <= kIconSide) return first;

    // Worked out from the first picture's whole-pixel sides, no longer from the bounds.
    const double s2 = fitScale(first->width(), first->height(), kIconSide);
    platform::PixelBufferPtr icon = makeTransparent(fitInto(first->width(), first->height(), kIconSide));
    icon->draw(*first, QTransform::fromScale(s2, s2), {}, true);
    first->dispose();
    return icon;
}

}  // namespace Components::PuppetCtrlFiles
