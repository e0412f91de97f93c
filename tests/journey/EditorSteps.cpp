#include "EditorSteps.h"

namespace journey {

namespace {
bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 190; }
}  // namespace

bool faceShows(const App& app, const MainMenuPlaces& menu, int k, QRgb colour)
{
    return app.findColour(menu.face(k), colour, 30, 100).has_value();
}

::testing::AssertionResult passTheSplash(App& app, const MainMenuPlaces& menu)
{
    const QSizeF screen = app.screenUnits();
    const QPointF corner(30, 30), middle(screen.width() / 2, screen.height() / 3);
    if (auto r = app.waitFor(QStringLiteral("the splash shows"), [&] { return bluish(app.pixel(corner)); }); !r) return r;
    app.click(middle);  // a tap ends the splash
    if (auto r = app.waitFor(QStringLiteral("the splash fades"), [&] { return app.pixel(corner) == 0xFFFFFFFF; }, 4000);
        !r)
        return r;
    // Its last, invisible frames still cover the screen and take presses.
    app.pause(300);
    // The main menu opened under the splash; the tap closed it unless it came
    // before the menu rose. A tap on the empty scene closes it too.
    if (faceShows(app, menu, 2, kPurpleTile)) app.click(middle);
    return app.waitFor(QStringLiteral("the main menu is parked"), [&] {
        return near(app.pixel(menu.tabColour()), kOrangeTab) && !faceShows(app, menu, 2, kPurpleTile);
    });
}

::testing::AssertionResult chooseFromMainMenu(App& app, const MainMenuPlaces& menu, int k, QRgb faceColour)
{
    app.click(menu.tab(false));
    if (auto r = app.waitFor(QStringLiteral("the main menu rises for item %1").arg(k),
                             [&] { return faceShows(app, menu, k, faceColour); });
        !r)
        return r;
    app.click(menu.buttonMiddle(k));
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult pressItemMenuOk(App& app, const MainMenuPlaces& menu)
{
    const QSizeF screen = app.screenUnits();
    const QRectF topRight(QPointF(screen.width() * 0.7, 0), QPointF(screen.width(), screen.height() * 0.2));
    std::optional<QPointF> ok;
    if (auto r = app.waitFor(QStringLiteral("the item menu offers Ok"), [&] {
            ok = app.findColour(topRight, kGreenOk, 25, 200);
            return ok.has_value();
        });
        !r)
        return r;
    app.click(*ok);
    return app.waitFor(QStringLiteral("the edit ends"), [&] { return near(app.pixel(menu.tabColour()), kOrangeTab); });
}

}  // namespace journey
