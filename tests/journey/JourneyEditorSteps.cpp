// The editor screen's part of the journey: the splash shows (its version on
// its card) and fades, the main menu's tab opens the menu (its captions in
// even lines clear of the dividers), a speech balloon is added, its text
// typed and confirmed.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

namespace journey {

namespace {

bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 190; }

// The raised menu shows item k's face in its tile colour.
bool faceShows(const App& app, const MainMenuPlaces& menu, int k, QRgb colour)
{
    return app.findColour(menu.face(k), colour, 30, 100).has_value();
}

// The lines of ink of item k's caption in the raised menu, between its
// cell's dividers (the outer 5 design units of the cell, which hold the
// dotted dividers and the panel's outline, are left out): for each line its
// left and right ends in device pixels from the cell's left edge; `cell`
// gets the cell's width in pixels.
std::vector<std::pair<int, int>> captionLines(const App& app, const MainMenuPlaces& menu, int k, int& cell)
{
    const double w = 544.0 / 7 * menu.s, edge = 5 * menu.s;
    const QRectF units(menu.x0 + k * w, menu.raisedTop + 56 * menu.s, w, 38 * menu.s);
    cell = app.toPixel(units.topRight()).x() - app.toPixel(units.topLeft()).x();
    const int skip = app.toPixel(units.topLeft() + QPointF(edge, 0)).x() - app.toPixel(units.topLeft()).x();
    const QImage picture = app.grab(units);
    std::vector<std::pair<int, int>> lines;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
        int left = picture.width(), right = -1;
        for (int x = skip; x < picture.width() - skip; ++x)
            if (near(picture.pixel(x, y), kInk, 60)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (right < 0) {
            inLine = false;
            continue;
        }
        if (!inLine) lines.push_back({left, right});
        inLine = true;
        lines.back() = {std::min(lines.back().first, left), std::max(lines.back().second, right)};
    }
    return lines;
}

}  // namespace

::testing::AssertionResult mainMenuCaptionsFit(const App& app)
{
    const MainMenuPlaces menu(app.screenUnits());
    // Six design units of cream at least between the letters and the cell's
    // edges (a bare caption field would let them reach two).
    const int air = std::max(2, app.toPixel(QPointF(6 * menu.s, 0)).x() - app.toPixel(QPointF(0, 0)).x());
    // Share is dimmed on an empty scene: its letters are no longer ink.
    for (int k = MainMenuPlaces::AddObject; k < MainMenuPlaces::Share; ++k) {
        int cell = 0;
        const auto lines = captionLines(app, menu, k, cell);
        if (lines.empty()) return ::testing::AssertionFailure() << "no caption under item " << k;
        int shortest = cell, longest = 0;
        for (const auto& [left, right] : lines) {
            if (left < air || right > cell - 1 - air)
                return ::testing::AssertionFailure()
                       << "item " << k << "'s caption touches its cell (" << left << ".." << right << " of " << cell
                       << "); " << app.saveEvidence(QStringLiteral("menu-captions")).toStdString();
            shortest = std::min(shortest, right - left);
            longest = std::max(longest, right - left);
        }
        if (lines.size() > 1 && shortest < longest / 2)
            return ::testing::AssertionFailure()
                   << "item " << k << "'s caption lines are uneven (" << shortest << " and " << longest << " pixels); "
                   << app.saveEvidence(QStringLiteral("menu-captions")).toStdString();
    }
    // "How to use it" wants two lines.
    int cell = 0;
    if (captionLines(app, menu, MainMenuPlaces::Info, cell).size() != 2)
        return ::testing::AssertionFailure() << "the help item's caption is not in two lines; "
                                             << app.saveEvidence(QStringLiteral("menu-captions")).toStdString();
    return ::testing::AssertionSuccess();
}

bool editorShowsParkedTab(const App& app)
{
    const MainMenuPlaces menu(app.screenUnits());
    return near(app.pixel(menu.tabColour()), kOrangeTab) && !faceShows(app, menu, MainMenuPlaces::AddText, kPurpleTile);
}

::testing::AssertionResult passTheSplash(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const MainMenuPlaces menu(screen);
    const QPointF corner(30, 30), middle(screen.width() / 2, screen.height() / 3);
    if (auto r = app.waitFor(QStringLiteral("the splash shows"), [&] { return bluish(app.pixel(corner)); }); !r)
        return r;
    // The version stands on its cream card in the bottom right-hand corner.
    const QRectF versionCorner(screen.width() * 0.6, screen.height() * 0.8, screen.width() * 0.4,
                               screen.height() * 0.2);
    const auto card = app.findColour(versionCorner, kCream, 6, 300);
    if (!card || !app.findColour(QRectF(*card - QPointF(40, 12), QSizeF(80, 24)), kInk, 40, 10))
        return ::testing::AssertionFailure()
               << "no version card on the splash; " << app.saveEvidence(QStringLiteral("splash-version")).toStdString();
    app.click(middle);  // a tap ends the splash
    if (auto r = app.waitFor(
            QStringLiteral("the splash fades"), [&] { return app.pixel(corner) == 0xFFFFFFFF; }, 4000);
        !r)
        return r;
    // Its last, invisible frames still cover the screen and take presses.
    app.pause(300);
    // The main menu opened under the splash; the tap closed it unless it came
    // before the menu rose. A tap on the empty scene closes it too.
    if (faceShows(app, menu, MainMenuPlaces::AddText, kPurpleTile)) app.click(middle);
    return app.waitFor(QStringLiteral("the main menu is parked"), [&] { return editorShowsParkedTab(app); });
}

::testing::AssertionResult addASpeechBalloonWithText(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const MainMenuPlaces menu(screen);
    app.click(menu.tab(false));
    if (auto r = app.waitFor(QStringLiteral("the main menu rises"),
                             [&] { return faceShows(app, menu, MainMenuPlaces::AddText, kPurpleTile); });
        !r)
        return r;
    if (auto r = mainMenuCaptionsFit(app); !r) return r;
    app.click(menu.buttonMiddle(MainMenuPlaces::AddText));
    const QRectF whole(QPointF(0, 0), screen);
    if (auto r = app.waitFor(QStringLiteral("the balloon's text window opens"),
                             [&] {
                                 return app.findColour(whole, kTitleBlue, 20, 400).has_value() &&
                                        !faceShows(app, menu, MainMenuPlaces::AddText, kPurpleTile);
                             });
        !r)
        return r;
    app.type(QStringLiteral("ciao mondo"));

    if (auto r = pressItemMenuOk(app, QStringLiteral("the item menu offers Ok")); !r) return r;
    if (auto r = app.waitFor(QStringLiteral("the text edit ends"),
                             [&] { return !app.findColour(whole, kTitleBlue, 20, 400) && editorShowsParkedTab(app); });
        !r)
        return r;
    // The balloon stands in the middle of the scene: a white body drawn in ink.
    const QRectF centre(QPointF(screen.width() / 2 - 200, screen.height() / 2 - 150),
                        QPointF(screen.width() / 2 + 200, screen.height() / 2 + 150));
    if (!app.findColour(centre, kInk, 40, 300))
        return ::testing::AssertionFailure()
               << "no balloon in the middle; " << app.saveEvidence(QStringLiteral("balloon")).toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace journey
