// Pages 10-15: a speech bubble, its text window and its tail; backgrounds
// and framing them.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/Scena.h"
#include "Components/BalloonCtrl.h"
#include "Components/MenuEditBackground.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuWindow.h"
#include "Components/PuppetCtrl.h"
#include "Components/WindowTextCtrl.h"
#include "Components/grid/IconCells.h"
#include "platform/text/TextArea.h"
#include "tools/help_pictures/HelpScript.h"
#include "views/ScreenNames.h"
#include "views/grids/BackgroundSelectorView.h"

namespace helppictures {

namespace {

using Components::MenuOggetto;

// The background the walk chooses: a picture that may be framed.
const QString kBackground = QStringLiteral("park");

// Fetches the window anew through the item menu, so no page keeps a pointer from an earlier one.
// Null means either that nothing is hosted or that the hosted view is of another type; callers
// need just one test. The menu itself is dereferenced unchecked, so it must exist before a page
// calls this.
std::shared_ptr<Components::WindowTextCtrl> textWindow()
{
    const auto& hosted = MenuOggetto::menu()->windowText();
    return hosted ? std::dynamic_pointer_cast<Components::WindowTextCtrl>(hosted->view()) : nullptr;
}

// The picture is taken with the main menu open, and only then is the item tapped. The page ends
// with the new bubble's text window still up, because pages 11 and 12 work in that window and do
// not open it themselves.
std::optional<PageShot> page10(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    PageShot s = takeShot(app);
    const QPointF item = mainMenuItem(app, Components::MenuMain::BT_ADD_TEXT);
    s.marks.push_back(Mark::tap(item));
    s.insets.push_back(Inset::lens(item + QPointF(0, 18), 95, 2.0, s.toPage({250, 330})));
    // Counted before the tap, as growth is the sign that a bubble was added: with 4 children
    // before and 5 after, the new one is at index 4.
    const std::size_t before = Code::Core::scenaCorrente()->container()->numChildren();
    app.tap(item);
    app.settle();
    auto* scena = Code::Core::scenaCorrente();
    if (static_cast<std::size_t>(scena->container()->numChildren()) == before || !textWindow()) {
        missing = QStringLiteral("a new speech bubble with its text window");
        return std::nullopt;
    }
    // The last child is taken to be the new bubble. Page 13 casts it to a BalloonCtrl, and page 20
    // compares against it to tell its spare bubble from this one.
    walk.balloon = scena->container()->getChildAt(static_cast<int>(scena->container()->numChildren()) - 1);
    return s;
}

// Continues in the window page 10 left open, hence a check for the window and the bubble instead
// of the editor check.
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
    // The selection spans the whole text, so the new words replace what stood there instead of
    // being inserted beside it.
    window->textArea()->userReplaceSelection(QStringLiteral("Home run!"));
    app.frames(2);
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::tap(app.rectOf(*window->textArea()).center()));
    // OK is marked but not tapped: page 12 still needs the window.
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) s.marks.push_back(Mark::tap(ok->center()));
    return s;
}

// Here the buttons are tapped before the picture, so that it shows their effect on the bubble. OK
// follows after the picture.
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
    s.marks.push_back(Mark::tap(app.rectOf(*window->btTipo(3)).center()));
    s.marks.push_back(Mark::tap(app.rectOf(*window->btSize(3)).center()));
    // The lens above the window, clear of the bubble it changes.
    const QPointF row = (app.rectOf(*window->btTipo(1)).center() + app.rectOf(*window->btSize(3)).center()) / 2;
    // The row's point is the mean of two button centres: (200, 500) and (560, 540) would give
    // (380, 520).
    s.insets.push_back(Inset::lens(row, 170, 1.0, s.toPage({384, 180})));
    // If the button is not shown the tap is skipped and the page is still returned.
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) app.tap(ok->center());
    app.settle();
    return s;
}

std::optional<PageShot> page13(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    // Casting a null pointer gives null, so a bubble that page 10 never stored ends in the same
    // message as one of the wrong type.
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
    // Read after the bubble's drag, since the next drag has to start where the handle lies now.
    const QPointF tip = app.rectOf(*balloon->handle()).center();
    // A fifth of the head's height above its lower edge: a head from y 300 to 400 puts the mouth
    // at 380. Without a head node the whole puppet's box is used instead.
    const QPointF mouth(head.center().x(), head.bottom() - head.height() * 0.2);
    app.drag(tip, mouth, 16);
    app.frames(3);
    PageShot s = takeShot(app);
    // Both points were measured before the tail moved, so the arrow starts at the old tip while
    // the picture shows the tail at its end.
    s.marks.push_back(Mark::drag(tip, mouth));
    // Nothing selected for the next pages.
    app.tap(emptySpot(app, walk));
    app.frames(3);
    return s;
}

// Uses two states of the picker: the list as it opens, for the lens, and the list scrolled to the
// chosen picture, for the page itself. The closing double tap picks the background, which page 15
// then frames.
std::optional<PageShot> page14(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    app.tap(mainMenuItem(app, Components::MenuMain::BT_CHANGE_BACKGROUND));
    app.settle();
    auto picker = app.screen<views::BackgroundSelectorView>();
    if (!picker) {
        missing = QStringLiteral("the background picker");
        return std::nullopt;
    }
    // The cells are read below, so the listing has to be in first. The wait gives up after 300
    // frames; cells still absent then are reported by the checks that follow.
    app.waitUntil([&] { return picker->LoadComplete(); });
    app.settle();
    // The plain colour gradients open the list: a lens shows them as the
    // picker opens, before the finger scrolls down to the picture.
    const QImage opened = app.screenshot();
    // Grows to the box round the gradient cells; boxes from x 40 to 200 and 220 to 380 unite to 40
    // to 380. It must be measured before the scrolling below, while the cells still lie as in
    // `opened`.
    std::optional<QRectF> gradients;
    for (const auto& c : picker->cells())
        if (c->infoBackground()->nome.startsWith(QLatin1String("gradient")))
            gradients = gradients ? gradients->united(app.rectOf(*c)) : app.rectOf(*c);
    if (!gradients) {
        missing = QStringLiteral("the plain gradients in the background picker");
        return std::nullopt;
    }
    std::shared_ptr<Components::IconBackground> cell;
    for (const auto& c : picker->cells())
        if (c->infoBackground()->nome == kBackground) cell = c;
    if (!cell || !revealInScroller(app, picker->scrollerBox(), *cell)) {
        missing = QStringLiteral("the background %1 in the picker").arg(kBackground);
        return std::nullopt;
    }
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::doubleTap(app.rectOf(*cell).center()));
    // The box's full width but at most 260 units of its height: a box 700 high is cut to 260, with
    // its centre 130 below the top.
    const QRectF firstRow(gradients->topLeft(), QSizeF(gradients->width(), std::min(gradients->height(), 260.0)));
    Inset lens = Inset::lens(firstRow.center(), firstRow.width() / 2 * 0.62, 1.0, s.toPage({384, 330}));
    // The gradients' coordinates belong to the unscrolled list, so the lens needs that earlier
    // screenshot. It is set before push_back, which stores a copy.
    lens.from = opened;
    s.insets.push_back(lens);
    app.doubleTap(app.rectOf(*cell).center());
    app.settle();
    return s;
}

std::optional<PageShot> page15(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    // May be null; the wait's condition allows for that, runs out its frames, and the check after
    // it reports the menu as missing.
    auto* menu = dynamic_cast<Components::MenuEditBackground*>(Components::MenuWindow::menuEditBackground());
    app.waitUntil([&] { return menu && menu->Visibile() && Code::Core::scenaCorrente()->EditBackground(); });
    if (!menu || !menu->Visibile()) {
        missing = QStringLiteral("the background-position menu");
        return std::nullopt;
    }
    app.settle();
    // The background dragged a little to the left, as a finger frames it;
    // the pinch on the right, each beside its note.
    const QPointF from(240, 430), to(160, 450), pinch(560, 420);
    // Goes 80 units left and 20 down, before the picture, so the page shows the background already
    // moved.
    app.drag(from, to);
    app.frames(3);
    // A smaller screen: the tags stand below it, under the menu's buttons.
    PageShot s = takeShot(app, QRectF(164, 166, 440, 0));
    s.marks.push_back(Mark::drag(from, to));
    s.marks.push_back(Mark::pinch(pinch));
    s.pointers.push_back({1, to + QPointF(-10, -60)});
    s.pointers.push_back({2, pinch + QPointF(60, -80)});
    // Looks a button up by name and gives its centre in units, or the point (0, 0) when the menu
    // has no such button.
    const auto at = [&](const char* name) {
        auto b = menu->button(QString::fromLatin1(name));
        return b ? app.rectOf(*b).center() : QPointF();
    };
    // Captions 3 to 6: the arrows, bigger, smaller, OK.
    s.pointers.push_back({3, at("btMoveLeft")});
    s.pointers.push_back({4, at("btZoomIn")});
    s.pointers.push_back({5, at("btZoomOut")});
    s.pointers.push_back({6, at("btOk")});
    // Tapped last, because the pointers above need the buttons' places while the menu is up.
    if (auto ok = menu->button(Components::MenuEditBackground::BT_OK)) app.tap(*ok);
    app.settle();
    return s;
}

}  // namespace

// The order matters: pages 11 and 12 use the window opened by page 10, page 13 the bubble it
// stored, and page 15 the background chosen on page 14.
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
