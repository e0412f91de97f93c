/*
 * Fits a top row and a right-hand column of equal square buttons to the screen, then hands out
 * their corners one by one. The first function sets a common scale and the starting offsets; the
 * second moves one of those offsets on at each call, so the order of the calls decides the order
 * on the screen.
 */
#include "Components/MenuOggettoLayout.h"

#include <algorithm>

namespace Components {

MenuLayout CalcolaPosizioneBottoni(double scalaIcone, double screenWidth, double screenHeight, int topCount,
                                   int columnCount)
{
    MenuLayout l;
    l.screenWidth = screenWidth;
    l.screenHeight = screenHeight;
    const double b0 = 10 * scalaIcone;
    const double step0 = MenuLayout::buttonSize * scalaIcone + b0;
    // The column starts below the top row, so it has the row's height less to fill.
    const double h0 = topCount > 0 ? step0 : 0;
    const double topLength = b0 + topCount * step0;
    const double columnLength = b0 + columnCount * step0 + h0;

    // Starts at 1, so buttons shrink but never grow. Example: icon scale 1, four buttons in the
    // row, width 185: the row needs 10 + 4 * 90 = 370, so the factor is 0.5, the gap 5 and the
    // side 40, provided the column fits at that factor. A screen size of zero is left out, as it
    // would shrink everything to nothing.
    double fit = 1;
    if (topLength > 0 && screenWidth > 0) fit = std::min(fit, screenWidth / topLength);
    if (columnLength > 0 && screenHeight > 0) fit = std::min(fit, screenHeight / columnLength);

    l.bordoBottoni = b0 * fit;
    l.scaleButton = scalaIcone * fit;
    const double b = l.bordoBottoni;
    l.topFromLeft = l.topFromRight = l.columnFromBottom = b;
    l.columnFromTop = topCount > 0 ? b + l.side() + b : b;
    return l;
}

QPointF PosizionaBottone(MenuLayout& l, MenuRiga riga, MenuAllineamento allineamento)
{
    const double b = l.bordoBottoni;
    const double side = l.side();
    const double step = side + b;
    QPointF at;
    if (riga == MenuRiga::TopRow) {
        if (allineamento == MenuAllineamento::FromStart) {
            at = {l.topFromLeft, b};
            l.topFromLeft += step;
        } else {
            at = {l.screenWidth - l.topFromRight - side, b};  // the first one added is the rightmost
            l.topFromRight += step;
        }
    } else {
        // Shares its x with the rightmost button of the row, which is why the column starts one
        // button lower whenever the row has any.
        const double x = l.screenWidth - b - side;
        if (allineamento == MenuAllineamento::FromStart) {
            at = {x, l.columnFromTop};
            l.columnFromTop += step;
        } else {
            at = {x, l.screenHeight - l.columnFromBottom - side};
            l.columnFromBottom += step;
        }
    }
    return at;
}

}  // namespace Components
