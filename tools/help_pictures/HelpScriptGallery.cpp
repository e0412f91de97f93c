// Pages 22-30: the gallery, sharing, and the custom puppet's six steps.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "Components/MenuMain.h"
#include "Components/grid/IconCells.h"
#include "tools/help_pictures/HelpScript.h"
#include "views/ScreenNames.h"
#include "views/grids/SceneManagerView.h"

namespace helppictures {

namespace {

using Kind = Mark::Kind;

std::optional<PageShot> page22(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    app.tap(mainMenuItem(app, Components::MenuMain::BT_SAVE));
    app.settle();
    auto gallery = app.screen<views::SceneManagerView>();
    if (!gallery) {
        missing = QStringLiteral("the gallery");
        return std::nullopt;
    }
    app.waitUntil([&] { return gallery->grid().LoadComplete(); });
    app.settle();
    const auto cells = gallery->cells();
    PageShot s = takeShot(app);
    if (!cells.empty()) s.marks.push_back({Kind::DoubleTap, app.rectOf(*cells.front()).center()});
    // Back to the editor, the scene as it was.
    app.tap(*gallery->btClose());
    app.settle();
    closeMainMenu(app);
    return s;
}

std::optional<PageShot> notYet(const QString& what, QString& missing)
{
    missing = what;
    return std::nullopt;
}

}  // namespace

void addGalleryAndCustomPuppetPages(std::vector<ScriptPage>& pages)
{
    pages.push_back({22, page22});
    pages.push_back({23, [](Walk&, QString& m) { return notYet(QStringLiteral("the share menu"), m); }});
    pages.push_back({24, [](Walk&, QString& m) { return notYet(QStringLiteral("the photo-source menu"), m); }});
    for (int step = 1; step <= 6; ++step)
        pages.push_back({24 + step, [step](Walk&, QString& m) {
                             return notYet(QStringLiteral("step %1 of the custom-puppet editor").arg(step), m);
                         }});
}

}  // namespace helppictures
