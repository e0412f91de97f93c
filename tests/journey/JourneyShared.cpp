// What several parts of the journey ask of the app's screens.
#include <algorithm>

#include "JourneyPlaces.h"
#include "JourneySteps.h"

namespace journey {

bool mainMenuRaised(const App& app)
{
    const MainMenuPlaces menu(app.screenUnits());
    return app.findColour(menu.face(MainMenuPlaces::AddText), kPurpleTile, 30, 100).has_value();
}

void useMainMenu(App& app, int item)
{
    const MainMenuPlaces menu(app.screenUnits());
    if (!mainMenuRaised(app)) {
        app.click(menu.tab(false));
        app.waitFor(QStringLiteral("the main menu rises"), [&] { return mainMenuRaised(app); });
    }
    app.click(menu.buttonMiddle(item));
}

bool messageBoxShows(const App& app, const Trip& trip)
{
    // The panel's cream, and the veil that darkens the rest of the screen
    // (the gallery's own cream would otherwise pass for a box).
    const QRgb corner = app.pixel(QPointF(4, 4));
    const bool veiled = std::max({qRed(corner), qGreen(corner), qBlue(corner)}) < 160;
    return veiled && near(app.pixel(MessageBoxPlaces(app.screenUnits(), trip.iconScale).cream()), kCream, 12);
}

bool titleBandShows(const App& app)
{
    return near(app.pixel(QPointF(app.screenUnits().width() * 0.3, 20)), kBandYellow, 30);
}

::testing::AssertionResult pressItemMenuOk(App& app, const QString& step)
{
    // Ok is the green face of the item menu's top row, at the right.
    const QSizeF screen = app.screenUnits();
    const QRectF topRight(QPointF(screen.width() * 0.7, 0), QPointF(screen.width(), screen.height() * 0.2));
    std::optional<QPointF> ok;
    if (auto r = app.waitFor(step,
                             [&] {
                                 ok = app.findColour(topRight, kGreenOk, 25, 200);
                                 return ok.has_value();
                             });
        !r)
        return r;
    app.click(*ok);
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult keepTheGalleryAsLeft(Trip& trip)
{
    // Once every thumbnail has come, the gallery as the second start must find it.
    App& app = trip.app;
    QImage last;
    return app.waitFor(QStringLiteral("the gallery's thumbnails settle"), [&] {
        const QImage now = galleryPicture(app, trip);
        const bool same = !last.isNull() && now == last;
        last = now;
        app.pause(400);
        if (same) trip.galleryAsLeft = now;
        return same;
    });
}

}  // namespace journey
