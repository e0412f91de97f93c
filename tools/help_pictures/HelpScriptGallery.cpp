// Pages 22-30: the gallery, sharing, and the custom puppet's six steps.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/MenuMain.h"
#include "Components/MenuNewPhoto.h"
#include "Components/MenuShareScena.h"
#include "Components/MenuWindow.h"
#include "Components/PuntoControlloFaccia.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "Components/grid/IconCells.h"
#include "platform/display/Bitmap.h"
#include "platform/widgets/Scroller.h"
#include "rigs/PuppetClip.h"
#include "tools/help_pictures/HelpScript.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"
#include "views/photo/NewPuppetAccessories.h"
#include "views/photo/NewPuppetView.h"

namespace helppictures {

namespace {

// The custom puppet's body: a girl in a dress, whose head the face replaces.
const QString kBody = QStringLiteral("puppet_cheer");

// The cast fails when another screen is active, and `missing` is written only then. Pages 25 to 30
// ask again each time, as the walk does not store the editor. The returned pointer shares
// ownership, so the editor object outlives a tap that leaves the screen.
std::shared_ptr<views::NewPuppetView> editorOf(HelpApp& app, QString& missing)
{
    auto e = app.screen<views::NewPuppetView>();
    if (!e) missing = QStringLiteral("the custom-puppet editor");
    return e;
}

QPointF centreOf(HelpApp& app, const platform::DisplayObject& node) { return app.rectOf(node).center(); }

// A menu button's picture, above its caption.
QPointF pictureOf(HelpApp& app, const platform::DisplayObject& button)
{
    // Goes up from the centre by a fifth of the height: for a button 100 high centred at y 300,
    // the point is at 280.
    const QRectF r = app.rectOf(button);
    return r.center() - QPointF(0, r.height() * 0.2);
}

// The double tap and the new-scene tap are only drawn, not performed, so no other scene is opened
// and the later pages keep the one built so far.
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
    // The cells are fetched after this wait, since a list read during loading could lack the
    // sample that gets marked.
    app.waitUntil([&] { return gallery->grid().LoadComplete(); });
    app.settle();
    const auto cells = gallery->cells();
    // The picture and the buttons' places are taken before the gallery is closed. With fewer than
    // two cells there is no sample at index 1, and its mark is left out.
    PageShot s = takeShot(app);
    // Your scene stands first; a sample is double-tapped beside it, and a new one started below.
    if (cells.size() > 1) s.marks.push_back(Mark::doubleTap(app.rectOf(*cells[1]).center()));
    s.marks.push_back(Mark::tap(centreOf(app, *gallery->btNewSceneVertical())));
    // Back to the editor, the scene as it was.
    app.tap(*gallery->btClose());
    app.settle();
    // Page 23 opens the menu for itself, so this page leaves it closed.
    closeMainMenu(app);
    return s;
}

// Sharing is a menu and not a screen of its own, so it is looked up through MenuWindow and not
// with app.screen().
std::optional<PageShot> page23(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    app.tap(mainMenuItem(app, Components::MenuMain::BT_SHARE));
    app.settle();
    auto* menu = dynamic_cast<Components::MenuShareScena*>(Components::MenuWindow::menuShareScena());
    // The menu object may exist without being shown, so a non-null pointer alone does not prove
    // that the tap opened it.
    if (!menu || !menu->Visibile()) {
        missing = QStringLiteral("the share menu");
        return std::nullopt;
    }
    // The caption names every button; each shows its own caption.
    PageShot s = takeShot(app);
    if (auto close = menu->button(QStringLiteral("btClose"))) app.tap(*close);
    app.settle();
    closeMainMenu(app);
    return s;
}

// Passes through the puppet picker and the photo-source menu, and ends by tapping the camera,
// which has to lead to the editor that page 25 expects.
std::optional<PageShot> page24(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    if (!onEditor(app, missing)) return std::nullopt;
    openMainMenu(app);
    app.tap(mainMenuItem(app, Components::MenuMain::BT_ADD_PUPPET));
    app.settle();
    auto picker = app.screen<views::PuppetSelectorView>();
    if (!picker) {
        missing = QStringLiteral("the puppet picker");
        return std::nullopt;
    }
    app.waitUntil([&] { return picker->puppetSelector().LoadCompleted(); });
    // The picker's new-puppet button, shown in a lens beside the menu that follows.
    const QImage pickerScreen = app.screenshot();
    // Measured while the picker is up; the point serves first for the tap and then, with the
    // picker's screenshot, as the centre of the lens.
    const QPointF newPuppet = centreOf(app, *picker->btNewPuppet());
    app.tap(newPuppet);
    app.settle();
    auto* menu = dynamic_cast<Components::MenuNewPhoto*>(Components::MenuWindow::menuNewPhoto());
    if (!menu || !menu->Visibile()) {
        missing = QStringLiteral("the photo-source menu");
        return std::nullopt;
    }
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::tap(pictureOf(app, *menu->btCamera())));
    s.marks.push_back(Mark::tap(pictureOf(app, *menu->btGalleria())));
    Inset lens = Inset::lens(newPuppet, 110, 1.7, s.toPage({384, 420}));
    // The lens point lies on the picker, while the page's own picture shows the photo-source menu;
    // from that picture the lens would show the wrong thing.
    lens.from = pickerScreen;
    s.insets.push_back(lens);
    // The camera: on a computer, the test picture of a face.
    app.tap(*menu->btCamera());
    app.settle();
    return s;
}

// Marks the next button without tapping it. The following page does that, so the picture and the
// step change stay apart.
std::optional<PageShot> page25(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto e = editorOf(app, missing);
    if (!e) return std::nullopt;
    app.waitUntil([&] { return e->isReady(); });
    app.settle();
    // The photo moved a little, as a finger places it.
    const QPointF box = app.toUnits(e->contGroup()->localToGlobal({e->boxWidth() / 2, e->boxHeight() / 2}));
    // The box's centre went from local coordinates to stage pixels and then to units, at two
    // pixels a unit: pixel (768, 800) is (384, 400). The target is then (354, 424).
    const QPointF to = box + QPointF(-30, 24);
    app.drag(box, to);
    app.frames(3);
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::drag(box, to));
    s.marks.push_back(Mark::tap(centreOf(app, *e->btNext())));
    return s;
}

std::optional<PageShot> page26(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto e = editorOf(app, missing);
    if (!e) return std::nullopt;
    app.tap(*e->btNext());
    app.settle();
    // Proves that the tap on next was accepted; otherwise the code below would look for outline
    // points in the wrong step.
    if (e->passo() != 2) {
        missing = QStringLiteral("the outline step");
        return std::nullopt;
    }
    // A cheek's point pulled out to the face's edge.
    const auto& handles = e->faceMask()->puntiControllo();
    // The list must hold at least four points. The place is read before the drag, because the
    // handle moves with it and the mark needs the old position.
    const QPointF from = centreOf(app, *handles[3]);
    const QPointF to = from + QPointF(44, 16);
    app.drag(from, to);
    app.frames(3);
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::drag(from, to));
    // The points are small: a lens below the photo shows the one dragged.
    s.insets.push_back(Inset::lens(to, 60, 2.0, s.toPage({620, 900})));
    s.marks.push_back(Mark::tap(centreOf(app, *e->btNext())));
    return s;
}

// The body is chosen by the double tap at the very end, after the picture. Page 28 waits for the
// step that this brings on.
std::optional<PageShot> page27(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto e = editorOf(app, missing);
    if (!e) return std::nullopt;
    app.tap(*e->btNext());
    app.settle();
    if (e->passo() != 3 || !e->puppetSelector()) {
        missing = QStringLiteral("the body step");
        return std::nullopt;
    }
    app.waitUntil([&] { return e->puppetSelector()->LoadCompleted(); });
    app.settle();
    // Stays null when no cell has the class name; if several had it, the last would be used.
    std::shared_ptr<Components::IconPuppet> body;
    for (const auto& c : e->puppetSelector()->cells())
        if (c->infoPuppet()->className == kBody) body = c;
    if (!body) {
        missing = QStringLiteral("the body %1 in the grid").arg(kBody);
        return std::nullopt;
    }
    // The grid scrolled to the body, as a finger scrolls it.
    auto* scroller = dynamic_cast<platform::Scroller*>(e->puppetSelector()->parent());
    // A selector whose parent is not a scroller needs no scrolling: the page is still made,
    // without the scroll arrow and the second pointer.
    if (scroller && !revealInScroller(app, *scroller, *body)) {
        missing = QStringLiteral("the body %1 in view").arg(kBody);
        return std::nullopt;
    }
    // A smaller screen: the tags beside its top row, the notes below it.
    PageShot s = takeShot(app, QRectF(150, 176, 468, 0));
    // Taken after the scrolling, which changes where the cell lies on the screen.
    const QPointF cell = centreOf(app, *body);
    s.marks.push_back(Mark::doubleTap(cell));
    // This arrow is only drawn, as the scrolling is already done. With the viewport's bottom at
    // 900 it runs from y 820 up to 600, and pointer 2 at 760 lies on it.
    if (scroller) {
        const QRectF view = app.viewportOf(*scroller);
        s.marks.push_back(Mark::drag(QPointF(view.right() - 60, view.bottom() - 80),
                                     QPointF(view.right() - 60, view.bottom() - 300)));
    }
    s.pointers.push_back({1, cell + QPointF(-40, 60)});
    if (scroller) s.pointers.push_back({2, app.viewportOf(*scroller).bottomRight() - QPointF(60, 140)});
    s.pointers.push_back({3, centreOf(app, *e->btBack())});
    s.pointers.push_back({4, centreOf(app, *e->btNext())});
    app.doubleTap(cell);
    app.settle();
    return s;
}

std::optional<PageShot> page28(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto e = editorOf(app, missing);
    if (!e) return std::nullopt;
    // Page 27's double tap leads here, so the page waits for the step instead of tapping next. The
    // puppet is tested for null before its visibility is asked.
    app.waitUntil([&] { return e->passo() == 4 && e->puppet() && e->puppet()->visible(); });
    if (e->passo() != 4 || !e->btFaceEditBar()) {
        missing = QStringLiteral("the head step");
        return std::nullopt;
    }
    app.settle();
    // A held arrow moves the face; a held magnifier makes it larger.
    PageShot s;
    // Both buttons are worked before the single picture, so it shows the two effects together. A
    // button not found is passed over, and its mark is left out further down.
    for (const char* name : {"btMoveUp", "btZoomIn"}) {
        auto b = e->btFaceEditBar()->findDescendant(QString::fromLatin1(name));
        if (!b) continue;
        // Held for 12 frames between press and release, since the page shows a hold and not a tap.
        app.press(centreOf(app, *b));
        app.frames(12);
        app.release(centreOf(app, *b));
    }
    app.frames(3);
    s = takeShot(app);
    if (auto up = e->btFaceEditBar()->findDescendant(QStringLiteral("btMoveUp")))
        s.marks.push_back(Mark::hold(centreOf(app, *up)));
    if (auto zoom = e->btFaceEditBar()->findDescendant(QStringLiteral("btZoomIn")))
        s.marks.push_back(Mark::hold(centreOf(app, *zoom)));
    return s;
}

// The accessory strip's first cell whose name holds `kind`, brought into view.
platform::Bitmap* accessoryCell(HelpApp& app, views::NewPuppetView& e, const QString& kind)
{
    // Returns null when there is no strip or no matching cell came into view; page 29 reports both
    // as a missing hat. The pointer it returns does not own the cell.
    auto* acc = e.accessories();
    if (!acc) return nullptr;
    const auto& sc = *acc->scroller();
    // Looks first and then swipes left by 40 percent of the viewport, up to 30 times. A cell must
    // lie wholly inside from left to right: in a view from 100 to 700, one at 650 to 750 fails,
    // and after a shift of 240 it lies at 410 to 510 and is taken.
    for (int tries = 0; tries < 30; ++tries) {
        const QRectF view = app.viewportOf(sc);
        for (const auto& c : acc->cells()) {
            const QRectF r = app.rectOf(*c);
            if (c->name().contains(kind) && r.left() >= view.left() && r.right() <= view.right()) return c.get();
        }
        app.drag(QPointF(view.right() - 30, view.center().y()),
                 QPointF(view.right() - 30 - view.width() * 0.4, view.center().y()), 30);
        // Gives the strip time to come to rest, so that the next pass measures cells that no
        // longer move.
        app.wait(3000);
        app.frames(2);
    }
    return nullptr;
}

std::optional<PageShot> page29(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto e = editorOf(app, missing);
    if (!e) return std::nullopt;
    app.tap(*e->btNext());
    app.settle();
    if (e->passo() != 5 || !e->accessories()) {
        missing = QStringLiteral("the accessories step");
        return std::nullopt;
    }
    // The search for the hat reads the strip's cells, so they have to be built first.
    app.waitUntil([&] { return e->accessories()->stripBuilt(); });
    app.settle();
    platform::Bitmap* hat = accessoryCell(app, *e, QStringLiteral("cappello"));
    if (!hat) {
        missing = QStringLiteral("a hat in the accessory strip");
        return std::nullopt;
    }
    const QPointF cell = centreOf(app, *hat);
    app.tap(cell);
    app.frames(3);
    PageShot s;
    const auto holders = e->accessories()->holders();
    // Guards back() below, which must not be called on an empty list. The last holder is taken as
    // the hat just tapped.
    if (holders.empty()) {
        missing = QStringLiteral("a hat put on");
        return std::nullopt;
    }
    // The hat dragged up onto the head.
    const QPointF from = centreOf(app, *holders.back());
    // The y axis points down, so -24 moves the hat up.
    const QPointF to = from + QPointF(0, -24);
    app.drag(from, to);
    app.frames(3);
    s = takeShot(app);
    s.marks.push_back(Mark::tap(cell));
    s.marks.push_back(Mark::drag(from, to));
    return s;
}

// The last step: tries a pose, takes the picture, and only then taps OK, since the marks need the
// editor's buttons and puppet still on the screen.
std::optional<PageShot> page30(Walk& walk, QString& missing)
{
    HelpApp& app = walk.app;
    auto e = editorOf(app, missing);
    if (!e) return std::nullopt;
    app.tap(*e->btNext());
    app.settle();
    if (e->passo() != 6 || !e->puppet()) {
        missing = QStringLiteral("the try step");
        return std::nullopt;
    }
    // A hand raised, as a finger tries the pose.
    const auto pose = e->puppet()->GetPuppetPosition();
    const auto& clip = *e->puppet()->rigClip();
    // The pose is read as x, y pairs, and `hand` is the index of an x. The first pair is skipped
    // and the x farthest from zero wins: {0, 0, -40, 10, 65, -20, 30, 80} gives index 4, the point
    // (65, -20). On a tie the earlier pair stays. The pose must hold at least two pairs.
    std::size_t hand = 2;
    for (std::size_t i = 2; i + 1 < pose.size(); i += 2)
        if (std::abs(pose[i]) > std::abs(pose[hand])) hand = i;
    const QPointF handAt = app.toUnits(clip.localToGlobal({pose[hand], pose[hand + 1]}));
    // Two units back towards the middle, so the finger lands just inside the outermost point: x 65
    // is positive, so the start shifts left.
    const QPointF start = handAt + QPointF(pose[hand] > 0 ? -2 : 2, 0);
    const QPointF to = start + QPointF(0, -70);
    app.drag(start, to, 16);
    app.frames(3);
    PageShot s = takeShot(app);
    s.marks.push_back(Mark::drag(start, to));
    s.marks.push_back(Mark::tap(centreOf(app, *e->btOk())));
    // `e` still holds the editor here, so the button remains valid during the tap even if the
    // screen closes.
    app.tap(*e->btOk());
    app.settle();
    return s;
}

}  // namespace

// The six steps depend on this order: pages 26, 27, 29 and 30 first tap the next button that the
// page before left untouched, and page 28 relies on the body chosen on page 27.
void addGalleryAndCustomPuppetPages(std::vector<ScriptPage>& pages)
{
    pages.push_back({22, page22});
    pages.push_back({23, page23});
    pages.push_back({24, page24});
    pages.push_back({25, page25});
    pages.push_back({26, page26});
    pages.push_back({27, page27});
    pages.push_back({28, page28});
    pages.push_back({29, page29});
    pages.push_back({30, page30});
}

}  // namespace helppictures
