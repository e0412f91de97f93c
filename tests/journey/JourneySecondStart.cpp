// The journey's end and a second start: the window is closed as a window
// manager closes it, the app starts again on the same storage, and finds
// its gallery as it was left; the help opens on its first page again.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

namespace journey {

namespace {

// Pixels of two pictures of the same screen that differ clearly.
double differingShare(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.isNull()) return 1;
    qint64 differ = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differ += !near(a.pixel(x, y), b.pixel(x, y), 40);
    return double(differ) / (double(a.width()) * a.height());
}

}  // namespace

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
    return r;
}

::testing::AssertionResult theHelpOpensOnItsFirstPageAgain(Trip& trip)
{
    App& app = trip.app;
    // Out of the gallery with its close button, the sticker at the band's right.
    const QSizeF screen = app.screenUnits();
    const double k = trip.iconScale;
    app.click(QPointF(screen.width() - 14 * k - 42 * k, 55 * k));
    const MainMenuPlaces menu(screen);
    if (auto r = app.waitFor(QStringLiteral("the editor with its main menu"),
                             [&] {
                                 return app.findColour(menu.face(MainMenuPlaces::AddText), kPurpleTile, 30, 100).has_value();
                             });
        !r)
        return r;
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
