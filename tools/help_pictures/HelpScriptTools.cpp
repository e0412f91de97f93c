/*
 * Joins the page groups into one script and gives the page functions their shared means of working
 * the app. The helpers measure controls on the live stage and return screen units, so a position
 * holds for the layout at the moment of the call. Those that tap or drag also let frames pass
 * before they return, so that the next measurement sees the result.
 */
#include "Code/Core.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"

#include <algorithm>
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuWindow.h"
#include "platform/widgets/Group.h"
#include "tools/help_pictures/HelpScript.h"
#include "views/MainView.h"
#include "views/navigation/ViewNavigator.h"

namespace helppictures {

std::vector<ScriptPage> helpScript()
{
    std::vector<ScriptPage> pages;
    addMenuAndPuppetPages(pages);
    addBalloonAndBackgroundPages(pages);
    addItemMenuPages(pages);
    addGalleryAndCustomPuppetPages(pages);
    return pages;
}

PageShot takeShot(HelpApp& app, QRectF shot)
{
    PageShot s;
    s.screen = app.screenshot();
    s.screenUnits = app.screenUnits();
    // The screen keeps its shape: the height follows the width.
    shot.setHeight(shot.width() * s.screenUnits.height() / s.screenUnits.width());
    s.shot = shot;
    return s;
}

QPointF mainMenuTab(HelpApp& app)
{
    // The tab stands above the menu's 544 x 113 design rectangle, in its middle.
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    const QRectF r = app.rectOf(*menu->item(Components::MenuMain::BT_ADD_OBJECT));
    // One button is a seventh of the design width, about 77.7, so its width on screen yields the
    // menu's scale. At scale 1 the tab's middle lies 272 right of the button's left edge and 27
    // above its top.
    const double s = r.width() / (544.0 / 7);
    const QPointF origin(r.left(), r.top() - 4 * s);
    return origin + QPointF(272 * s, -23 * s);
}

QPointF mainMenuItem(HelpApp& app, const QString& itemName)
{
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    return app.rectOf(*menu->button(itemName)).center();
}

void openMainMenu(HelpApp& app)
{
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    if (!menu->Visibile()) app.tap(mainMenuTab(app));
    app.frames(4);
}

void closeMainMenu(HelpApp& app)
{
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    // A press outside the open menu closes it; the top left corner holds nothing.
    if (menu->Visibile()) app.tap(QPointF(40, 300));
    app.frames(3);
}

std::optional<QRectF> itemMenuButton(HelpApp& app, int bottone)
{
    auto menu = Components::MenuOggetto::menu();
    auto button = menu->bottone(static_cast<Components::MenuOggetto::Bottone>(bottone));
    // A button without a parent is not on the stage and has no place to point at.
    if (!button || !button->parent()) return std::nullopt;
    return app.rectOf(*button);
}

bool revealInScroller(HelpApp& app, platform::Group& scroller, const platform::DisplayObject& node)
{
    for (int i = 0; i < 12; ++i) {
        const QRectF view = app.viewportOf(scroller);
        const QRectF r = app.rectOf(node);
        if (r.top() >= view.top() && r.bottom() <= view.bottom()) return true;
        // Up when it lies below, down when above; slowly, so nothing glides on.
        const double by = r.bottom() > view.bottom() ? -std::min(view.height() * 0.6, r.bottom() - view.bottom() + 40)
                                                     : std::min(view.height() * 0.6, view.top() - r.top() + 40);
        // The drag is centred on the view and at most 0.6 of its height, so both ends stay inside.
        // A cell ending 200 below the view gives by = -240, from 120 under the middle to 120 above
        // it.
        const QPointF from(view.center().x(), view.center().y() - by / 2);
        app.drag(from, from + QPointF(0, by), 40);
        app.wait(3000);
        app.frames(2);
    }
    return false;
}

QPointF emptySpot(HelpApp& app, const Walk& walk)
{
    // The lower left of the scene, unless an item lies there.
    const QSizeF screen = app.screenUnits();
    QPointF spot(screen.width() * 0.18, screen.height() * 0.72);
    for (const auto& item : {walk.puppet, walk.balloon, walk.object}) {
        // An item without a parent is off the stage and cannot cover the spot.
        if (item && item->parent() && app.rectOf(*item).contains(spot)) spot.setX(screen.width() * 0.82);
    }
    return spot;
}

bool onEditor(HelpApp& app, QString& missing)
{
    if (app.screen<views::MainView>()) return true;
    missing = QStringLiteral("the editor screen (another screen is still open)");
    return false;
}

// Asks whether a screen of that name is registered, not whether it is open.
bool hasScreen(HelpApp& app, const QString& name) { return app.navigator().registry().contains(name); }

}  // namespace helppictures
