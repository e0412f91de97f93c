/*
 * Checks the arithmetic that places the buttons, with no stage or fixture. CalcolaPosizioneBottoni
 * sets the gap and button scale from the icon scale, the screen size and the numbers of row and
 * column buttons. PosizionaBottone then hands out one corner per call and moves the layout on, so
 * the order of calls decides who gets which place.
 */
#include "Components/MenuOggettoLayout.h"

#include <gtest/gtest.h>

using namespace Components;

namespace {

// Places `top` buttons from the left of the top row, then one from the
// right, then `column` from the top of the column; returns their corners.
struct Placed {
    std::vector<QPointF> left;
    QPointF right;
    std::vector<QPointF> column;
};
Placed placeAll(MenuLayout& l, int left, int column)
{
    Placed p;
    for (int i = 0; i < left; ++i) p.left.push_back(PosizionaBottone(l, MenuRiga::TopRow, MenuAllineamento::FromStart));
    p.right = PosizionaBottone(l, MenuRiga::TopRow, MenuAllineamento::FromEnd);
    for (int i = 0; i < column; ++i)
        p.column.push_back(PosizionaBottone(l, MenuRiga::Column, MenuAllineamento::FromStart));
    return p;
}

}  // namespace

TEST(MenuOggettoLayoutTest, AnObjectOnA560By800ScreenAtIconScaleOne)
{
    // The row needs 10 + 6 * 90 = 550, which fits in 560, so nothing shrinks. The right button
    // starts at 560 - 10 - 80 = 470.
    MenuLayout l = CalcolaPosizioneBottoni(1, 560, 800, 6, 2);
    EXPECT_DOUBLE_EQ(l.bordoBottoni, 10);
    EXPECT_DOUBLE_EQ(l.side(), 80);
    const Placed p = placeAll(l, 5, 2);
    const double xs[] = {10, 100, 190, 280, 370};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p.left[i], QPointF(xs[i], 10)) << i;
    EXPECT_EQ(p.right, QPointF(470, 10));
    EXPECT_EQ(p.column[0], QPointF(470, 100));
    EXPECT_EQ(p.column[1], QPointF(470, 190));
}

TEST(MenuOggettoLayoutTest, ANarrowScreenShrinksGapsAndButtonsByOneFactor)
{
    // The same 550 does not fit in 500, so gap and side are both multiplied by 500 / 550, and the
    // step from button to button becomes 81.8182.
    MenuLayout l = CalcolaPosizioneBottoni(1, 500, 800, 6, 2);
    const double fit = 500.0 / 550.0;
    EXPECT_NEAR(l.bordoBottoni, 9.0909, 1e-4);
    EXPECT_NEAR(l.side(), 72.7273, 1e-4);
    EXPECT_DOUBLE_EQ(l.scaleButton, fit);
    const Placed p = placeAll(l, 3, 1);
    EXPECT_NEAR(p.left[0].x(), 9.0909, 1e-4);
    EXPECT_NEAR(p.left[1].x(), 90.9091, 1e-4);
    EXPECT_NEAR(p.left[2].x(), 172.7273, 1e-4);
    EXPECT_NEAR(p.right.x(), 418.1818, 1e-4);
    EXPECT_NEAR(p.column[0].y(), 90.9091, 1e-4);
    EXPECT_NEAR(p.column[0].x(), 418.1818, 1e-4);
}

TEST(MenuOggettoLayoutTest, AShortScreenFitsTheColumnAndTheColumnStartsAtTheTopWithoutARow)
{
    // 7 column buttons: 10 + 7 * 90 = 640 > 320.
    MenuLayout l = CalcolaPosizioneBottoni(1, 560, 320, 0, 7);
    // 320 / 640 = 0.5, so the gap is 5 and the side 40.
    EXPECT_DOUBLE_EQ(l.scaleButton, 0.5);
    EXPECT_EQ(PosizionaBottone(l, MenuRiga::Column, MenuAllineamento::FromStart), QPointF(560 - 5 - 40, 5));
    EXPECT_EQ(PosizionaBottone(l, MenuRiga::Column, MenuAllineamento::FromEnd), QPointF(515, 320 - 5 - 40));
}

TEST(MenuOggettoLayoutTest, TheIconScaleSetsGapsAndSidesWhenEverythingFits)
{
    MenuLayout l = CalcolaPosizioneBottoni(1.5, 2000, 2000, 3, 1);
    EXPECT_DOUBLE_EQ(l.bordoBottoni, 15);
    EXPECT_DOUBLE_EQ(l.side(), 120);
    // With a row present the column begins below it, at 150.
    EXPECT_DOUBLE_EQ(l.columnFromTop, 15 + 120 + 15);
}
