// Pages 16-21: the item menu's buttons one by one on the selected puppet,
// then zooming the scene.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "Components/BalloonCtrl.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/PuppetCtrl.h"
#include "tools/help_pictures/HelpScript.h"

namespace helppictures {

namespace {

using Components::MenuOggetto;

// Selects the puppet with a tap on its body (its menu comes up).
bool selectPuppet(Walk& walk)
{
    auto* puppet = dynamic_cast<Components::PuppetCtrl*>(walk.puppet.get());
    HelpApp& app = walk.app;
    QString notOnEditor;
    if (!puppet || !onEditor(app, notOnEditor)) return false;
    if (Code::Core::scenaCorrente()->selezione() != walk.puppet) app.tap(app.rectOf(*puppet->busto()).center());
    app.frames(3);
    return Code::Core::scenaCorrente()->selezione() == walk.puppet;
}

// A page on one button: the puppet selected, the button pressed (or held
// for `holdFrames`), a lens on the top row round the button.
std::optional<PageShot> buttonPage(Walk& walk, QString& missing, int bottone, int holdFrames)
{
    HelpApp& app = walk.app;
    if (!selectPuppet(walk)) {
        missing = QStringLiteral("the puppet, selected");
        return std::nullopt;
    }
    const auto button = itemMenuButton(app, bottone);
    if (!button) {
        missing = QStringLiteral("the item menu's button %1").arg(bottone);
        return std::nullopt;
    }
    const QPointF at = button->center();
    if (holdFrames > 0) {
        app.press(at);
        app.frames(holdFrames);
        app.release(at);
    } else {
        app.tap(at);
    }
    app.frames(3);
    PageShot s = takeShot(app);
    s.marks.push_back(holdFrames > 0 ? Mark::hold(at) : Mark::tap(at));
    // The lens in the scene's empty lower part.
    s.insets.push_back(Inset::lens(at + QPointF(0, 10), 80, 2.0, s.toPage({at.x() < 384 ? 170.0 : 598.0, 800})));
    return s;
}

std::optional<PageShot> page16(Walk& walk, QString& missing)
{
    return buttonPage(walk, missing, MenuOggetto::btFlip, 0);
}

std::optional<PageShot> page17(Walk& walk, QString& missing)
{
    return buttonPage(walk, missing, MenuOggetto::btRotateDx, 14);
}

std::optional<PageShot> page18(Walk& walk, QString& missing)
{
    return buttonPage(walk, missing, MenuOggetto::btZoomPiu, 6);
}

std::optional<PageShot> page19(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    // The trophy slides over to the batter's feet, so that bring forward puts
    // him in front of it and both buttons stay on: the bubble still lies over him.
    auto* puppet = dynamic_cast<Components::PuppetCtrl*>(walk.puppet.get());
    if (walk.object && puppet) {
        const QRectF trophy = app.rectOf(*walk.object);
        const QRectF body = app.rectOf(*puppet);
        app.drag(trophy.center(), QPointF(body.right() - trophy.width() * 0.2, trophy.center().y()));
        app.frames(3);
        app.tap(emptySpot(app, walk));
        app.frames(3);
        app.wait(1000);
    }
    if (!selectPuppet(walk)) {
        missing = QStringLiteral("the puppet, selected");
        return std::nullopt;
    }
    const auto up = itemMenuButton(app, MenuOggetto::btMoveUp);
    const auto down = itemMenuButton(app, MenuOggetto::btMoveDown);
    if (!up || !down) {
        missing = QStringLiteral("the move up and move down buttons");
        return std::nullopt;
    }
    app.tap(up->center());
    app.frames(3);
    auto* scena = Code::Core::scenaCorrente();
    if (!scena->HaOggettiSopra() || !scena->HaOggettiSotto()) {
        missing = QStringLiteral("an item behind the batter and one in front of him after bring forward");
        return std::nullopt;
    }
    PageShot s = takeShot(app, QRectF(24, 176, 526, 0));
    s.marks.push_back(Mark::tap(up->center()));
    s.pointers.push_back({0, up->center() + QPointF(-20, -30)});
    s.pointers.push_back({1, down->center() + QPointF(30, 0)});
    return s;
}

std::optional<PageShot> page20(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    // A second bubble, dragged onto the bin: the picture is taken while it
    // lies over the bin, just before the finger lets go.
    openMainMenu(app);
    app.tap(mainMenuItem(app, Components::MenuMain::BT_ADD_TEXT));
    app.settle();
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) app.tap(ok->center());
    app.settle();
    auto* scena = Code::Core::scenaCorrente();
    auto spare = scena->container()->getChildAt(static_cast<int>(scena->container()->numChildren()) - 1);
    auto* balloon = dynamic_cast<Components::BalloonCtrl*>(spare.get());
    if (!balloon || spare == walk.balloon) {
        missing = QStringLiteral("a second bubble");
        return std::nullopt;
    }
    const QPointF from = app.rectOf(*balloon->ovale()).center();
    app.press(from);
    app.frames(2);
    const auto bin = itemMenuButton(app, MenuOggetto::btDelete);
    if (!bin) {
        app.release(from);
        missing = QStringLiteral("the delete button");
        return std::nullopt;
    }
    const QPointF to = bin->center();
    for (int i = 1; i <= 16; ++i) {
        app.wait(16);
        app.move(from + (to - from) * (i / 16.0));
    }
    app.frames(3);
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::drag(from, to));
    s.insets.push_back(Inset::lens(to + QPointF(0, 20), 90, 1.8, s.toPage({560, 470})));
    app.release(to);
    app.settle();
    return s;
}

std::optional<PageShot> page21(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    auto* scena = Code::Core::scenaCorrente();
    app.tap(emptySpot(app, walk));
    app.frames(3);
    // Two fingers apart on the scene; the mouse wheel does the same on a computer.
    const QPointF spot = emptySpot(app, walk);
    for (int i = 0; i < 6; ++i) app.wheel(spot, 8);
    app.frames(3);
    if (!scena->IsScenaZoomed()) {
        missing = QStringLiteral("the scene zoomed by a pinch");
        return std::nullopt;
    }
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::pinch(spot));
    if (auto reset = itemMenuButton(app, MenuOggetto::btScenaZoomOut)) {
        s.marks.push_back(Mark::tap(reset->center()));
        app.tap(reset->center());
    }
    app.frames(3);
    return s;
}

}  // namespace

void addItemMenuPages(std::vector<ScriptPage>& pages)
{
    pages.push_back({16, page16});
    pages.push_back({17, page17});
    pages.push_back({18, page18});
    pages.push_back({19, page19});
    pages.push_back({20, page20});
    pages.push_back({21, page21});
}

}  // namespace helppictures
