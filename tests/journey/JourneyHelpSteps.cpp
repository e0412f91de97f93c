// The help's part of the journey: a new landscape scene from the gallery,
// the help opened from the main menu there (it turns the window to
// portrait), two swipes forward, home, and close, which turns the window
// back to landscape.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

namespace journey {

namespace {

// A sideways swipe across most of the page, from right to left.
void swipeForward(App& app)
{
    const QSizeF screen = app.screenUnits();
    app.drag(QPointF(screen.width() * 0.85, screen.height() * 0.45),
             QPointF(screen.width() * 0.15, screen.height() * 0.45));
}

}  // namespace

bool galleryShows(const App& app, const Trip& trip)
{
    // The title band's yellow at the top, the new-scene buttons' blue in the bar.
    const QSizeF screen = app.screenUnits();
    const QRectF bar = buttonBar(screen, trip.iconScale);
    return near(app.pixel(QPointF(screen.width() * 0.3, 20)), kBandYellow, 30) &&
           app.findColour(QRectF(bar.x() + bar.width() * 0.5, bar.y(), bar.width() * 0.5, bar.height()), kBlueTile, 30,
                          200)
               .has_value();
}

QImage galleryPicture(const App& app, const Trip& trip)
{
    // The grid area between the title band and the bar of buttons.
    const QImage window = app.grab();
    const double k = trip.iconScale;
    const QSizeF screen = app.screenUnits();
    const QRect grid(app.toPixel(QPointF(0, 110 * k)), app.toPixel(QPointF(screen.width(), screen.height() - 118 * k)));
    return window.copy(grid.adjusted(0, 4, 0, -4));
}

bool helpShowsPage(const App& app, const Trip& trip, int page)
{
    if (app.landscape()) return false;
    const HelpPlaces help(app.screenUnits(), trip.iconScale);
    // The current page's dot is the large white one; the page before and after show small ones.
    // The point lies two device pixels inside the large dot's edge, which a
    // window scaled below one to one softens a little: white within 30.
    const auto whiteAt = [&](int p) { return near(app.pixel(help.bigDotEdge(p)), qRgb(255, 255, 255), 30); };
    const bool large = whiteAt(page);
    const bool othersSmall = (page == 0 || !whiteAt(page - 1)) && (page == 29 || !whiteAt(page + 1));
    return large && othersSmall;
}

::testing::AssertionResult newLandscapeSceneFromTheGallery(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QRectF bar = buttonBar(screen, trip.iconScale);
    // The bar's last button: a new landscape scene.
    const auto button = app.findColour(QRectF(bar.x() + bar.width() * 0.75, bar.y(), bar.width() * 0.25, bar.height()),
                                       kBlueTile, 30, 100);
    if (!button)
        return ::testing::AssertionFailure()
               << "no new-landscape button; " << app.saveEvidence(QStringLiteral("gallery-bar")).toStdString();
    app.click(*button);
    if (auto r = app.waitFor(QStringLiteral("a new landscape scene with the main menu"),
                             [&] { return app.refreshGeometry() && app.landscape() && mainMenuRaised(app); });
        !r)
        return r;
    // The empty scene's white fills the turned window.
    const QSizeF turned = app.screenUnits();
    if (app.pixel({turned.width() * 0.9, turned.height() * 0.4}) != 0xFFFFFFFF ||
        app.pixel({turned.width() * 0.1, turned.height() * 0.4}) != 0xFFFFFFFF)
        return ::testing::AssertionFailure() << "the new scene does not fill the landscape window; "
                                             << app.saveEvidence(QStringLiteral("landscape")).toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult readTheHelpInLandscape(Trip& trip)
{
    App& app = trip.app;
    const MainMenuPlaces menu(app.screenUnits());
    app.click(menu.buttonMiddle(MainMenuPlaces::Info));
    if (auto r = app.waitFor(QStringLiteral("the help opens in portrait on its first page"),
                             [&] { return app.refreshGeometry() && helpShowsPage(app, trip, 0); });
        !r)
        return r;
    for (int page = 1; page <= 2; ++page) {
        swipeForward(app);
        if (auto r = app.waitFor(QStringLiteral("a swipe turns to page %1").arg(page + 1),
                                 [&] { return helpShowsPage(app, trip, page); });
            !r)
            return r;
        app.pause(500);  // the slide ends
    }
    const HelpPlaces help(app.screenUnits(), trip.iconScale);
    app.click(help.homeButton);
    if (auto r = app.waitFor(QStringLiteral("home goes back to the first page"),
                             [&] { return helpShowsPage(app, trip, 0); });
        !r)
        return r;
    app.pause(500);
    app.click(help.closeButton);
    return app.waitFor(QStringLiteral("the help closes and the screen turns back to landscape"),
                       [&] { return app.refreshGeometry() && app.landscape() && mainMenuRaised(app); });
}

}  // namespace journey
