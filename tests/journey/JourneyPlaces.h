#pragma once
// Where the journey finds things on the app's screens, in application
// units, from the screens' documented layouts (docs/ui-clips.md,
// docs/architecture.md), and the colours that tell them apart.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

namespace journey {

inline constexpr QRgb kOrangeTab = 0xF5923E, kPurpleTile = 0x9B6BD3, kNavyTile = 0x3F5FA8, kTealTile = 0x36B3A4;
inline constexpr QRgb kGreenOk = 0x6CC04A, kTitleBlue = 0x4A90D9, kInk = 0x2B2118, kBandYellow = 0xFFD23F;
inline constexpr QRgb kHelpGreen = 0x3FC121, kBlueTile = 0x4A90D9;

// The main menu: its 544 x 113 design scaled to the shorter screen side less
// 20, centred, 10 units above the bottom edge when raised; the tab above the
// design rectangle.
struct MainMenuPlaces {
    enum Item { AddObject, AddPuppet, AddText, ChangeBackground, Info, Gallery, Share };

    explicit MainMenuPlaces(QSizeF screen)
        : s((std::min(screen.width(), screen.height()) - 20) / 544), x0((screen.width() - 544 * s) / 2),
          raisedTop(screen.height() - 113 * s - 10), parkedTop(screen.height())
    {
    }
    // Item k's face when raised: a 48-unit tile.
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

// The help screen in portrait: the page dots on the footer's strip
// (views/help/HelpViewLayout.cpp). `iconScale` is Core's ScalaIcone, fixed
// at start-up from the portrait screen.
struct HelpPlaces {
    HelpPlaces(QSizeF screen, double iconScale) : k(iconScale), w(screen.width())
    {
        const double page = std::min(screen.width() / 768, screen.height() / 1024);
        const double free = screen.height() - std::floor(1024 * page);
        const double footer = std::floor(std::max(80 * k, free / 2));
        const double blockTop = screen.height() - footer + std::max(0.0, (footer - 80 * k) / 2);
        stripX = (2 * 14 + 56 + 8) * k;
        stripWidth = w - 2 * stripX;
        dotsY = blockTop + (6 + 12) * k;
        step = std::min(stripWidth / 29, 30 * k);
        homeButton = QPointF(14 * k + 28 * k, blockTop + 40 * k);
        closeButton = QPointF(w - 14 * k - 28 * k, blockTop + 40 * k);
    }
    // A point inside the current page's dot (radius 6 x k) that the others
    // (radius 3 x k) do not reach.
    QPointF bigDotEdge(int page) const
    {
        const double x0 = stripX + (stripWidth - step * 29) / 2;
        return {x0 + page * step + 4.5 * k, dotsY};
    }
    double k, w, stripX, stripWidth, dotsY, step;
    QPointF homeButton, closeButton;
};

// The pickers' and the gallery's bar of buttons along the bottom, 118 x
// ScalaIcone tall.
inline QRectF buttonBar(QSizeF screen, double iconScale)
{
    return {0, screen.height() - 118 * iconScale, screen.width(), 118 * iconScale};
}

// ScalaIcone of a run started on a screen of `units`.
inline double iconScaleOf(QSizeF portraitUnits) { return (portraitUnits.width() + portraitUnits.height()) / 2 / 680; }

}  // namespace journey
