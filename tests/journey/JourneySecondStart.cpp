// The journey's end and a second start: a second copy on the same storage
// is turned away while the first runs; the window is closed as a window
// manager closes it, the newest scene's thumbnail is left as a save cut
// short between the scene file and its thumbnail would leave it, the app
// starts again on the same storage, and finds its gallery as it was left but
// for that thumbnail (and opens the last scene from it); the help opens on
// its first page again.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>

namespace journey {

namespace {

// The gallery's picture with one cell painted over (in the grid picture's pixels).
QImage withoutCell(QImage picture, const App& app, const Trip& trip, int cell)
{
    if (cell < 0) return picture;
    const double k = trip.iconScale;
    const QRectF units = GridPlaces::gallery(app.screenUnits(), k).cell(cell);
    const QPoint origin = app.toPixel(QPointF(0, 110 * k)) + QPoint(0, 4);
    const QRect r(app.toPixel(units.topLeft()) - origin, app.toPixel(units.bottomRight()) - origin);
    QPainter(&picture).fillRect(r.adjusted(-2, -2, 2, 2), Qt::magenta);
    return picture;
}

QImage cellOf(const QImage& picture, const App& app, const Trip& trip, int cell)
{
    const double k = trip.iconScale;
    const QRectF units = GridPlaces::gallery(app.screenUnits(), k).cell(cell);
    const QPoint origin = app.toPixel(QPointF(0, 110 * k)) + QPoint(0, 4);
    return picture.copy(QRect(app.toPixel(units.topLeft()) - origin, app.toPixel(units.bottomRight()) - origin));
}

// While the app is closed: the newest scene's thumbnail replaced by one of
// another version of the gallery (the oldest scene's), as a save killed
// between putting the scene file in place and its thumbnail leaves it.
::testing::AssertionResult leaveAThumbnailOfAnotherVersion(Trip& trip)
{
    const QDir scenes(trip.app.storageDir() + QStringLiteral("/scene"));
    const QFileInfoList files = scenes.entryInfoList({QStringLiteral("*.xml")}, QDir::Files, QDir::Time);
    if (files.size() < 2) return ::testing::AssertionFailure() << "the gallery holds fewer than two scenes";
    const QString newest = scenes.filePath(files.first().completeBaseName() + QStringLiteral("_icon.jpg"));
    // The second newest scene's: the gallery's second cell showed it.
    const QString other = scenes.filePath(files.at(1).completeBaseName() + QStringLiteral("_icon.jpg"));
    if (!QFile::remove(newest) || !QFile::copy(other, newest))
        return ::testing::AssertionFailure() << "cannot replace " << newest.toStdString();
    trip.cutShortCell = 0;
    trip.cutShortThumbnail = newest;
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult aSecondCopyIsTurnedAway(Trip& trip)
{
    App& app = trip.app;
    const QImage before = app.grab();
    QProcess second;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    second.setProcessEnvironment(env);
    second.setProcessChannelMode(QProcess::MergedChannels);
    second.start(QStringLiteral(VORLANI_APP_BINARY),
                 {QStringLiteral("--storage-dir"), app.storageDir(), QStringLiteral("--documents-dir"),
                  app.documentsDir(), QStringLiteral("--pictures-dir"), app.picturesDir()});
    if (!second.waitForFinished(15000)) {
        second.kill();
        second.waitForFinished(5000);
        return ::testing::AssertionFailure() << "a second copy on the same storage kept running";
    }
    const QString said = QString::fromUtf8(second.readAll());
    if (second.exitStatus() != QProcess::NormalExit || second.exitCode() != 3)
        return ::testing::AssertionFailure() << "the second copy ended with " << second.exitCode() << ":\n"
                                             << said.toStdString();
    if (!said.contains(QStringLiteral("already running on the storage folder ") + app.storageDir()))
        return ::testing::AssertionFailure() << "the second copy did not say why it ended:\n" << said.toStdString();
    // The first copy goes on as it was.
    app.pause(300);
    if (const double share = differingShare(app.grab(), before); share > 0.001)
        return ::testing::AssertionFailure() << "the first copy's window changed (" << share * 100 << " %)";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult theRunLoggedNoErrors(Trip& trip)
{
    QStringList bad;
    for (const QString& line : trip.app.runLog().split(QLatin1Char('\n')))
        if (line.contains(QStringLiteral("type: Error")) || line.contains(QStringLiteral("type: Exception")))
            bad << line;
    if (bad.isEmpty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the app logged:\n" << bad.join(QLatin1Char('\n')).toStdString();
}

::testing::AssertionResult quitAndStartAgain(Trip& trip)
{
    App& app = trip.app;
    if (auto r = app.quit(); !r) return r;
    if (auto r = leaveAThumbnailOfAnotherVersion(trip); !r) return r;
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
    if (auto r = app.waitFor(QStringLiteral("the gallery opens on the second start"),
                             [&] { return galleryShows(app, trip); });
        !r)
        return r;
    // The same scenes, in the same order, with the same thumbnails but the
    // one left by a save cut short: that cell shows no picture.
    double share = 1;
    QImage now;
    auto r = app.waitFor(
        QStringLiteral("the gallery shows what the first run left"),
        [&] {
            now = galleryPicture(app, trip);
            share = differingShare(withoutCell(now, app, trip, trip.cutShortCell),
                                   withoutCell(trip.galleryAsLeft, app, trip, trip.cutShortCell));
            return share < 0.01;
        },
        10000);
    if (!r) {
        trip.galleryAsLeft.save(app.saveEvidence(QStringLiteral("gallery-second-start"))
                                    .replace(QStringLiteral(".png"), QStringLiteral("-first.png")));
        return r << " (" << share * 100 << " % of the grid differs)";
    }
    if (trip.cutShortCell >= 0) {
        app.pause(500);  // every thumbnail that exists has arrived by now
        now = galleryPicture(app, trip);
        // The scene saved last may be nearly blank (one object on white), so
        // the cell is held against the picture copied over its thumbnail.
        const QImage cell = cellOf(now, app, trip, trip.cutShortCell);
        const QImage copiedAsShown = cellOf(trip.galleryAsLeft, app, trip, trip.cutShortCell + 1);
        if (differingShare(cell, copiedAsShown) < 0.2)
            return ::testing::AssertionFailure() << "the cell of the scene saved last shows another version's picture";
        if (QFileInfo::exists(trip.cutShortThumbnail))
            return ::testing::AssertionFailure() << "the thumbnail of another version was left in place";
        if (!app.runLog().contains(QStringLiteral("Removed the thumbnail")))
            return ::testing::AssertionFailure() << "the removal of the thumbnail was not logged";
        app.saveEvidence(QStringLiteral("gallery-without-the-cut-short-thumbnail"));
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
    if (auto r = app.waitFor(
            QStringLiteral("the editor with its main menu"),
            [&] { return app.findColour(menu.face(MainMenuPlaces::AddText), kPurpleTile, 30, 100).has_value(); });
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
