// The journey's end and a second start: the window is closed as a window
// manager closes it, the app starts again on the same storage, and finds
// its gallery as it was left (and opens the last scene from it); the help
// opens on its first page again.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

namespace journey {

::testing::AssertionResult theRunLoggedNoErrors(Trip& trip)
{
    QStringList bad;
    for (const QString& line : trip.app.runLog().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("type: Error")) || line.contains(QStringLiteral("type: Exception"))) bad << line;
    if (bad.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the app logged:\n" << bad.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult quitAndStartAgain(Trip& trip)
{
    App& app = trip.app;
    if (auto r = app.quit(); !r) return r;
    if (auto r = app.start(); !r) return r;
    return passTheSplash(trip);
}

::testing::AssertionResult theGalleryIsAsLeft(Trip& trip)
{
    App& app = trip.app;
    const MainMenuPlaces menu(app.screenUnits());
    app.click(menu.tab(false));
    app.pause(300);
    app.click(menu.buttonMiddle(MainMenuPlaces::Gallery));
    if (auto r = app.waitFor(QStringLiteral("the gallery opens on the second start"), [&] { return galleryShows(app, trip); });
        !r)
        return r;
    // The same scenes, in the same order, with the same thumbnails.
    double share = 1;
    auto r = app.waitFor(
        QStringLiteral("the gallery shows what the first run left"),
        [&] {
            share = differingShare(galleryPicture(app, trip), trip.galleryAsLeft);
            return share < 0.01;
        },
        10000);
    if (!r) {
        trip.galleryAsLeft.save(app.saveEvidence(QStringLiteral("gallery-second-start")).replace(QStringLiteral(".png"),
                                                                                                  QStringLiteral("-first.png")));
        return r << " (" << share * 100 << " % of the grid differs)";
    }
    // The last scene saved opens again from its cell, the first.
    app.doubleClick(GridPlaces::gallery(app.screenUnits(), trip.iconScale).cell(0).center());
    return app.waitFor(QStringLiteral("the scene opens in the editor"), [&] { return editorShowsParkedTab(app); });
}

::testing::AssertionResult theHelpOpensOnItsFirstPageAgain(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const double k = trip.iconScale;
    const MainMenuPlaces menu(screen);
    if (auto r = app.waitFor(QStringLiteral("the editor with its main menu"),
                             [&] {
                                 return app.findColour(menu.face(MainMenuPlaces::AddText), kPurpleTile, 30, 100).has_value();
                             });
        !r)
        return r;
    if (!app.findColour(menu.face(MainMenuPlaces::AddText), kPurpleTile, 30, 100)) app.click(menu.tab(false));
    app.pause(300);
    app.click(menu.buttonMiddle(MainMenuPlaces::Info));
    if (auto r = app.waitFor(QStringLiteral("a new run's help opens on its first page"),
                             [&] { return helpShowsPage(app, trip, 0); });
        !r)
        return r;
    const HelpPlaces help(screen, k);
    app.pause(400);
    app.click(help.closeButton);
    return app.waitFor(QStringLiteral("the help closes"), [&] {
        return app.findColour(menu.face(MainMenuPlaces::AddText), kPurpleTile, 30, 100).has_value();
    });
}

}  // namespace journey
