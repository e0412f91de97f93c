#pragma once
// Steps and places of the editor screen that every journey goes through:
// where the main menu's parts lie, and the start up to the parked menu.
#include "Journey.h"

#include <QRectF>
#include <QSizeF>
#include <algorithm>

namespace journey {

constexpr QRgb kOrangeTab = 0xF5923E, kPurpleTile = 0x9B6BD3, kNavyTile = 0x3F5FA8, kGreenOk = 0x6CC04A;
constexpr QRgb kTitleBlue = 0x4A90D9, kInk = 0x2B2118;

// Where the main menu's parts lie, in units, from its design (544 x 113,
// scaled to the shorter screen side less 20, centred, 10 units above the
// bottom edge when raised; the tab above the design rectangle).
struct MainMenuPlaces {
    explicit MainMenuPlaces(QSizeF screen)
        : s((std::min(screen.width(), screen.height()) - 20) / 544), x0((screen.width() - 544 * s) / 2),
          raisedTop(screen.height() - 113 * s - 10), parkedTop(screen.height())
    {
    }
    // Item k's face (0 = add object, 1 = add puppet ... 5 = gallery, 6 = share) when raised: a 48-unit tile.
    QRectF face(int k) const
    {
        return {x0 + (k * 544.0 / 7 + (544.0 / 7 - 48) / 2) * s, raisedTop + 6 * s, 48 * s, 48 * s};
    }
    QPointF buttonMiddle(int k) const { return face(k).center(); }
    // The tab's middle (its arrow), and a point of its orange left of the arrow.
    QPointF tab(bool raised) const { return {x0 + 272 * s, (raised ? raisedTop : parkedTop) - 23 * s}; }
    QPointF tabColour() const { return {x0 + 220 * s, parkedTop - 23 * s}; }
    double s, x0, raisedTop, parkedTop;
};

// The raised menu shows item k's face in its tile colour.
bool faceShows(const App& app, const MainMenuPlaces& menu, int k, QRgb colour);

// From the start: the splash shows, a tap ends it, it fades and the main
// menu is parked at the bottom edge.
::testing::AssertionResult passTheSplash(App& app, const MainMenuPlaces& menu);

// The main menu's tab raises the menu and item k is pressed.
::testing::AssertionResult chooseFromMainMenu(App& app, const MainMenuPlaces& menu, int k, QRgb faceColour);

// Ok, the green face at the right of the item menu's top row, ends the
// item's edit; the main menu's tab shows again.
::testing::AssertionResult pressItemMenuOk(App& app, const MainMenuPlaces& menu);

}  // namespace journey
