// The background and object pickers and the share menu in the journey: a
// built-in picture as the background, framed by holding an arrow (it stops
// when the finger slides off), two objects added, the picture saved to the
// photo library (message 58, then the review prompt, answered Ok), and the
// e-mail's "mailto:" link.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>
#include <algorithm>

namespace journey {

namespace {

// The background-position menu (660 x 176): its blue arrow buttons.
struct PositionMenu {
    explicit PositionMenu(QSizeF screen) : places(screen, 660, 176) {}
    QPointF moveLeft() const { return places.at(58, 120); }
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

constexpr QRgb kSun = 0xFFD23F, kCatOrange = 0xD68038, kDogBrown = 0xD9A066;

// Every background card wholly in the picker's view shows its frame: the
// card's band between its ink edge and its picture well (white, shaded to a
// light grey towards the bottom right: a neutral light colour), in the
// middle of each side, 13 of the card's 200 design units in from its edge,
// with the picture inside it, not over it; and a picture in the middle.
::testing::AssertionResult picturesSitInTheirCards(const App& app, const Trip& trip)
{
    const QSizeF screen = app.screenUnits();
    const GridPlaces grid = GridPlaces::backgrounds(screen, trip.iconScale);
    const double bottom = screen.height() - (118 + 12) * trip.iconScale;
    const QImage window = app.grab();
    const auto at = [&](QPointF units) { return window.pixel(app.toPixel(units)); };
    int cards = 0;
    for (int i = 0; grid.cell(i).bottom() <= bottom; ++i, ++cards) {
        const QRectF c = grid.cell(i);
        const double band = c.width() * 13 / 200;
        const QPointF sides[] = {{c.center().x(), c.top() + band},
                                 {c.center().x(), c.bottom() - band},
                                 {c.left() + band, c.center().y()},
                                 {c.right() - band, c.center().y()}};
        for (const QPointF& p : sides)
            if (const QRgb c = at(p);
                std::min({qRed(c), qGreen(c), qBlue(c)}) < 200 ||
                std::max({qRed(c), qGreen(c), qBlue(c)}) - std::min({qRed(c), qGreen(c), qBlue(c)}) > 6)
                return ::testing::AssertionFailure() << "card " << i << " has no white frame at (" << p.x() << ", "
                                                     << p.y() << "): a picture lies over it";
        if (isWhite(at(c.center())) || near(at(c.center()), 0xF3EFE6, 6))
            return ::testing::AssertionFailure() << "card " << i << " shows no picture";
    }
    if (cards < 4) return ::testing::AssertionFailure() << "only " << cards << " cards in view";
    return ::testing::AssertionSuccess();
}

// The beach's sun in the upper part of the screen.
std::optional<QPointF> sunInTheSky(const App& app)
{
    const QSizeF screen = app.screenUnits();
    return app.findColour(QRectF(QPointF(0, 0), QSizeF(screen.width(), screen.height() * 0.3)), kSun, 20, 400);
}

}  // namespace

::testing::AssertionResult aBackgroundFromThePicker(Trip& trip)
{
    // The beach, with its sun in the sky: the catalogue lists four gradients
    // and two patterns, then the pictures by name: the eighth cell.
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const PositionMenu menu(screen);
    useMainMenu(app, MainMenuPlaces::ChangeBackground);
    if (auto r = app.waitFor(QStringLiteral("the background picker opens"), [&] { return titleBandShows(app); }); !r)
        return r;
    if (auto r = app.waitFor(QStringLiteral("every picture inside its card, in portrait"),
                             [&] { return picturesSitInTheirCards(app, trip); });
        !r)
        return ::testing::AssertionFailure() << r.message() << ": " << picturesSitInTheirCards(app, trip).message();
    app.doubleClick(GridPlaces::backgrounds(screen, trip.iconScale).cell(7).center());
    return app.waitFor(QStringLiteral("the beach shows with the position menu"),
                       [&] { return sunInTheSky(app).has_value() && menu.shown(app); });
}

::testing::AssertionResult theBackgroundPickerInLandscape(Trip& trip)
{
    // Its cells come from the portrait opening, kept with pictures decoded
    // for the portrait's cells: each must be decoded again for its new card.
    App& app = trip.app;
    if (!app.landscape()) return ::testing::AssertionFailure() << "not in landscape";
    useMainMenu(app, MainMenuPlaces::ChangeBackground);
    if (auto r = app.waitFor(QStringLiteral("the background picker opens in landscape"),
                             [&] { return titleBandShows(app); });
        !r)
        return r;
    if (auto r = app.waitFor(QStringLiteral("every picture inside its card, in landscape"),
                             [&] { return picturesSitInTheirCards(app, trip); });
        !r)
        return ::testing::AssertionFailure() << r.message() << ": " << picturesSitInTheirCards(app, trip).message();
    app.key(QStringLiteral("Escape"));
    return app.waitFor(QStringLiteral("the picker closes onto the landscape scene"),
                       [&] { return !titleBandShows(app) && mainMenuRaised(app); });
}

::testing::AssertionResult frameItByHoldingAnArrow(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const PositionMenu menu(screen);
    const auto sun = sunInTheSky(app);
    if (!sun) return ::testing::AssertionFailure() << "no sun in the sky";
    // Held, the left arrow moves the picture left, frame after frame...
    app.press(menu.moveLeft());
    app.pause(400);
    std::optional<QPointF> held;
    if (auto r = app.waitFor(QStringLiteral("the background moves while the arrow is held"),
                             [&] {
                                 held = sunInTheSky(app);
                                 return held && held->x() < sun->x() - 20;
                             });
        !r) {
        app.release();
        return r;
    }
    // ... and stops the moment the pointer slides off the button.
    app.moveTo(QPointF(screen.width() / 2, screen.height() * 0.45));
    app.pause(200);  // the move reaches the app, which may still be in the frame it started
    const auto slid = sunInTheSky(app);
    app.pause(600);
    const auto after = sunInTheSky(app);
    app.release();
    if (!slid || !after || std::abs(after->x() - slid->x()) > 1.5)
        return ::testing::AssertionFailure() << "the background went on moving after the pointer slid off; "
                                             << app.saveEvidence(QStringLiteral("slide-off")).toStdString();
    app.click(menu.ok());
    return app.waitFor(QStringLiteral("Ok closes the position menu"),
                       [&] { return !menu.shown(app) && editorShowsParkedTab(app); });
}

::testing::AssertionResult addTwoObjects(Trip& trip)
{
    // The cat, then the dog, each with one tap; the cat is dragged aside so
    // both show.
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QRectF right(QPointF(screen.width() * 0.6, screen.height() * 0.4),
                       QPointF(screen.width() * 0.95, screen.height() * 0.65));
    const QRectF centre(QPointF(screen.width() * 0.35, screen.height() * 0.35),
                        QPointF(screen.width() * 0.65, screen.height() * 0.65));
    if (app.findColour(right, kCatOrange, 25, 300)) return ::testing::AssertionFailure() << "a cat there before";
    for (int n = 0; n < 2; ++n) {
        useMainMenu(app, MainMenuPlaces::AddObject);
        if (auto r = app.waitFor(QStringLiteral("the object picker opens"), [&] { return titleBandShows(app); }); !r)
            return r;
        app.pause(800);
        app.click(GridPlaces::objects(screen, trip.iconScale).cell(2 + n).center());
        if (auto r =
                app.waitFor(QStringLiteral("the object is added"),
                            [&] {
                                return !titleBandShows(app) &&
                                       app.findColour(centre, n == 0 ? kCatOrange : kDogBrown, 25, 300).has_value();
                            });
            !r)
            return r;
        if (n == 0) {
            app.press(QPointF(screen.width() / 2, screen.height() / 2));
            for (int k = 1; k <= 6; ++k)
                app.moveTo(QPointF(screen.width() * (0.5 + 0.05 * k), screen.height() * (0.5 + 0.005 * k)));
            app.release();
            if (auto r = app.waitFor(QStringLiteral("the cat is dragged aside"),
                                     [&] { return app.findColour(right, kCatOrange, 25, 300).has_value(); });
                !r)
                return r;
        }
    }
    if (!app.findColour(right, kCatOrange, 25, 300))
        return ::testing::AssertionFailure()
               << "the cat went; " << app.saveEvidence(QStringLiteral("objects")).toStdString();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult savePictureAndAcceptTheReview(Trip& trip)
{
    // The share menu saves the picture into the Pictures folder, says so,
    // and then asks for a review; the back key on it answers "Ok".
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const ShareMenu share(screen);
    const QDir library(app.picturesDir() + QStringLiteral("/Vorlani"));
    useMainMenu(app, MainMenuPlaces::Share);
    if (auto r = app.waitFor(QStringLiteral("the share menu rises"), [&] { return share.shown(app); }); !r) return r;
    app.click(share.save());
    if (auto r = app.waitFor(QStringLiteral("a JPEG lands in the Pictures folder"),
                             [&] { return library.entryList({QStringLiteral("*.jpg")}, QDir::Files).size() == 1; });
        !r)
        return r;
    const QString picture = library.filePath(library.entryList({QStringLiteral("*.jpg")}, QDir::Files).first());
    if (QImage(picture).size() != app.devicePixels())
        return ::testing::AssertionFailure() << "the saved picture is not the scene at the screen's pixels";
    const QRectF boxIcon(QPointF(screen.width() * 0.05, screen.height() * 0.3),
                         QPointF(screen.width() * 0.35, screen.height() * 0.5));
    if (auto r = app.waitFor(
            QStringLiteral("\"Picture saved\" shows"),
            [&] { return messageBoxShows(app, trip) && app.findColour(boxIcon, kGreenOk, 25, 400).has_value(); });
        !r)
        return r;
    app.click(MessageBoxPlaces(screen, trip.iconScale).button(0, 1));
    if (auto r = app.waitFor(
            QStringLiteral("the review prompt asks"),
            [&] { return messageBoxShows(app, trip) && app.findColour(boxIcon, kOrangeTab, 25, 400).has_value(); });
        !r)
        return r;
    app.key(QStringLiteral("Escape"));
    if (auto r = app.waitFor(QStringLiteral("the main menu comes back after the prompt"),
                             [&] { return !messageBoxShows(app, trip) && mainMenuRaised(app); });
        !r)
        return r;
    QFile setup(app.storageDir() + QStringLiteral("/stores/vlSetup.json"));
    if (!setup.open(QIODevice::ReadOnly) ||
        !QJsonDocument::fromJson(setup.readAll()).object().value(QStringLiteral("DisattivaProponiRecensione")).toBool())
        return ::testing::AssertionFailure() << "the review answer is not kept";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sendByEmail(Trip& trip)
{
    // The menu goes, the share picture is written, and the "mailto:" link
    // reaches the URL opener.
    App& app = trip.app;
    const ShareMenu share(app.screenUnits());
    useMainMenu(app, MainMenuPlaces::Share);
    if (auto r = app.waitFor(QStringLiteral("the share menu rises again"), [&] { return share.shown(app); }); !r)
        return r;
    app.click(share.email());
    if (auto r = app.waitFor(QStringLiteral("a mailto: link is opened"), [&] { return !app.openedUrls().isEmpty(); });
        !r)
        return r;
    const QUrl link(app.openedUrls().first(), QUrl::StrictMode);
    if (link.scheme() != QStringLiteral("mailto") ||
        QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded) !=
            QStringLiteral("A new picture I made with Vorlani") ||
        !app.openedUrls().first().contains(QStringLiteral("%0D%0A")))
        return ::testing::AssertionFailure() << "not the e-mail's link: " << app.openedUrls().first().toStdString();
    if (QImage(app.documentsDir() + QStringLiteral("/vorlani_creation.jpg")).size() != app.devicePixels())
        return ::testing::AssertionFailure() << "the share picture is not the scene at the screen's pixels";
    return app.waitFor(QStringLiteral("the share menu has gone"), [&] { return !share.shown(app); });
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
    if (auto r = app.waitFor(QStringLiteral("\"Immagine salvata.\" again"), [&] { return messageBoxShows(app, trip); });
        !r)
        return r;
    app.click(MessageBoxPlaces(screen, trip.iconScale).button(0, 1));
    app.pause(400);
    if (auto r = app.waitFor(QStringLiteral("the main menu, and no review prompt"),
                             [&] { return !messageBoxShows(app, trip) && mainMenuRaised(app); });
        !r)
        return r;
    app.pause(1000);
    if (messageBoxShows(app, trip))
        return ::testing::AssertionFailure()
               << "the review prompt came again; " << app.saveEvidence(QStringLiteral("review")).toStdString();
    return ::testing::AssertionSuccess();
}

}  // namespace journey
