#pragma once
// Where the custom-puppet editor's parts lie, as a pure function of the
// screen size and the icon scale (application units):
//
//   top row    (0, 0, W, hTastiTop): Back at its start, Next/OK at its end,
//              the symmetry toggle beside Back, the step caption and
//              instruction between them;
//   box        below the top row, 10-unit margins, above the tool band;
//   tool band  at the bottom (a column at the right on a landscape screen):
//              the photo nudge box (step 1) and the head bar (step 4), each
//              scaled to fit it and never above the icon scale.
// The body grid (step 3) covers the box and the band together.
#include <QRectF>
#include <QSizeF>

namespace views::NewPuppetLayout {

inline constexpr double kMargin = 10;
inline constexpr double kButtonSize = 80;   // the step buttons' faces
inline constexpr double kNudgeBoxWidth = 420;
inline constexpr double kNudgeBoxHeight = 200;

struct Layout {
    double scalaIcone = 1;
    double hTastiTop = 100;  // 80 x icon scale + 20
    QRectF backButton;       // btCancel and btBack
    QRectF nextButton;       // btNext and btOk
    QRectF symmetryToggle;
    QRectF captionArea;      // caption over instruction, between the buttons
    QRectF box;              // contGroup
    QRectF toolBand;
    double nudgeBoxScale = 1;
    QRectF nudgeBox;
    QRectF gridArea;         // box and band
};

Layout compute(QSizeF screen, double scalaIcone);

}  // namespace views::NewPuppetLayout
