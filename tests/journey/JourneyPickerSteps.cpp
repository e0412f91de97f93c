// The background and object pickers and the share menu in the journey: a
// built-in picture as the background, framed by holding an arrow (it stops
// when the finger slides off), two objects added, the picture saved to the
// photo library (message 58, then the review prompt, answered Ok), and the
// e-mail's "mailto:" link.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

#include <QDir>
#include <QFile>

namespace journey {

namespace {

// The background-position menu (660 x 176): its blue arrow buttons.
struct PositionMenu {
    explicit PositionMenu(QSizeF screen) : places(screen, 660, 176) {}
    QPointF moveDown() const { return places.at(222, 120); }
    QPointF zoomIn() const { return places.at(490, 120); }
    QPointF ok() const { return places.at(602, 120); }
    // The left arrow's blue tile, below its white arrow.
    bool shown(const App& app) const { return near(app.pixel(places.at(40, 148)), kBlueTile, 45); }
    BottomMenuPlaces places;
};

// The share menu (640 x 300): save, e-mail, and the two posts.
struct ShareMenu {
    explicit ShareMenu(QSizeF screen) : places(screen, 640, 300) {}
    QPointF save() const { return places.at(92.75, 160); }
    QPointF email() const { return places.at(244.25, 160); }
    // The panel's cream between the e-mail and Facebook buttons.
    bool shown(const App& app) const { return near(app.pixel(places.at(320, 200)), kCream, 12); }
    BottomMenuPlaces places;
};

QString readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

}  // namespace

::testing::AssertionResult aBackgroundFromThePicker(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const PositionMenu menu(screen);
    // The list puts plain colours and the "1..." pictures, which do not move,
    // among the others: the first picture that opens the position menu.
    for (int cell = 2; cell < 10; ++cell) {
        useMainMenu(app, MainMenuPlaces::ChangeBackground);
        if (auto r = app.waitFor(QStringLiteral("the background picker opens"), [&] { return titleBandShows(app); }); !r)
            return r;
        app.pause(1500);
        app.doubleClick(GridPlaces::backgrounds(screen, trip.iconScale).cell(cell).center());
        if (app.waitFor(QStringLiteral("the background-position menu opens"), [&] { return menu.shown(app); }, 3000))
            return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no background opened the position menu";
}

::testing::AssertionResult frameItByHoldingAnArrow(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const PositionMenu menu(screen);
    const QRectF scene(0, screen.height() * 0.05, screen.width(), screen.height() * 0.45);
    // A built-in picture covers the screen exactly: zoomed in first, it has
    // room to move. Pictures are compared closely: a sky is a soft gradient.
    QImage before = app.grab(scene);
    app.press(menu.zoomIn());
    app.pause(600);
    app.release();
    if (differingShare(app.grab(scene), before, 6) < 0.05)
        return ::testing::AssertionFailure() << "the held zoom did not zoom the background; "
                                             << app.saveEvidence(QStringLiteral("frame-zoom")).toStdString();
    before = app.grab(scene);
    app.press(menu.moveDown());
    app.pause(500);
    // The finger slides off the button: the background stops at once.
    app.moveTo(menu.moveDown() + QPointF(0, -200));
    app.pause(300);
    const QImage stopped = app.grab(scene);
    app.pause(500);
    const QImage later = app.grab(scene);
    app.release();
    if (differingShare(stopped, before, 6) < 0.05)
        return ::testing::AssertionFailure() << "the held arrow did not move the background; "
                                             << app.saveEvidence(QStringLiteral("frame-hold")).toStdString();
    if (differingShare(later, stopped, 6) > 0.002)
        return ::testing::AssertionFailure() << "the background went on moving after the finger slid off; "
                                             << app.saveEvidence(QStringLiteral("frame-stop")).toStdString();
    app.click(menu.ok());
    return app.waitFor(QStringLiteral("Ok closes the position menu"), [&] { return !menu.shown(app) && editorShowsParkedTab(app); });
}

::testing::AssertionResult addTwoObjects(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QRectF middle(screen.width() * 0.3, screen.height() * 0.3, screen.width() * 0.4, screen.height() * 0.4);
    for (int cell = 0; cell < 2; ++cell) {
        const QImage before = app.grab(middle);
        useMainMenu(app, MainMenuPlaces::AddObject);
        if (auto r = app.waitFor(QStringLiteral("the object picker opens"), [&] { return titleBandShows(app); }); !r) return r;
        app.pause(1500);
        app.click(GridPlaces::objects(screen, trip.iconScale).cell(cell).center());  // a tap chooses
        if (auto r = app.waitFor(QStringLiteral("object %1 stands in the scene").arg(cell + 1),
                                 [&] { return !titleBandShows(app) && differingShare(app.grab(middle), before) > 0.01; });
            !r)
            return r;
        app.click(QPointF(screen.width() * 0.1, screen.height() * 0.15));  // nothing selected
        app.pause(300);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult savePictureAndAcceptTheReview(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const ShareMenu share(screen);
    const MessageBoxPlaces box(screen, trip.iconScale);
    useMainMenu(app, MainMenuPlaces::Share);
    if (auto r = app.waitFor(QStringLiteral("the share menu opens"), [&] { return share.shown(app); }); !r) return r;
    app.click(share.save());
    const QDir library(app.picturesDir() + QStringLiteral("/Vorlani"));
    if (auto r = app.waitFor(QStringLiteral("a JPEG in the photo library"),
                             [&] { return !library.entryList({QStringLiteral("*.jpg")}, QDir::Files).isEmpty(); });
        !r)
        return r;
    if (auto r = app.waitFor(QStringLiteral("\"Immagine salvata.\" (message 58)"), [&] { return messageBoxShows(app, trip); }); !r)
        return r;
    app.click(box.button(0, 1));
    app.pause(400);
    if (auto r = app.waitFor(QStringLiteral("the review prompt"), [&] { return messageBoxShows(app, trip); }); !r) return r;
    app.click(box.button(1, 2));  // "Ok": never again
    if (auto r = app.waitFor(QStringLiteral("the review answer is kept"),
                             [&] {
                                 return readFile(app.storageDir() + QStringLiteral("/stores/vlSetup.json"))
                                     .contains(QStringLiteral("DisattivaProponiRecensione"));
                             });
        !r)
        return r;
    // A computer has no store page: the main menu opens instead.
    return app.waitFor(QStringLiteral("the main menu after the prompt"), [&] { return !messageBoxShows(app, trip) && mainMenuRaised(app); });
}

::testing::AssertionResult sendByEmail(Trip& trip)
{
    App& app = trip.app;
    const ShareMenu share(app.screenUnits());
    useMainMenu(app, MainMenuPlaces::Share);
    if (auto r = app.waitFor(QStringLiteral("the share menu opens again"), [&] { return share.shown(app); }); !r) return r;
    app.click(share.email());
    return app.waitFor(QStringLiteral("a mailto: link reaches the URL opener"), [&] {
        return readFile(app.urlLog()).contains(QStringLiteral("mailto:?subject=")) && !share.shown(app);
    });
}

::testing::AssertionResult theReviewPromptStaysAway(Trip& trip)
{
    // The answer of the first run holds: after a saved picture, no prompt.
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const ShareMenu share(screen);
    useMainMenu(app, MainMenuPlaces::Share);
    if (auto r = app.waitFor(QStringLiteral("the share menu opens"), [&] { return share.shown(app); }); !r) return r;
    app.click(share.save());
    if (auto r = app.waitFor(QStringLiteral("\"Immagine salvata.\" again"), [&] { return messageBoxShows(app, trip); }); !r)
        return r;
    app.click(MessageBoxPlaces(screen, trip.iconScale).button(0, 1));
    app.pause(400);
    if (auto r = app.waitFor(QStringLiteral("the main menu, and no review prompt"),
                             [&] { return !messageBoxShows(app, trip) && mainMenuRaised(app); });
        !r)
        return r;
    app.pause(1000);
    if (messageBoxShows(app, trip))
        return ::testing::AssertionFailure() << "the review prompt came again; " << app.saveEvidence(QStringLiteral("review")).toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace journey
