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
    l.toolColumn = w > h;
    if (l.toolColumn) {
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
    l.gridFrame = QRectF(kMargin, boxTop, w - 2 * kMargin, std::max(1.0, h - kMargin - boxTop));
    const double inset = std::min(kGridInset, std::min(l.gridFrame.width(), l.gridFrame.height()) / 4);
    l.gridArea = l.gridFrame.adjusted(inset, inset, -inset, -inset);
    return l;
}

double headBarScale(double boxWidth, double barWidth, double scalaIcone)
{
    const double s = scalaIcone > 0 ? scalaIcone : 1;
    if (!(barWidth > 0)) return s;
    return s * std::min(std::max(1.0, boxWidth - 20) / (barWidth * s), 1.0);
}

QRectF headBar(const Layout& layout, QSizeF barSize)
{
    if (!layout.toolColumn) {
        const QPointF c = layout.toolBand.center();
        return {c.x() - barSize.width() / 2, c.y() - barSize.height() / 2, barSize.width(), barSize.height()};
    }
    // The column is narrower than the bar: it lies over the box's foot, on
    // the test puppet's feet at most; the face it adjusts stays clear.
    const QRectF box = layout.box;
    return {box.center().x() - barSize.width() / 2, box.bottom() - kMargin - barSize.height(), barSize.width(),
            barSize.height()};
}

}  // namespace views::NewPuppetLayout
