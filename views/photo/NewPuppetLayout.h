#pragma once
// Where the custom-puppet editor's parts lie, as a pure function of the
// screen size and the icon scale (application units):
//
//   top row    (0, 0, W, hTastiTop): Back at its start, Next/OK at its end,
//              the symmetry toggle beside Back, the step caption and
//              instruction between them;
//   box        below the top row, 10-unit margins, above the tool band;
//   tool band  at the bottom (a column at the right on a landscape screen):
//              the photo nudge box (step 1), scaled to fit it and never
//              above the icon scale, and the head bar (step 4), which is
//              scaled to the box's width less 20 units: upright it lies in
//              the band, on its side over the foot of the box (the column
//              is narrower than the bar).
// The body grid (step 3) covers the box and the band together: its frame
// takes the box frame's place, and the grid lies inside it, clear of its
// line and corners.
#include <QRectF>
#include <QSizeF>

namespace views::NewPuppetLayout {

inline constexpr double kMargin = 10;
inline constexpr double kButtonSize = 80;  // the step buttons' faces
inline constexpr double kNudgeBoxWidth = 420;
inline constexpr double kNudgeBoxHeight = 200;
inline constexpr double kGridInset = 8;  // the grid inside its frame

struct Layout {
    double scalaIcone = 1;
    double hTastiTop = 100;  // 80 x icon scale + 20
    QRectF backButton;       // btCancel and btBack
    QRectF nextButton;       // btNext and btOk
    QRectF symmetryToggle;
    QRectF captionArea;  // caption over instruction, between the buttons
    QRectF box;          // contGroup
    QRectF toolBand;
    bool toolColumn = false;  // the band is a column at the right
    double nudgeBoxScale = 1;
    QRectF nudgeBox;
    QRectF gridFrame;  // box and band: the frame line goes round it
    QRectF gridArea;   // the grid's viewport, inside the frame
};

Layout compute(QSizeF screen, double scalaIcone);

// The head bar's scale for a bar `barWidth` wide at scale 1: the box's width
// less 20 units, never above the icon scale.
double headBarScale(double boxWidth, double barWidth, double scalaIcone);
// Where the head bar's bounds (`barSize` as scaled) lie: in the middle of
// the bottom band, or, beside a tool column, centred on the box 10 units
// above its foot.
QRectF headBar(const Layout& layout, QSizeF barSize);

}  // namespace views::NewPuppetLayout
