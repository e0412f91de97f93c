// The puppet picker and the gallery in the journey: a puppet added by a
// double click and a hand of it posed; the gallery saves the scene (its
// cell first) and opens it again; a change, the save question answered
// "Duplica" (two cells), one of them deleted. Each opening slides in with
// its cells in view already framed, the kept ones with their thumbnails.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace journey {

namespace {

QStringList sceneFiles(const App& app)
{
    return QDir(app.storageDir() + QStringLiteral("/scene")).entryList({QStringLiteral("*.xml")}, QDir::Files);
}

bool pickerShows(const App& app, QRgb barColour)
{
    const QSizeF screen = app.screenUnits();
    const double k =
        iconScaleOf(QSizeF(std::min(screen.width(), screen.height()), std::max(screen.width(), screen.height())));
    return near(app.pixel(QPointF(screen.width() * 0.3, 20)), kBandYellow, 30) &&
           app.findColour(buttonBar(screen, k), barColour, 30, 200).has_value();
}

// A cell of the gallery holds a card: its ink outline shows in its box.
bool galleryCellShown(const App& app, const Trip& trip, int index)
{
    const QRectF cell = GridPlaces::gallery(app.screenUnits(), trip.iconScale).cell(index);
    return app.findColour(cell.adjusted(cell.width() * 0.3, 0, -cell.width() * 0.3, 0), kInk, 30, 40).has_value();
}

::testing::AssertionResult galleryHoldsCells(App& app, const Trip& trip, int count, const QString& step)
{
    return app.waitFor(step,
                       [&] { return galleryCellShown(app, trip, count - 1) && !galleryCellShown(app, trip, count); });
}

// The pixels of `colour` in `box` of a picture.
int pixelsOf(const QImage& picture, QRect box, QRgb colour)
{
    box &= picture.rect();
    int n = 0;
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) n += near(picture.pixel(x, y), colour, 30);
    return n;
}

// The gallery's push slid in the picture the app wrote when the push began
// (what every frame of the slide shows as it rises): it must hold the cells
// in view, each framed at its place at rest, and nothing past them. The
// cells from `keptFrom` on were kept from the opening before: they show as
// at rest already, thumbnail and all. Called with the gallery at rest.
::testing::AssertionResult theSlideShowedTheCells(App& app, const Trip& trip, int count, int keptFrom)
{
    const QImage slid = app.lastTransitionPicture();
    const QImage rest = app.grab();
    const auto failure = [&](const std::string& what) {
        slid.save(QStringLiteral(VORLANI_TEST_OUTPUT_DIR "/journey-gallery-slide.png"));
        return ::testing::AssertionFailure() << what << " (the slide's picture: journey-gallery-slide.png); "
                                             << app.saveEvidence(QStringLiteral("gallery-slide")).toStdString();
    };
    if (slid.size() != rest.size()) return failure("no picture of the gallery's push");
    const QSizeF screen = app.screenUnits();
    if (!near(slid.pixel(app.toPixel(QPointF(screen.width() * 0.3, 20))), kBandYellow, 30))
        return failure("the last transition did not bring the gallery in");
    const GridPlaces grid = GridPlaces::gallery(screen, trip.iconScale);
    const auto box = [&](int i) {
        // The card's outline crosses the middle of the cell's top and bottom edges.
        const QRectF cell = grid.cell(i);
        return QRect(app.toPixel(cell.topLeft()), app.toPixel(cell.bottomRight()));
    };
    const auto outline = [&](int i) {
        const QRect b = box(i);
        return pixelsOf(slid, b.adjusted(b.width() * 0.3, 0, -b.width() * 0.3, 0), kInk);
    };
    for (int i = 0; i < count; ++i) {
        if (outline(i) < 40) return failure("cell " + std::to_string(i) + " has no frame in the slide");
        // Compared a little blurred: the window may show the screen scaled.
        const QRect b = box(i);
        const auto coarse = [&](const QImage& p) {
            return p.copy(b).scaled(b.size() / 4, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        };
        if (i >= keptFrom && differingShare(coarse(slid), coarse(rest)) > 0.05)
            return failure("kept cell " + std::to_string(i) + " did not slide in as it shows at rest");
    }
    if (outline(count) >= 40) return failure("the slide holds a cell too many");
    return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult addAPuppetByDoubleClick(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QRectF middle(screen.width() * 0.3, screen.height() * 0.3, screen.width() * 0.4, screen.height() * 0.4);
    const QImage before = app.grab(middle);
    useMainMenu(app, MainMenuPlaces::AddPuppet);
    if (auto r = app.waitFor(QStringLiteral("the puppet picker opens"), [&] { return pickerShows(app, kOrangeTab); });
        !r)
        return r;
    app.pause(1500);  // the thumbnails come
    app.doubleClick(GridPlaces::puppets(screen, trip.iconScale).cell(0).center());
    return app.waitFor(QStringLiteral("the puppet stands in the scene"),
                       [&] { return editorShowsParkedTab(app) && differingShare(app.grab(middle), before) > 0.03; });
}

::testing::AssertionResult poseAHand(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    // The puppet stands in the middle, its chest a little above it. Its
    // hands' handles are what appears at its sides in pose mode.
    const QRectF hands(screen.width() * 0.1, screen.height() * 0.5, screen.width() * 0.3, screen.height() * 0.18);
    const QImage plain = app.grab(hands);
    app.doubleClick(QPointF(screen.width() / 2, screen.height() * 0.45));
    std::vector<QPointF> handles;
    if (auto r = app.waitFor(QStringLiteral("pose mode shows the handles"),
                             [&] {
                                 handles = app.changedPatches(hands, plain, 40, 60);
                                 return !handles.empty();
                             });
        !r)
        return r;
    // The hand on the screen's left, dragged up.
    const QPointF hand = handles.front();
    const QRectF around(hand.x() - 80, hand.y() - 250, 160, 330);
    const QImage before = app.grab(around);
    app.drag(hand, hand + QPointF(-40, -200), 20);
    if (differingShare(app.grab(around), before) < 0.05)
        return ::testing::AssertionFailure()
               << "the hand did not follow; " << app.saveEvidence(QStringLiteral("pose")).toStdString();
    // Ok ends pose mode.
    const QRectF topRight(QPointF(screen.width() * 0.7, 0), QPointF(screen.width(), screen.height() * 0.15));
    const auto ok = app.findColour(topRight, kGreenOk, 25, 200);
    if (!ok)
        return ::testing::AssertionFailure()
               << "no Ok in pose mode; " << app.saveEvidence(QStringLiteral("pose-ok")).toStdString();
    app.click(*ok);
    return app.waitFor(QStringLiteral("pose mode ends"), [&] { return editorShowsParkedTab(app); });
}

::testing::AssertionResult saveAndOpenTheSceneAgain(Trip& trip)
{
    App& app = trip.app;
    const QStringList before = sceneFiles(app);
    // The scene as the user leaves it (the item menu gone with the selection).
    const QSizeF screen = app.screenUnits();
    app.click(QPointF(screen.width() * 0.9, screen.height() * 0.6));
    app.pause(300);
    const QImage scene =
        app.grab(QRectF(QPointF(0, screen.height() * 0.2), QPointF(screen.width(), screen.height() * 0.8)));
    useMainMenu(app, MainMenuPlaces::Gallery);
    if (auto r = app.waitFor(QStringLiteral("the changed scene is saved"),
                             [&] { return sceneFiles(app).size() > before.size(); });
        !r)
        return r;
    // The file holds the puppet with its pose and the balloon's text in
    // capitals; its thumbnail lies beside it.
    for (const QString& name : sceneFiles(app)) {
        if (before.contains(name)) continue;
        const QString path = app.storageDir() + QStringLiteral("/scene/") + name;
        QFile f(path);
        const QString saved = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        if (!saved.contains(QStringLiteral("CIAO MONDO")) || saved.contains(QStringLiteral("ciao mondo")))
            return ::testing::AssertionFailure() << "the saved text is not in capitals: " << saved.toStdString();
        if (!saved.contains(QStringLiteral("className=\"puppet_")) || !saved.contains(QStringLiteral("puppetstate")))
            return ::testing::AssertionFailure() << "the saved scene lacks its posed puppet: " << saved.toStdString();
        if (!QFileInfo::exists(QString(path).replace(QStringLiteral(".xml"), QStringLiteral("_icon.jpg"))))
            return ::testing::AssertionFailure() << "no thumbnail beside " << name.toStdString();
        trip.firstSave = name;
    }
    if (auto r = app.waitFor(QStringLiteral("the gallery opens"), [&] { return galleryShows(app, trip); }); !r)
        return r;
    app.pause(1500);
    // Its first opening: the eight samples and the save, framed, slid in.
    if (auto r = theSlideShowedTheCells(app, trip, 9, 9); !r) return r;
    // Its cell is the first: a double click on it opens the same scene.
    app.doubleClick(GridPlaces::gallery(screen, trip.iconScale).cell(0).center());
    return app.waitFor(QStringLiteral("the first cell opens the scene just saved"), [&] {
        const QImage now =
            app.grab(QRectF(QPointF(0, screen.height() * 0.2), QPointF(screen.width(), screen.height() * 0.8)));
        return editorShowsParkedTab(app) && differingShare(now, scene) < 0.02;
    });
}

::testing::AssertionResult changeItAndDuplicate(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QStringList before = sceneFiles(app);
    // The puppet moved to the right.
    app.drag(QPointF(screen.width() / 2, screen.height() * 0.45), QPointF(screen.width() * 0.7, screen.height() * 0.45),
             20);
    app.click(QPointF(screen.width() * 0.1, screen.height() * 0.6));
    app.pause(300);
    useMainMenu(app, MainMenuPlaces::Gallery);
    if (auto r =
            app.waitFor(QStringLiteral("the save question (message 121)"), [&] { return messageBoxShows(app, trip); });
        !r)
        return r;
    app.click(MessageBoxPlaces(screen, trip.iconScale).button(2, 3));  // "Duplica"
    if (auto r = app.waitFor(QStringLiteral("the duplicate is saved as a new scene"),
                             [&] { return sceneFiles(app).size() == before.size() + 1; });
        !r)
        return r;
    if (!sceneFiles(app).contains(trip.firstSave))
        return ::testing::AssertionFailure() << "the first entry went with the duplicate";
    if (auto r = app.waitFor(QStringLiteral("the gallery opens"), [&] { return galleryShows(app, trip); }); !r)
        return r;
    // The eight samples, the first save and its duplicate.
    if (auto r = galleryHoldsCells(app, trip, 10, QStringLiteral("the gallery shows both cells")); !r) return r;
    // All but the duplicate's cell (the first) kept from the last opening.
    return theSlideShowedTheCells(app, trip, 10, 1);
}

::testing::AssertionResult deleteOneOfThem(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QStringList before = sceneFiles(app);
    // The first save, second now: the duplicate in the editor keeps its entry,
    // so the last save of the run asks again.
    app.click(GridPlaces::gallery(screen, trip.iconScale).cell(1).center());
    app.pause(300);
    const auto bin = app.findColour(buttonBar(screen, trip.iconScale), kRedTile, 30, 200);
    if (!bin)
        return ::testing::AssertionFailure()
               << "no delete button; " << app.saveEvidence(QStringLiteral("gallery-delete")).toStdString();
    app.click(*bin);
    if (auto r = app.waitFor(QStringLiteral("the delete question (message 126)"),
                             [&] { return messageBoxShows(app, trip); });
        !r)
        return r;
    app.click(MessageBoxPlaces(screen, trip.iconScale).button(0, 2));  // "Si"
    if (auto r = app.waitFor(QStringLiteral("the scene's file is deleted"),
                             [&] { return sceneFiles(app).size() + 1 == before.size(); });
        !r)
        return r;
    if (sceneFiles(app).contains(trip.firstSave))
        return ::testing::AssertionFailure() << "another scene than the selected one was deleted";
    if (auto r = galleryHoldsCells(app, trip, 9, QStringLiteral("the gallery shows one cell less")); !r) return r;
    // Back to the editor, which keeps the scene it has and, handed nothing,
    // raises the main menu again: a step that went on while the tab was
    // still parked would find the menu rising under its next click.
    app.click(QPointF(screen.width() - 14 * trip.iconScale - 42 * trip.iconScale, 55 * trip.iconScale));
    return app.waitFor(QStringLiteral("the editor again, its main menu raised"), [&] { return mainMenuRaised(app); });
}

::testing::AssertionResult saveWithTheQuestionAnsweredYes(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    useMainMenu(app, MainMenuPlaces::Gallery);
    if (auto r = app.waitFor(QStringLiteral("the save question again"), [&] { return messageBoxShows(app, trip); }); !r)
        return r;
    app.click(MessageBoxPlaces(screen, trip.iconScale).button(0, 3));  // "Si"
    if (auto r = app.waitFor(QStringLiteral("the gallery opens"), [&] { return galleryShows(app, trip); }); !r)
        return r;
    return keepTheGalleryAsLeft(trip);
}

}  // namespace journey
