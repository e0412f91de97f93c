// Pages 10-15: a speech bubble, its text window and its tail; backgrounds
// and framing them.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "Components/BalloonCtrl.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/PuppetCtrl.h"
#include "Components/WindowTextCtrl.h"
#include "platform/text/TextArea.h"
#include "tools/help_pictures/HelpScript.h"
#include "views/ScreenNames.h"

namespace helppictures {

namespace {

using Kind = Mark::Kind;
using Components::MenuOggetto;

std::shared_ptr<Components::WindowTextCtrl> textWindow()
{
    const auto& hosted = MenuOggetto::menu()->windowText();
    return hosted ? std::dynamic_pointer_cast<Components::WindowTextCtrl>(hosted->view()) : nullptr;
}

std::optional<PageShot> page10(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    PageShot s = takeShot(app);
    const QPointF item = mainMenuItem(app, Components::MenuMain::BT_ADD_TEXT);
    s.marks.push_back({Kind::Tap, item});
    s.insets.push_back({item + QPointF(0, 18), 95, 2.0, s.toPage({250, 330})});
    const std::size_t before = Code::Core::scenaCorrente()->container()->numChildren();
    app.tap(item);
    app.settle();
    auto* scena = Code::Core::scenaCorrente();
    if (scena->container()->numChildren() == before || !textWindow()) {
        missing = QStringLiteral("a new speech bubble with its text window");
        return std::nullopt;
    }
    walk.balloon = scena->container()->getChildAt(static_cast<int>(scena->container()->numChildren()) - 1);
    return s;
}

std::optional<PageShot> page11(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto window = textWindow();
    if (!window || !walk.balloon) {
        missing = QStringLiteral("the bubble's text window");
        return std::nullopt;
    }
    // What the keyboard types into the text area.
    window->textArea()->setSelection(0, static_cast<int>(window->textArea()->text().size()));
    window->textArea()->userReplaceSelection(QStringLiteral("Home run!"));
    app.frames(2);
    PageShot s = takeShot(app);
    s.marks.push_back({Kind::Tap, app.rectOf(*window->textArea()).center()});
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) s.marks.push_back({Kind::Tap, ok->center()});
    return s;
}

std::optional<PageShot> page12(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto window = textWindow();
    if (!window) {
        missing = QStringLiteral("the bubble's text window");
        return std::nullopt;
    }
    app.tap(*window->btTipo(3));  // a shout
    app.tap(*window->btSize(3));  // the largest letters
    app.frames(2);
    PageShot s = takeShot(app);
    s.marks.push_back({Kind::Tap, app.rectOf(*window->btTipo(3)).center()});
    s.marks.push_back({Kind::Tap, app.rectOf(*window->btSize(3)).center()});
    s.insets.push_back({app.rectOf(*window->btTipo(2)).center() + QPointF(60, 0), 150, 1.6, s.toPage({384, 690})});
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) app.tap(ok->center());
    app.settle();
    return s;
}

std::optional<PageShot> page13(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    auto* balloon = dynamic_cast<Components::BalloonCtrl*>(walk.balloon.get());
    if (!balloon || !walk.puppet) {
        missing = QStringLiteral("the bubble and the puppet");
        return std::nullopt;
    }
    // The bubble goes up to the right, its tail to the batter's mouth.
    const QPointF body = app.rectOf(*balloon->ovale()).center();
    app.drag(body, QPointF(470, 250));
    app.frames(3);
    auto* puppet = dynamic_cast<Components::PuppetCtrl*>(walk.puppet.get());
    const QRectF head = puppet && puppet->testa() ? app.rectOf(*puppet->testa()) : app.rectOf(*walk.puppet);
    const QPointF tip = app.rectOf(*balloon->handle()).center();
    const QPointF mouth(head.center().x(), head.bottom() - head.height() * 0.2);
    app.drag(tip, mouth, 16);
    app.frames(3);
    PageShot s = takeShot(app);
    s.marks.push_back({Kind::Drag, mouth, tip});
    // Nothing selected for the next pages.
    app.tap(emptySpot(app, walk));
    app.frames(3);
    return s;
}

std::optional<PageShot> page14(Walk& walk, QString& missing)
{
    if (!hasScreen(walk.app, views::ScreenNames::BackgroundSelectorView)) {
        missing = QStringLiteral("the background picker");
        return std::nullopt;
    }
    missing = QStringLiteral("the background picker's page");
    return std::nullopt;
}

std::optional<PageShot> page15(Walk& walk, QString& missing)
{
    (void)walk;
    missing = QStringLiteral("the background-position menu");
    return std::nullopt;
}

}  // namespace

void addBalloonAndBackgroundPages(std::vector<ScriptPage>& pages)
{
    pages.push_back({10, page10});
    pages.push_back({11, page11});
    pages.push_back({12, page12});
    pages.push_back({13, page13});
    pages.push_back({14, page14});
    pages.push_back({15, page15});
}

}  // namespace helppictures
