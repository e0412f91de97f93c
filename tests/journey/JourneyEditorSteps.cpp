// The editor screen's part of the journey: the splash shows and fades, the
// main menu's tab opens the menu, a speech balloon is added, its text typed
// and confirmed.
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

}  // namespace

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
    if (auto r = app.waitFor(QStringLiteral("the splash shows"), [&] { return bluish(app.pixel(corner)); }); !r) return r;
    app.click(middle);  // a tap ends the splash
    if (auto r = app.waitFor(QStringLiteral("the splash fades"), [&] { return app.pixel(corner) == 0xFFFFFFFF; }, 4000); !r)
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
        return ::testing::AssertionFailure() << "no balloon in the middle; " << app.saveEvidence(QStringLiteral("balloon")).toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace journey
