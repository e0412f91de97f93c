// What the editor shows is what the scene holds, in the real window: a new
// portrait scene with one object shows and saves that object alone (none of
// the earlier scenes' many items comes back), and a selected balloon's tail
// is dragged by its tip while an object lies above the balloon.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

#include <QDir>
#include <QFileInfo>

namespace journey {

namespace {

constexpr QRgb kDogBrown = 0xD9A066, kCatOrange = 0xD68038;

// The pixels of `image` inside `rect` (fractions of its size) that are not white.
int inkIn(const QImage& image, const QRectF& rect)
{
    const QRect r(qRound(rect.x() * image.width()), qRound(rect.y() * image.height()),
                  qRound(rect.width() * image.width()), qRound(rect.height() * image.height()));
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (!near(image.pixel(x, y), 0xFFFFFF, 24)) ++n;
    return n;
}

// Where a new scene's single centred object leaves the scene white: the
// strips left and right of the middle, above the main menu.
int inkBesideTheMiddle(const QImage& image)
{
    return inkIn(image, QRectF(0.02, 0.12, 0.22, 0.6)) + inkIn(image, QRectF(0.76, 0.12, 0.22, 0.6));
}

QString newestThumbnail(const App& app)
{
    const QDir dir(app.storageDir() + QStringLiteral("/scene"));
    const QFileInfoList files = dir.entryInfoList({QStringLiteral("*_icon.jpg")}, QDir::Files, QDir::Time);
    return files.isEmpty() ? QString() : files.first().filePath();
}

}  // namespace

::testing::AssertionResult aNewPortraitSceneSavesOnlyItsOwnObject(Trip& trip)
{
    // From the gallery: a new portrait scene, the dog added and let go, and
    // the gallery again, which saves the scene with its thumbnail.
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QRectF bar = buttonBar(screen, trip.iconScale);
    const auto button = app.findColour(QRectF(bar.x() + bar.width() * 0.5, bar.y(), bar.width() * 0.25, bar.height()),
                                       kBlueTile, 30, 100);
    if (!button)
        return ::testing::AssertionFailure()
               << "no new-portrait button; " << app.saveEvidence(QStringLiteral("gallery-bar")).toStdString();
    app.click(*button);
    if (auto r = app.waitFor(QStringLiteral("a new portrait scene with the main menu"),
                             [&] { return !app.landscape() && mainMenuRaised(app); });
        !r)
        return r;
    useMainMenu(app, MainMenuPlaces::AddObject);
    if (auto r = app.waitFor(QStringLiteral("the object picker opens"), [&] { return titleBandShows(app); }); !r)
        return r;
    app.pause(800);
    app.click(GridPlaces::objects(screen, trip.iconScale).cell(3).center());
    const QRectF centre(QPointF(screen.width() * 0.3, screen.height() * 0.3),
                        QPointF(screen.width() * 0.7, screen.height() * 0.7));
    if (auto r =
            app.waitFor(QStringLiteral("the dog shows in the middle"),
                        [&] { return !titleBandShows(app) && app.findColour(centre, kDogBrown, 25, 300).has_value(); });
        !r)
        return r;
    app.click(QPointF(screen.width() * 0.12, screen.height() * 0.2));  // nothing there: the dog is let go
    app.pause(600);
    if (const int ink = inkBesideTheMiddle(app.grab()); ink > 0)
        return ::testing::AssertionFailure() << ink << " pixels of earlier scenes beside the dog; "
                                             << app.saveEvidence(QStringLiteral("new-scene")).toStdString();
    const QString before = newestThumbnail(app);
    useMainMenu(app, MainMenuPlaces::Gallery);
    if (auto r = app.waitFor(QStringLiteral("the gallery opens, the new scene saved"),
                             [&] { return galleryShows(app, trip) && newestThumbnail(app) != before; });
        !r)
        return r;
    const QImage thumbnail(newestThumbnail(app));
    if (thumbnail.isNull()) return ::testing::AssertionFailure() << "the thumbnail does not read";
    if (inkIn(thumbnail, QRectF(0.3, 0.3, 0.4, 0.4)) < 100)
        return ::testing::AssertionFailure() << "the dog is not in the thumbnail";
    if (const int ink = inkBesideTheMiddle(thumbnail); ink > 0)
        return ::testing::AssertionFailure() << "the thumbnail holds " << ink << " pixels of earlier scenes";
    // The gallery as the second start must find it, with the new scene.
    return keepTheGalleryAsLeft(trip);
}

::testing::AssertionResult dragABalloonsTailUnderAnObject(Trip& trip)
{
    // In the empty landscape scene: a balloon, let go; the cat added over it
    // and dragged aside (it stays above the balloon); the balloon tapped and
    // its tail dragged by the tip.
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    const QPointF middle(screen.width() / 2, screen.height() / 2);
    useMainMenu(app, MainMenuPlaces::AddText);
    if (auto r = pressItemMenuOk(app, QStringLiteral("the balloon is edited, Ok ends it")); !r) return r;
    if (auto r = app.waitFor(QStringLiteral("the balloon's edit ends"), [&] { return editorShowsParkedTab(app); }); !r)
        return r;
    useMainMenu(app, MainMenuPlaces::AddObject);
    if (auto r = app.waitFor(QStringLiteral("the object picker opens"), [&] { return titleBandShows(app); }); !r)
        return r;
    app.pause(800);
    app.click(GridPlaces::objects(screen, trip.iconScale).cell(2).center());
    const QRectF left(QPointF(0, screen.height() * 0.2), QPointF(screen.width() * 0.3, screen.height() * 0.8));
    if (auto r = app.waitFor(QStringLiteral("the cat is added"), [&] { return !titleBandShows(app); }); !r) return r;
    app.pause(400);
    app.drag(middle, QPointF(screen.width() * 0.15, screen.height() * 0.5));
    if (auto r = app.waitFor(QStringLiteral("the cat is dragged off the balloon"),
                             [&] { return app.findColour(left, kCatOrange, 25, 300).has_value(); });
        !r)
        return r;
    app.click(middle);  // the balloon's body
    app.pause(600);
    // A new balloon's tip lies at (118, 196) of its drawing, at the scale of new items.
    const double scale = trip.iconScale * 680 / 1344;
    const QPointF tip = middle + QPointF(118, 196) * scale;
    const QPointF moved = tip + QPointF(screen.width() * 0.15, -screen.height() * 0.12);
    const auto inkAround = [&](QPointF p) {
        const double r = 14 * scale + 4;
        return app.findColour(QRectF(p - QPointF(r, r), QSizeF(2 * r, 2 * r)), kInk, 40, 4).has_value();
    };
    if (!inkAround(tip))
        return ::testing::AssertionFailure() << "no tail tip where a new balloon has it; "
                                             << app.saveEvidence(QStringLiteral("tail-before")).toStdString();
    app.drag(tip, moved, 16);
    return app.waitFor(QStringLiteral("the tail follows its tip"), [&] { return inkAround(moved) && !inkAround(tip); });
}

}  // namespace journey
