#pragma once
// Where the item menu puts its buttons: a row along the top edge of the
// screen (filled from the left and from the right) and a column down the
// right-hand edge (from the top and from the bottom). Every button is taken
// as an 80-unit face at the icon scale; when the row or the column would not
// fit the screen, gaps and buttons shrink together by one factor.
#include <QPointF>

namespace Components {

enum class MenuRiga { TopRow = 0, Column = 1 };
enum class MenuAllineamento { FromStart = 0, FromEnd = 1 };

struct MenuLayout {
    static constexpr double buttonSize = 80;  // side of a face at scale 1, units

    double screenWidth = 0;
    double screenHeight = 0;
    double bordoBottoni = 0;  // gap between buttons and from the screen edges
    double scaleButton = 1;   // scale of every button
    // Running positions while placing.
    double topFromLeft = 0;
    double topFromRight = 0;
    double columnFromTop = 0;
    double columnFromBottom = 0;

    double side() const { return buttonSize * scaleButton; }
};

// The layout for `topCount` buttons in the top row (both alignments) and
// `columnCount` in the column, at icon scale `scalaIcone`.
MenuLayout CalcolaPosizioneBottoni(double scalaIcone, double screenWidth, double screenHeight, int topCount,
                                   int columnCount);

// The top-left corner of the next button of that line and alignment; moves
// the line's running position on by one button and one gap.
QPointF PosizionaBottone(MenuLayout& layout, MenuRiga riga, MenuAllineamento allineamento);

}  // namespace Components
