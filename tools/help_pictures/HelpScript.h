#pragma once
// The help's thirty pages as one walk through the real app, in the order a
// new user meets it: each page drives the app on from where the page before
// left it and takes the picture of its screen with its marks. A page whose
// screen is not in the app yet says which, and is left out (its picture is
// not written).
#include "tools/help_pictures/HelpApp.h"
#include "tools/help_pictures/PageShot.h"

#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {
class DisplayObject;
class Group;
}  // namespace platform

namespace helppictures {

// What the walk has made so far and the pages share.
struct Walk {
    HelpApp& app;
    std::shared_ptr<platform::DisplayObject> puppet;   // the puppet added on page 3
    std::shared_ptr<platform::DisplayObject> balloon;  // the balloon added on page 10
    std::shared_ptr<platform::DisplayObject> object;   // the object added on page 8
};

struct ScriptPage {
    int number = 0;
    // Drives the app and takes the page's picture; none, with `missing`
    // naming what the app lacks, when the page cannot be made yet.
    std::function<std::optional<PageShot>(Walk&, QString& missing)> make;
};

std::vector<ScriptPage> helpScript();

// The pages of each part of the walk (HelpScript*.cpp).
void addMenuAndPuppetPages(std::vector<ScriptPage>& pages);           // 1-9
void addBalloonAndBackgroundPages(std::vector<ScriptPage>& pages);    // 10-15
void addItemMenuPages(std::vector<ScriptPage>& pages);                // 16-21
void addGalleryAndCustomPuppetPages(std::vector<ScriptPage>& pages);  // 22-30

// Helpers the pages share (HelpScriptTools.cpp).
PageShot takeShot(HelpApp& app, QRectF shot = PageShot::standardShot());
// The main menu: its parked tab, an item's middle, opening and closing it.
QPointF mainMenuTab(HelpApp& app);
QPointF mainMenuItem(HelpApp& app, const QString& itemName);
void openMainMenu(HelpApp& app);
void closeMainMenu(HelpApp& app);
// The item menu's button (a Components::MenuOggetto::Bottone), if shown.
std::optional<QRectF> itemMenuButton(HelpApp& app, int bottone);
// Scrolls a scroller as a finger does (slow drags) until `node` lies in its
// viewport; false when it never does.
bool revealInScroller(HelpApp& app, platform::Group& scroller, const platform::DisplayObject& node);
// A point of the empty scene, away from items and menus.
QPointF emptySpot(HelpApp& app, const Walk& walk);
// The editor screen is the one shown; else `missing` says so.
bool onEditor(HelpApp& app, QString& missing);
// Whether the app has a screen registered by that name.
bool hasScreen(HelpApp& app, const QString& name);

}  // namespace helppictures
