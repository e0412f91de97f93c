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

bool titleBandShows(const App& app) { return near(app.pixel(QPointF(app.screenUnits().width() * 0.3, 20)), kBandYellow, 30); }

}  // namespace journey
