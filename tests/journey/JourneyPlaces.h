#pragma once
// Where the journey finds things on the app's screens, in application
// units, from the screens' documented layouts (docs/ui-clips.md,
// docs/reference/screens.md), and the colours that tell them apart.
#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <algorithm>

namespace journey {

inline constexpr QRgb kOrangeTab = 0xF5923E, kPurpleTile = 0x9B6BD3, kNavyTile = 0x3F5FA8, kTealTile = 0x36B3A4;
inline constexpr QRgb kGreenOk = 0x6CC04A, kTitleBlue = 0x4A90D9, kInk = 0x2B2118, kBandYellow = 0xFFD23F;
inline constexpr QRgb kHelpGreen = 0x3FC121, kBlueTile = 0x4A90D9, kRedTile = 0xE8483B, kHandleYellow = 0xFFD23F;
inline constexpr QRgb kCream = 0xFFF8EA;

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
        pad = 12 * k;  // the end dots stand in the middle of the strip's round caps
        dotsY = blockTop + (6 + 12) * k;
        step = std::min((stripWidth - 2 * pad) / 29, 30 * k);
        homeButton = QPointF(14 * k + 28 * k, blockTop + 40 * k);
        closeButton = QPointF(w - 14 * k - 28 * k, blockTop + 40 * k);
    }
    // A point inside the current page's dot (radius 6 x k) that the others
    // (radius 3 x k) do not reach.
    QPointF bigDotEdge(int page) const
    {
        const double x0 = stripX + pad + (stripWidth - 2 * pad - step * 29) / 2;
        return {x0 + page * step + 4.5 * k, dotsY};
    }
    double k, w, stripX, stripWidth, pad, dotsY, step;
    QPointF homeButton, closeButton;
};

// A thumbnail grid of a picker or the gallery (docs/reference/screens.md, the
// thumbnail grids): under the 110 x k title band, inside a 14 x k margin,
// 12 x k of air above the first row; columns from a target width, cells the
// column width less `less`, `ratio` times as tall, `gap` apart.
struct GridPlaces {
    // A grid whose cells start at `area`'s top-left and fill its width.
    GridPlaces(const QRectF& area, double target, double less, double ratio, double gap)
        : x0(area.left()), y0(area.top()), gap(gap)
    {
        columns = std::max(1, static_cast<int>(std::floor(area.width() / target + 0.5)));
        w = area.width() / columns - less;
        h = w * ratio;
    }
    static QRectF pickerArea(QSizeF screen, double k) { return {14 * k, 110 * k + 12 * k, screen.width() - 28 * k, 0}; }
    static GridPlaces puppets(QSizeF screen, double k) { return {pickerArea(screen, k), 180 * k, 12, 1.2, 10}; }
    static GridPlaces gallery(QSizeF screen, double k) { return {pickerArea(screen, k), 150 * k, 10, 1, 10}; }
    static GridPlaces backgrounds(QSizeF screen, double k) { return {pickerArea(screen, k), 160 * k, 10, 1, 10}; }
    static GridPlaces objects(QSizeF screen, double k) { return {pickerArea(screen, k), 140 * k, 10 * k, 1, 10 * k}; }
    // Cell i, in reading order, unscrolled.
    QRectF cell(int i) const
    {
        const int c = i % columns, r = i / columns;
        return {x0 + std::floor(c * (w + gap)), y0 + std::floor(r * (h + gap)), w, h};
    }
    double x0, y0, gap, w = 0, h = 0;
    int columns = 1;
};

// A bottom menu's panel of `w` x `h` design units: its longer side the
// shorter screen side less 20, centred, 10 above the bottom edge.
struct BottomMenuPlaces {
    BottomMenuPlaces(QSizeF screen, double w, double h)
        : s(std::min((std::min(screen.width(), screen.height()) - 20) / w,
                     (std::min(screen.width(), screen.height()) - 20) / h)),
          x0((screen.width() - w * s) / 2), y0(screen.height() - h * s - 10)
    {
    }
    QPointF at(double x, double y) const { return {x0 + x * s, y0 + y * s}; }
    double s, x0, y0;
};

// The message box over the whole screen: the 600 x 380 panel at k, or less
// to fit 92 % of the screen, centred; its buttons centred in the row at
// (20, 282) 560 x 72, 180 wide, 10 apart.
struct MessageBoxPlaces {
    MessageBoxPlaces(QSizeF screen, double k)
        : s(std::min({k, 0.92 * screen.width() / 600, 0.92 * screen.height() / 380})),
          x0((screen.width() - 600 * s) / 2), y0((screen.height() - 380 * s) / 2)
    {
    }
    QPointF button(int index, int count) const
    {
        const double row = 180 * count + 10 * (count - 1);
        return {x0 + (20 + (560 - row) / 2 + index * 190 + 90) * s, y0 + (282 + 36) * s};
    }
    // A point of the panel's cream, right of its icon and below its text.
    QPointF cream() const { return {x0 + 120 * s, y0 + 262 * s}; }
    double s, x0, y0;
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
