#include "views/photo/NewPuppetLayout.h"

#include <algorithm>

namespace views::NewPuppetLayout {

Layout compute(QSizeF screen, double scalaIcone)
{
    Layout l;
    const double s = scalaIcone > 0 ? scalaIcone : 1;
    const double w = std::max(screen.width(), 2 * kMargin + 1);
    const double h = std::max(screen.height(), 2 * kMargin + 1);
    l.scalaIcone = s;
    l.hTastiTop = kButtonSize * s + 20;

    const double side = kButtonSize * s;
    l.backButton = QRectF(kMargin, kMargin, side, side);
    l.nextButton = QRectF(w - kMargin - side, kMargin, side, side);
    l.symmetryToggle = QRectF(l.backButton.right() + kMargin, kMargin, side, side);
    const double captionLeft = l.symmetryToggle.right() + kMargin;
    l.captionArea = QRectF(captionLeft, kMargin, std::max(1.0, l.nextButton.left() - kMargin - captionLeft), side);

    const double boxTop = l.hTastiTop;
    if (w > h) {
        // On its side the tools stand in a column at the right, so the box
        // stays roughly square instead of a low strip over a deep band.
        l.nudgeBoxScale = std::min({s, 0.35 * w / kNudgeBoxWidth, (h - boxTop - kMargin) / kNudgeBoxHeight});
        const double bandWidth = kNudgeBoxWidth * l.nudgeBoxScale + 2 * kMargin;
        l.toolBand = QRectF(w - bandWidth, boxTop, bandWidth, std::max(1.0, h - kMargin - boxTop));
        l.nudgeBox = QRectF(l.toolBand.left() + kMargin, l.toolBand.top() + kMargin, kNudgeBoxWidth * l.nudgeBoxScale,
                            kNudgeBoxHeight * l.nudgeBoxScale);
        l.box = QRectF(kMargin, boxTop, std::max(1.0, l.toolBand.left() - kMargin), l.toolBand.height());
    } else {
        // Upright the tools lie in a band at the bottom; the nudge box fits
        // the width less the margins, never above the icon scale.
        l.nudgeBoxScale = std::min(s, (w - 2 * kMargin) / kNudgeBoxWidth);
        const double bandHeight = kNudgeBoxHeight * l.nudgeBoxScale + 2 * kMargin;
        l.toolBand = QRectF(0, h - bandHeight, w, bandHeight);
        l.nudgeBox = QRectF((w - kNudgeBoxWidth * l.nudgeBoxScale) / 2, l.toolBand.top() + kMargin,
                            kNudgeBoxWidth * l.nudgeBoxScale, kNudgeBoxHeight * l.nudgeBoxScale);
        l.box = QRectF(kMargin, boxTop, w - 2 * kMargin, std::max(1.0, l.toolBand.top() - boxTop));
    }
    l.gridArea = QRectF(kMargin, boxTop, w - 2 * kMargin, std::max(1.0, h - kMargin - boxTop));
    return l;
}

}  // namespace views::NewPuppetLayout
