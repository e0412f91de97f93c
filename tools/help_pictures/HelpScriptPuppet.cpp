// Pages 1-9: the main menu, adding, selecting and posing a puppet, its
// variants, and adding an object.
#include "Code/Core.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Code/VariantePuppet.h"
#include "Components/ButtonVariante.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "Components/grid/IconCells.h"
#include "rigs/RigCatalogue.h"
#include "tools/help_pictures/HelpScript.h"
#include "views/ScreenNames.h"
#include "views/grids/ObjectSelectorView.h"
#include "views/grids/PuppetSelectorView.h"

namespace helppictures {

namespace {

using Components::MenuOggetto;

// The puppet of the walk: a batter, whose hand and cap have variants; the
// object he wins.
const QString kPuppet = QStringLiteral("puppet_baseball");
const QString kObject = QStringLiteral("trophy");

// dynamic_cast of an empty pointer gives null, so one null stands both for a walk without a puppet
// and for an item of another type. The raw pointer owns nothing; walk.puppet keeps the object
// alive.
Components::PuppetCtrl* puppetOf(const Walk& walk) { return dynamic_cast<Components::PuppetCtrl*>(walk.puppet.get()); }

// The walk's puppet; none, and `missing` says so, before it is in the scene.
Components::PuppetCtrl* thePuppet(const Walk& walk, QString& missing)
{
    auto* puppet = puppetOf(walk);
    if (!puppet) missing = QStringLiteral("the puppet in the scene");
    return puppet;
}

// The stage rectangle of the puppet's handle of `kind` on `side`.
std::optional<QRectF> handleRect(HelpApp& app, const Components::PuppetCtrl& puppet, const QString& kind,
                                 const QString& side)
{
    const rigs::RigData& data =
        rigs::RigCatalogue::builtIn().require(puppet.infoPuppet()->className.value_or(QString()));
    // info[i] and definition.joints[i] describe the same joint, so the index found by kind and
    // side leads to the part name that the puppet's handle carries. A joint whose part has no
    // handle on this puppet is passed over and the search goes on.
    for (std::size_t i = 0; i < data.info.size(); ++i) {
        if (data.info[i].kind != kind || data.info[i].side != side) continue;
        for (const auto& h : puppet.handles())
            if (h->name() == data.definition.joints[i].part) return app.rectOf(*h);
    }
    return std::nullopt;
}

std::optional<PageShot> page1(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    // At the first start the main menu opens by itself; the page shows it
    // parked, as the user finds it from then on.
    closeMainMenu(app);
    PageShot s = takeShot(app);
    const QPointF tab = mainMenuTab(app);
    s.marks.push_back(Mark::tap(tab));
    // The lens's place is given as a screen point, the middle of a 768-wide screen, and turned
    // into page units. The radius 70 is in screen units, before the zoom of 2.4.
    s.insets.push_back(Inset::lens(tab, 70, 2.4, s.toPage({384, 560})));
    return s;
}

// The main menu is still open when this returns. page3 begins by tapping the same item without
// opening the menu itself, so it has to run straight after this page.
std::optional<PageShot> page2(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    PageShot s = takeShot(app);
    const QPointF item = mainMenuItem(app, Components::MenuMain::BT_ADD_PUPPET);
    s.marks.push_back(Mark::tap(item));
    s.insets.push_back(Inset::lens(item + QPointF(0, 18), 95, 2.0, s.toPage({384, 520})));
    return s;
}

// Picks the batter and presses Select, which puts him in the scene for page4. Each step is checked
// before the next; the first that fails is named in `missing` and the page ends without a picture.
std::optional<PageShot> page3(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    app.tap(mainMenuItem(app, Components::MenuMain::BT_ADD_PUPPET));
    app.settle();
    auto picker = app.screen<views::PuppetSelectorView>();
    if (!picker) {
        missing = QStringLiteral("the puppet picker");
        return std::nullopt;
    }
    // The cells are searched once loading is complete. The wait's own result is not used: a picker
    // that never fills is reported below as a puppet not found.
    app.waitUntil([&] { return picker->puppetSelector().LoadCompleted(); });
    app.settle();
    std::shared_ptr<Components::IconPuppet> cell;
    for (const auto& c : picker->puppetSelector().cells())
        if (c->infoPuppet()->className == kPuppet) cell = c;
    if (!cell) {
        missing = QStringLiteral("the puppet %1 in the picker").arg(kPuppet);
        return std::nullopt;
    }
    if (!revealInScroller(app, picker->scrollerBox(), *cell)) {
        missing = QStringLiteral("the puppet %1 in view in the picker").arg(kPuppet);
        return std::nullopt;
    }
    app.tap(*cell);
    app.frames(3);
    // Compares the pointers, so it proves that the tap reached this very cell and was taken as a
    // selection, not as the start of a scroll.
    if (picker->puppetSelector().Selezione() != cell.get()) {
        missing = QStringLiteral("the puppet %1 selected in the picker").arg(kPuppet);
        return std::nullopt;
    }
    // The shot and both marks come before Select is tapped, since that tap closes the picker whose
    // cell and button are measured here.
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::tap(app.rectOf(*cell).center()));
    s.marks.push_back(Mark::tap(app.rectOf(*picker->btSelect()).center()));
    app.tap(*picker->btSelect());
    app.settle();
    if (app.screen<views::PuppetSelectorView>()) {
        missing = QStringLiteral("the picker's Select, which left the picker open");
        return std::nullopt;
    }
    return s;
}

std::optional<PageShot> page4(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    Code::Scena* scena = Code::Core::scenaCorrente();
    // The puppet may arrive some time after the picker has closed, so the page waits for it before
    // asking for front().
    app.waitUntil([&] { return !scena->puppets().empty(); });
    if (scena->puppets().empty()) {
        missing = QStringLiteral("the puppet added to the scene");
        return std::nullopt;
    }
    // front() is the first puppet of the scene, so the walk relies on no other puppet standing
    // there before the batter. The later pages reach him through walk.puppet.
    walk.puppet = std::dynamic_pointer_cast<platform::DisplayObject>(scena->puppets().front());
    app.settle();
    auto* puppet = puppetOf(walk);
    // Pressed on its body, the puppet is selected and follows the finger.
    const QPointF from = app.rectOf(*puppet->busto()).center();
    const QPointF to = from + QPointF(-110, 40);
    app.drag(from, to);
    app.frames(3);
    // A smaller screen, with the notes round it.
    PageShot s = takeShot(app, QRectF(184, 176, 400, 0));
    // This tap is drawn but not performed, so the puppet stays selected and its menu buttons can
    // still be measured below.
    const QPointF empty(620, 820);
    s.marks.push_back(Mark::drag(from, to));
    s.marks.push_back(Mark::tap(empty));
    // The body is measured again because the drag has moved it away from `from`. Caption numbers
    // count from 0, so 1 is the page's second caption.
    s.pointers.push_back({1, app.rectOf(*puppet->busto()).center() + QPointF(-20, 60)});
    if (auto flip = itemMenuButton(app, MenuOggetto::btFlip))
        s.pointers.push_back({2, flip->center() + QPointF(0, 30)});
    if (auto pose = itemMenuButton(app, MenuOggetto::btEditPuppet)) s.pointers.push_back({3, pose->center()});
    s.pointers.push_back({4, empty + QPointF(0, 40)});
    return s;
}

// The double tap starts pose mode, and nothing here ends it: page6 moves the puppet in that mode,
// and page7 uses its buttons before tapping OK.
std::optional<PageShot> page5(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto* puppet = thePuppet(walk, missing);
    if (!puppet) return std::nullopt;
    app.doubleTap(app.rectOf(*puppet->busto()).center());
    app.frames(4);
    // The hand on the screen's right waves.
    auto left = handleRect(app, *puppet, QStringLiteral("handHandle"), QStringLiteral("left"));
    auto right = handleRect(app, *puppet, QStringLiteral("handHandle"), QStringLiteral("right"));
    std::optional<QRectF> hand = left;
    // "left" and "right" are the rig's names, and a flipped puppet may show them the other way
    // round, so the greater x decides: with centres at 300 and 450, the one at 450 is dragged. A
    // single hand found is taken as it is.
    if (right && (!left || right->center().x() > left->center().x())) hand = right;
    PageShot s;
    if (hand) {
        // The start is kept from before the drag, while the shot is taken after it: the picture
        // shows the raised hand and the arrow the way it came.
        const QPointF from = hand->center();
        const QPointF to = from + QPointF(70, -190);
        app.drag(from, to, 16);
        app.frames(2);
        s = takeShot(app);
        s.marks.push_back(Mark::drag(from, to));
    } else {
        // Without a hand handle the page is still made, with the double tap as its one mark.
        s = takeShot(app);
    }
    s.marks.push_back(Mark::doubleTap(app.rectOf(*puppet->busto()).center() + QPointF(0, 30)));
    return s;
}

std::optional<PageShot> page6(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto* puppet = thePuppet(walk, missing);
    if (!puppet) return std::nullopt;
    const QPointF from = app.rectOf(*puppet->busto()).center();
    const QPointF to = from + QPointF(60, 10);
    app.drag(from, to);
    app.frames(2);
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::drag(from, to));
    // OK is marked, not tapped; page7 still needs pose mode.
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) s.marks.push_back(Mark::tap(ok->center()));
    return s;
}

std::optional<PageShot> page7(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!thePuppet(walk, missing)) return std::nullopt;
    std::vector<std::shared_ptr<Components::ButtonVariante>> buttons;
    for (const auto& b : MenuOggetto::menu()->bottoniUsati())
        if (auto v = std::dynamic_pointer_cast<Components::ButtonVariante>(b)) buttons.push_back(v);
    // The right hand's variants: open, fist, pointing, then the bat.
    std::shared_ptr<Components::ButtonVariante> hand;
    for (const auto& b : buttons)
        if (b->variante && b->variante->nome == QStringLiteral("manodx")) hand = b;
    if (!hand) {
        missing = QStringLiteral("the batter's hand variants");
        return std::nullopt;
    }
    // Each tap is followed by a look at the current variant, so the loop stops as soon as it is 4.
    // The limit of 8 taps ends it if that number never comes up.
    for (int i = 0; i < 8 && hand->variante->VarianteCorrente != 4; ++i) {
        app.tap(*hand);
        app.frames(2);
    }
    // The screen to the left: the note stands beside the buttons.
    PageShot s = takeShot(app, QRectF(24, 176, 526, 0));
    // All places are measured before OK is tapped below. The shot, 526 wide from x = 24, ends at
    // 550 and leaves 218 of the page's 768 units for the notes.
    s.marks.push_back(Mark::tap(app.rectOf(*hand).center()));
    // front() is there for certain: `hand` was found in this same list.
    s.pointers.push_back({0, app.rectOf(*buttons.front()).center() + QPointF(-30, -20)});
    s.pointers.push_back({1, app.rectOf(*hand).center() + QPointF(30, 0)});
    // Pose mode ends with OK; a tap on the empty scene deselects.
    if (auto ok = itemMenuButton(app, MenuOggetto::btOk)) app.tap(ok->center());
    app.frames(3);
    app.tap(emptySpot(app, walk));
    app.frames(3);
    return s;
}

std::optional<PageShot> page8(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    app.tap(mainMenuItem(app, Components::MenuMain::BT_ADD_OBJECT));
    app.settle();
    auto picker = app.screen<views::ObjectSelectorView>();
    if (!picker) {
        missing = QStringLiteral("the object picker");
        return std::nullopt;
    }
    app.waitUntil([&] { return picker->LoadComplete(); });
    app.settle();
    std::shared_ptr<Components::IconObject> cell;
    for (const auto& c : picker->cells())
        if (c->infoOggetto()->nome == kObject) cell = c;
    // The null test comes first, so the cell is dereferenced only when one was found.
    if (!cell || !revealInScroller(app, picker->scrollerBox(), *cell)) {
        missing = QStringLiteral("the object %1 in the picker").arg(kObject);
        return std::nullopt;
    }
    // The picture is taken before the tap, because the tap chooses the object and the picker is
    // what the page shows.
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::tap(app.rectOf(*cell).center()));
    s.insets.push_back(Inset::lens(app.rectOf(*cell).center(), 90, 1.8, s.toPage({384, 700})));
    auto* scena = Code::Core::scenaCorrente();
    // The new object is known by the container's growth: with 3 children before, the page waits
    // for a fourth and takes child 3, the last. If none comes, walk.object stays as it was and
    // page9 reports an empty one.
    const int before = scena->container()->numChildren();
    app.tap(*cell);
    app.settle();
    app.waitUntil([&] { return scena->container()->numChildren() > before; });
    if (scena->container()->numChildren() > before)
        walk.object = scena->container()->getChildAt(scena->container()->numChildren() - 1);
    return s;
}

std::optional<PageShot> page9(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    const auto object = walk.object;
    if (!object) {
        missing = QStringLiteral("the object added from the picker");
        return std::nullopt;
    }
    app.settle();
    // Down beside the batter's feet.
    const QPointF from = app.rectOf(*object).center();
    const QPointF to(560, 760);
    app.drag(from, to);
    app.frames(3);
    PageShot s = takeShot(app, QRectF(24, 176, 526, 0));
    s.marks.push_back(Mark::drag(from, to));
    // Two fingers zoom the scene, not the object: the top row turns and resizes it.
    if (auto zoom = itemMenuButton(app, MenuOggetto::btZoomMeno))
        s.pointers.push_back({1, zoom->center() + QPointF(0, 30)});
    // Performed after the shot, to deselect the object for the pages that follow.
    app.tap(emptySpot(app, walk));
    app.frames(3);
    return s;
}

}  // namespace

// The order is part of the script: the pages work on one running app and one Walk, and each starts
// from the state the one before it left.
void addMenuAndPuppetPages(std::vector<ScriptPage>& pages)
{
    pages.push_back({1, page1});
    pages.push_back({2, page2});
    pages.push_back({3, page3});
    pages.push_back({4, page4});
    pages.push_back({5, page5});
    pages.push_back({6, page6});
    pages.push_back({7, page7});
    pages.push_back({8, page8});
    pages.push_back({9, page9});
}

}  // namespace helppictures
