/*
 * Turns abstract actions, a kind plus four numbers, into clicks, holds, drags and typing sent to a
 * running editor. Actions come from a seeded generator or from text; `perform` brings the app back
 * to the editor screen, then resolves the numbers against the items, menu buttons or picker cells
 * it finds at that moment. Shared helpers get the app into the state an action needs (something
 * selected, edit mode on or off, main menu open) and report false when they can't. Input is
 * followed by a settle before the next state is read, because menus, pickers and the selection
 * change as a result of it.
 */
#include "harness/EditorActions.h"

#include "Code/Core.h"
#include "Code/IOggettoScenaKinds.h"
#include "Code/InfoScena.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/BalloonCtrl.h"
#include "Components/MenuEditBackground.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/MessageBox.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "Components/WindowTextCtrl.h"
#include "Components/grid/IconCells.h"
#include "harness/LiveEditor.h"
#include "platform/text/TextArea.h"
#include "views/MainView.h"
#include "views/grids/BackgroundSelectorView.h"
#include "views/grids/ObjectSelectorView.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace harness {

namespace {

using platform::DisplayObject;
using platform::DisplayObjectPtr;
using Kind = EditorAction::Kind;
using M = Components::MenuOggetto;

// Weights are relative to their sum, 107 for the table below, so AddPuppet with 6 is drawn about 6
// times in 107. Changing a weight or the order of the rows changes what a given seed generates.
struct Weighted {
    Kind kind;
    int weight;
};
// A session adds, selects, drags and edits often; it changes the background,
// opens the gallery and starts a new scene now and then.
constexpr Weighted kMix[] = {
    {Kind::AddPuppet, 6},     {Kind::AddObject, 8},    {Kind::AddBalloon, 5},      {Kind::TapItem, 10},
    {Kind::TapEmpty, 6},      {Kind::DragItem, 10},    {Kind::PoseLimb, 6},        {Kind::Flip, 4},
    {Kind::Turn, 4},          {Kind::Zoom, 4},         {Kind::Raise, 4},           {Kind::Lower, 4},
    {Kind::ChangeVariant, 3}, {Kind::TypeText, 4},     {Kind::DragTail, 5},        {Kind::DeleteByBin, 3},
    {Kind::DeleteByDrag, 3},  {Kind::EditOn, 5},       {Kind::EditOff, 4},         {Kind::ChangeBackground, 3},
    {Kind::NewPortrait, 1},   {Kind::NewLandscape, 1}, {Kind::OpenFromGallery, 2}, {Kind::Save, 2},
};

// Picked by position from an action's number, so adding, removing or reordering texts changes what
// an already recorded sequence types.
const QStringList kTexts = {QStringLiteral("Ciao!"),
                            QStringLiteral("Che bella giornata"),
                            QStringLiteral("Aiuto"),
                            QStringLiteral("Hai visto il mio cappello?"),
                            QStringLiteral("Zitto! Ci sentono."),
                            QStringLiteral("Ehi")};

// The middle of the bounding box in stage coordinates. It suits buttons and cells; a scene item's
// drawn shape may not cover its own middle, or another item may lie on top, which is why items go
// through `visiblePointOn` instead.
QPointF centreOf(const DisplayObject& node) { return node.getBounds(nullptr).center(); }

// Maps a number in [0, 1) to a position: u = 0.5 with n = 5 gives 2. The upper clamp keeps a
// product that rounds up to n inside the list. With n = 0 the result is -1, so callers check for
// an empty list first.
int index(double u, std::size_t n) { return std::min<int>(static_cast<int>(n) - 1, static_cast<int>(u * n)); }

// Null when another kind of screen is in front, so it serves both to test which screen is active
// and to get at it.
template <class T>
std::shared_ptr<T> activeAs(const LiveEditor& app)
{
    return std::dynamic_pointer_cast<T>(app.activeScreen());
}

// Cells whose middle a press reaches (inside the grid's view).
template <class CellPtr>
std::vector<CellPtr> reachable(const LiveEditor& app, const std::vector<CellPtr>& cells)
{
    std::vector<CellPtr> out;
    const QRectF screen(0, 0, app.stage().stageWidth(), app.stage().stageHeight());
    for (const auto& cell : cells) {
        if (!cell || !cell->stage()) continue;
        // The stage finds targets off its edges too (a scrolled list's far cells).
        if (!screen.contains(centreOf(*cell))) continue;
        const auto target = app.stage().targetAt(centreOf(*cell));
        // The stage reports the deepest target, which may be a picture or label inside the cell,
        // so the parents are climbed until the cell turns up. If something else covers the middle,
        // the climb ends at the root and the cell is left out.
        for (const DisplayObject* n = target.get(); n; n = n->parent())
            if (n == cell.get()) {
                out.push_back(cell);
                break;
            }
    }
    return out;
}

// Depth-first search in which a later match replaces an earlier one, so of several open boxes the
// one last in child order is returned. Hidden children are not entered, so a box inside a hidden
// container does not count. Null when none is open.
const Components::MessageBox* openMessageBox(const DisplayObject& node)
{
    const Components::MessageBox* found = nullptr;
    if (const auto* box = dynamic_cast<const Components::MessageBox*>(&node); box && box->visible() && !box->isClosed())
        found = box;
    if (const auto* c = dynamic_cast<const platform::DisplayContainer*>(&node))
        for (const auto& child : c->children())
            if (child->visible())
                if (const auto* inner = openMessageBox(*child)) found = inner;
    return found;
}

}  // namespace

// Descriptions ---------------------------------------------------------------------

QString EditorAction::name(Kind kind)
{
    // Indexed by the enum's value: this order must match `Kind` exactly, and a new kind needs its
    // name at the same position. Since `parse` looks names up through the same table, a mismatch
    // would go unnoticed in a round trip.
    static const char* const names[] = {"AddPuppet",     "AddObject",    "AddBalloon",      "TapItem",
                                        "TapEmpty",      "DragItem",     "PoseLimb",        "Flip",
                                        "Turn",          "Zoom",         "Raise",           "Lower",
                                        "ChangeVariant", "TypeText",     "DragTail",        "DeleteByBin",
                                        "DeleteByDrag",  "EditOn",       "EditOff",         "ChangeBackground",
                                        "NewPortrait",   "NewLandscape", "OpenFromGallery", "Save"};
    return QString::fromLatin1(names[static_cast<int>(kind)]);
}

QString EditorAction::describe() const
{
    // Six places: the generator draws millionths, so the text reads back exactly.
    return QStringLiteral("%1(%2, %3, %4, %5)")
        .arg(name(kind))
        .arg(u[0], 0, 'f', 6)
        .arg(u[1], 0, 'f', 6)
        .arg(u[2], 0, 'f', 6)
        .arg(u[3], 0, 'f', 6);
}

std::optional<EditorAction> EditorAction::parse(const QString& text)
{
    const QString t = text.trimmed();
    const int open = t.indexOf(QLatin1Char('(')), close = t.lastIndexOf(QLatin1Char(')'));
    // The parenthesis may not come first, as the name would be empty, and the closing one must end
    // the text, so trailing characters make it unreadable.
    if (open <= 0 || close != t.size() - 1) return std::nullopt;
    EditorAction a;
    bool named = false;
    // The search runs over the enum itself, so a kind becomes readable as soon as it has a name.
    // The match is case-sensitive and allows no space before the parenthesis.
    for (int k = 0; k < static_cast<int>(Kind::kCount) && !named; ++k) {
        if (name(static_cast<Kind>(k)) != t.left(open)) continue;
        a.kind = static_cast<Kind>(k);
        named = true;
    }
    const QStringList numbers = t.mid(open + 1, close - open - 1).split(QLatin1Char(','));
    if (!named || numbers.size() != static_cast<int>(a.u.size())) return std::nullopt;
    for (int i = 0; i < numbers.size(); ++i) {
        bool ok = false;
        a.u[i] = numbers[i].trimmed().toDouble(&ok);
        // 1 itself is refused, as the numbers are in [0, 1); `index` and the distance formulas
        // rely on that range.
        if (!ok || a.u[i] < 0 || a.u[i] >= 1) return std::nullopt;
    }
    return a;
}

QString describeSequence(const std::vector<EditorAction>& actions)
{
    QStringList parts;
    for (const auto& a : actions) parts << a.describe();
    return parts.join(QStringLiteral("; "));
}

// The inverse of `describeSequence`: the space after each semicolon is trimmed by `parse`. One
// unreadable part discards the whole sequence, while an empty text gives an empty sequence rather
// than a failure.
std::optional<std::vector<EditorAction>> parseSequence(const QString& text)
{
    std::vector<EditorAction> out;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const auto a = EditorAction::parse(part);
        if (!a) return std::nullopt;
        out.push_back(*a);
    }
    return out;
}

// Must name the same kinds that `perform` hands to `goToGallery`.
bool EditorAction::visitsGallery() const
{
    return kind == Kind::NewPortrait || kind == Kind::NewLandscape || kind == Kind::OpenFromGallery ||
           kind == Kind::Save;
}

EditorAction EditorActions::random(std::mt19937_64& rng)
{
    int total = 0;
    for (const auto& w : kMix) total += w.weight;
    // Weighted draw: r is walked down the table, less each weight passed. With r = 10, AddPuppet's
    // 6 is passed and leaves 4, which is below AddObject's 8, so AddObject is chosen. As r stays
    // below the total, the walk ends on a row.
    int r = std::uniform_int_distribution<int>(0, total - 1)(rng);
    EditorAction a;
    for (const auto& w : kMix) {
        if (r < w.weight) {
            a.kind = w.kind;
            break;
        }
        r -= w.weight;
    }
    std::uniform_int_distribution<int> millionths(0, 999999);
    // The four numbers are drawn whether or not the kind uses them, so an action takes the same
    // draws whatever its kind. Whole millionths keep the largest value at 0.999999, below 1.
    for (double& v : a.u) v = millionths(rng) / 1e6;
    return a;
}

// One generator feeds the whole run, so a shorter count gives the beginning of a longer one for
// the same seed. The standard leaves the distributions' algorithm to the library, so another
// standard library may give other actions.
std::vector<EditorAction> EditorActions::sequence(std::uint64_t seed, int count)
{
    std::mt19937_64 rng(seed);
    std::vector<EditorAction> out;
    for (int i = 0; i < count; ++i) out.push_back(random(rng));
    return out;
}

// Where things are -----------------------------------------------------------------

std::vector<DisplayObjectPtr> EditorActions::items() const
{
    // A copy in child order, bottom item first, which `visiblePointOn` relies on to know what lies
    // above. Being a copy, it stays usable if input changes the scene's children.
    const auto& children = app_.scena().container()->children();
    return {children.begin(), children.end()};
}

// Looks at what a press at this point would really hit, so a scene point covered by a menu fails.
bool EditorActions::inScene(QPointF p) const { return app_.scena().InObjectChild(app_.stage().targetAt(p).get()); }

std::optional<QPointF> EditorActions::visiblePointOn(const DisplayObject& item) const
{
    const QRectF screen(0, 0, app_.stage().stageWidth(), app_.stage().stageHeight());
    // The item is cut to the screen, less a 2 pixel margin, before sampling. For an item half off
    // the screen, the middle sought is therefore that of the part still showing.
    const QRectF b = item.getBounds(nullptr) & screen.adjusted(2, 2, -2, -2);
    if (b.isEmpty()) return std::nullopt;
    const auto all = items();
    const auto self = std::find_if(all.begin(), all.end(), [&](const DisplayObjectPtr& i) { return i.get() == &item; });
    if (self == all.end()) return std::nullopt;
    std::optional<QPointF> best;
    double bestDistance = 0;
    constexpr int kGrid = 9;
    for (int gy = 0; gy < kGrid; ++gy) {
        for (int gx = 0; gx < kGrid; ++gx) {
            // Samples the middles of a 9 by 9 grid: over a width of 90 from 0 they are 5, 15, up
            // to 85. As 9 is odd, the middle sample is the exact centre. A shape thinner than the
            // spacing can fall between samples and count as not visible.
            const QPointF p(b.left() + b.width() * (gx + 0.5) / kGrid, b.top() + b.height() * (gy + 0.5) / kGrid);
            if (!item.hitTestPoint(p, true)) continue;
            // Items after this one in the list are drawn above it and would take the press, so a
            // point they cover is no use.
            if (std::any_of(self + 1, all.end(),
                            [&](const DisplayObjectPtr& above) { return above->hitTestPoint(p, true); }))
                continue;
            if (!inScene(p)) continue;
            const double d = std::hypot(p.x() - b.center().x(), p.y() - b.center().y());
            if (!best || d < bestDistance) best = p, bestDistance = d;
        }
    }
    return best;
}

std::optional<QPointF> EditorActions::emptyPoint(double u, double v) const
{
    const double w = app_.stage().stageWidth(), h = app_.stage().stageHeight();
    const auto all = items();
    for (int k = 0; k < 60; ++k) {
        // The first try is (u, v) itself, scaled into the inner 90% of the stage; later ones step
        // by golden ratio fractions, wrapping at 1, so successive tries land well apart. With u =
        // 0.5 and a width of 768, x is 384 first and about 120 next. After 60 tries the scene
        // counts as full.
        const QPointF p(w * (0.05 + 0.9 * std::fmod(u + k * 0.6180339887, 1.0)),
                        h * (0.05 + 0.9 * std::fmod(v + k * 0.3819660113, 1.0)));
        if (std::any_of(all.begin(), all.end(), [&](const DisplayObjectPtr& i) { return i->hitTestPoint(p, true); }))
            continue;
        if (inScene(p)) return p;
    }
    return std::nullopt;
}

// Chooses among the items a press can reach, not the whole list, so a covered item doesn't waste
// the action. A non-null result has a visible point, which lets callers dereference
// `visiblePointOn` directly as long as no input is sent in between.
DisplayObjectPtr EditorActions::pick(const std::vector<DisplayObjectPtr>& from, double u) const
{
    std::vector<DisplayObjectPtr> reachableItems;
    for (const auto& i : from)
        if (visiblePointOn(*i)) reachableItems.push_back(i);
    if (reachableItems.empty()) return nullptr;
    return reachableItems[index(u, reachableItems.size())];
}

std::optional<QPointF> EditorActions::itemMenuButtonCentre(int bottone) const
{
    const auto menu = M::menu();
    if (!menu) return std::nullopt;
    const auto button = menu->bottone(static_cast<M::Bottone>(bottone));
    if (!button || !button->stage() || !button->visible()) return std::nullopt;
    // Being on the stage and visible is not enough: the button must also be among those the menu
    // currently uses for the selected item.
    const auto used = menu->bottoniUsati();
    if (std::find(used.begin(), used.end(), button) == used.end()) return std::nullopt;
    return centreOf(*button);
}

bool EditorActions::settle() { return app_.settle(); }

// Steps that actions share -----------------------------------------------------------

bool EditorActions::clickItemMenuButton(int bottone)
{
    const auto at = itemMenuButtonCentre(bottone);
    if (!at) return false;
    app_.click(*at);
    settle();
    return true;
}

bool EditorActions::holdItemMenuButton(int bottone, int frames)
{
    const auto at = itemMenuButtonCentre(bottone);
    if (!at) return false;
    app_.hold(*at, frames);
    settle();
    return true;
}

// Buttons are numbered from 1 here. False means no box was open or it has no such button; callers
// that merely expect a possible question can ignore that.
bool EditorActions::answerMessageBox(int button)
{
    const Components::MessageBox* box = openMessageBox(app_.stage());
    if (!box) return false;
    const auto b = box->button(button - 1);  // the box counts its buttons from 0
    if (!b) return false;
    app_.click(centreOf(*b));
    settle();
    return true;
}

bool EditorActions::ensureSelection(double u, bool allowEdit)
{
    Code::Scena& scena = app_.scena();
    // Leaving edit mode may keep the item selected, in which case the next line accepts it and u
    // goes unused. If Ok could not be pressed, edit mode is still on and the call fails.
    if (scena.inEditObject() && !allowEdit) clickItemMenuButton(M::btOk);
    if (scena.selezione()) return !scena.inEditObject() || allowEdit;
    const auto item = pick(items(), u);
    if (!item) return false;
    app_.click(*visiblePointOn(*item));
    settle();
    return scena.selezione() != nullptr && (!scena.inEditObject() || allowEdit);
}

bool EditorActions::ensureEditOf(bool puppet, double u)
{
    Code::Scena& scena = app_.scena();
    const auto isKind = [&](const DisplayObject* node) {
        return puppet ? dynamic_cast<const Components::PuppetCtrl*>(node) != nullptr
                      : dynamic_cast<const Components::BalloonCtrl*>(node) != nullptr;
    };
    // When the right kind is already being edited it is kept, so a run of poses or texts works on
    // the same item and u is ignored.
    if (scena.inEditObject() && isKind(scena.selezione().get())) return true;
    if (scena.inEditObject()) clickItemMenuButton(M::btOk);
    std::vector<DisplayObjectPtr> candidates;
    for (const auto& i : items())
        if (isKind(i.get())) candidates.push_back(i);
    const auto item = pick(candidates, u);
    if (!item) return false;
    app_.doubleClick(*visiblePointOn(*item));
    settle();
    // Comparing with the picked item catches a double click that opened something else. On success
    // the selection is of the kind asked for, so callers can cast it without a check.
    return scena.inEditObject() && scena.selezione() == item;
}

// Works from the editor screen and fails on others. Edit mode is closed with Ok first, then the
// menu is opened if parked, and only then is the entry clicked.
bool EditorActions::openMainMenuAndClick(const QString& item)
{
    Code::Scena& scena = app_.scena();
    if (!activeAs<views::MainView>(app_)) return false;
    if (scena.inEditObject()) clickItemMenuButton(M::btOk);
    auto* menu = dynamic_cast<Components::MenuMain*>(Components::MenuWindow::madeMenuMain());
    if (!menu || !menu->stage()) return false;
    if (!menu->Visibile()) {
        // Parked: only its tab shows above the bottom edge.
        const QRectF screen(0, 0, app_.stage().stageWidth(), app_.stage().stageHeight());
        const QRectF shown = menu->getBounds(nullptr) & screen;
        if (shown.isEmpty()) return false;
        app_.click(shown.center());
        settle();
        if (!menu->Visibile()) return false;
    }
    const auto button = menu->button(item);
    if (!button) return false;
    // Called after edit mode is closed and the menu is open, the last moment before the click, so
    // the callback sees the scene with those steps already done.
    if (item == Components::MenuMain::BT_SAVE && beforeGallery) beforeGallery();
    app_.click(centreOf(*button));
    settle();
    return true;
}

ActionOutcome EditorActions::addFromMainMenu(const QString& item, const EditorAction& a)
{
    ActionOutcome out;
    if (!openMainMenuAndClick(item)) return out;
    // Set as soon as the menu entry was clicked: input has been sent even if the picker turns out
    // to have no cell to choose.
    out.applied = true;
    // Closes a picker that offers nothing reachable, with its own button or else the back key, so
    // the next action starts from the editor.
    const auto leaveWith = [&](const std::shared_ptr<Code::TastoManager>& close) {
        if (close) app_.click(centreOf(*close));
        else app_.backKey();
        settle();
    };
    // The screen that actually opened decides what to do, not the menu entry. Puppets and
    // backgrounds take a double click, objects a single one.
    if (auto view = activeAs<views::PuppetSelectorView>(app_)) {
        const auto cells = reachable(app_, view->puppetSelector().cells());
        if (cells.empty()) return leaveWith(view->btClose()), out;
        const auto& cell = cells[index(a.u[0], cells.size())];
        out.note = cell->infoPuppet()->className.value_or(QString());
        app_.doubleClick(centreOf(*cell));
    } else if (auto view = activeAs<views::ObjectSelectorView>(app_)) {
        const auto cells = reachable(app_, view->cells());
        if (cells.empty()) return leaveWith(view->btClose()), out;
        const auto& cell = cells[index(a.u[0], cells.size())];
        out.note = cell->infoOggetto()->file;
        app_.click(centreOf(*cell));
    } else if (auto view = activeAs<views::BackgroundSelectorView>(app_)) {
        const auto cells = reachable(app_, view->cells());
        if (cells.empty()) return leaveWith(view->btClose()), out;
        const auto& cell = cells[index(a.u[0], cells.size())];
        out.note = cell->infoBackground()->nome;
        app_.doubleClick(centreOf(*cell));
        // The position menu can appear only once the choice has been handled, so the app settles
        // before it is looked for.
        settle();
        // A picture that may move: framed with the position menu, then Ok.
        auto* position = dynamic_cast<Components::MenuEditBackground*>(Components::MenuWindow::menuEditBackground());
        if (position && position->Visibile()) {
            static const char* const holds[] = {"btMoveLeft", "btMoveRight", "btMoveUp",
                                                "btMoveDown", "btZoomIn",    "btZoomOut"};
            if (const auto b = position->button(QString::fromLatin1(holds[index(a.u[1], 6)])))
                app_.hold(centreOf(*b), 3 + static_cast<int>(a.u[2] * 30));
            if (const auto ok = position->button(Components::MenuEditBackground::BT_OK)) app_.click(centreOf(*ok));
        }
    }
    settle();
    return out;
}

ActionOutcome EditorActions::goToGallery(const EditorAction& a)
{
    ActionOutcome out;
    if (!openMainMenuAndClick(Components::MenuMain::BT_SAVE)) return out;
    out.applied = true;
    // A changed scene already in the gallery: Yes, Duplicate or No.
    const int answer = a.u[3] < 0.7 ? 1 : a.u[3] < 0.85 ? 3 : 2;
    if (answerMessageBox(answer)) out.note = QStringLiteral("answered %1").arg(answer);
    auto gallery = activeAs<views::SceneManagerView>(app_);
    if (!gallery) return out;
    switch (a.kind) {
    case Kind::NewPortrait: app_.click(centreOf(*gallery->btNewSceneVertical())); break;
    case Kind::NewLandscape: app_.click(centreOf(*gallery->btNewSceneHoriz())); break;
    case Kind::OpenFromGallery: {
        const auto cells = reachable(app_, gallery->cells());
        if (cells.empty()) {
            app_.backKey();
            break;
        }
        const auto& cell = cells[index(a.u[0], cells.size())];
        // Taken from the cell before the double click. Unlike `openSavedScene`, nothing here
        // checks that the scene then loaded.
        out.opened = cell->infoScena()->guid;
        out.note += QStringLiteral(" opened %1").arg(out.opened);
        app_.doubleClick(centreOf(*cell));
        break;
    }
    // Save has done its work on the way in, so it just leaves the gallery again.
    default: app_.backKey(); break;
    }
    settle();
    return out;
}

bool EditorActions::openSavedScene(const QString& guid)
{
    if (!openMainMenuAndClick(Components::MenuMain::BT_SAVE)) return false;
    answerMessageBox(2);  // a fresh start has nothing to save, but should it ask: No
    auto gallery = activeAs<views::SceneManagerView>(app_);
    if (!gallery) return false;
    // Searches the cells a press can reach, so a scene scrolled out of view counts as not listed.
    for (const auto& cell : reachable(app_, gallery->cells())) {
        if (cell->infoScena()->guid != guid) continue;
        app_.doubleClick(centreOf(*cell));
        settle();
        // Success needs the editor in front, the asked-for scene in it and no load still pending;
        // the double click alone proves none of these.
        return activeAs<views::MainView>(app_) && app_.scena().Guid() == guid && !app_.scena().isLoadPending();
    }
    app_.backKey();
    settle();
    return false;
}

// The actions ----------------------------------------------------------------------

ActionOutcome EditorActions::perform(const EditorAction& a)
{
    ActionOutcome out;
    Code::Scena& scena = app_.scena();
    const double w = app_.stage().stageWidth(), h = app_.stage().stageHeight();
    // Keeps drag ends 3% inside the edges: on a width of 768, x stays between about 23 and 745.
    const auto clampToScreen = [&](QPointF p) {
        return QPointF(std::clamp(p.x(), 0.03 * w, 0.97 * w), std::clamp(p.y(), 0.03 * h, 0.97 * h));
    };
    if (!activeAs<views::MainView>(app_)) {
        // Back to the editor first (a screen left open by an earlier step).
        app_.backKey();
        settle();
        // Back is pressed once. If the editor still isn't in front, the action is given up with
        // `applied` false.
        if (!activeAs<views::MainView>(app_)) return out;
    }
    switch (a.kind) {
    case Kind::AddPuppet: return addFromMainMenu(Components::MenuMain::BT_ADD_PUPPET, a);
    case Kind::AddObject: return addFromMainMenu(Components::MenuMain::BT_ADD_OBJECT, a);
    case Kind::ChangeBackground: return addFromMainMenu(Components::MenuMain::BT_CHANGE_BACKGROUND, a);
    case Kind::AddBalloon:
        out.applied = openMainMenuAndClick(Components::MenuMain::BT_ADD_TEXT);
        settle();
        return out;
    case Kind::NewPortrait:
    case Kind::NewLandscape:
    case Kind::OpenFromGallery:
    case Kind::Save: return goToGallery(a);
    case Kind::TapItem: {
        const auto item = pick(items(), a.u[0]);
        if (!item) return out;
        app_.click(*visiblePointOn(*item));
        out.applied = true;
        break;
    }
    case Kind::TapEmpty: {
        const auto p = emptyPoint(a.u[0], a.u[1]);
        if (!p) return out;
        app_.click(*p);
        out.applied = true;
        break;
    }
    case Kind::DragItem: {
        if (scena.inEditObject()) clickItemMenuButton(M::btOk);
        const auto item = pick(items(), a.u[0]);
        if (!item) return out;
        const QPointF from = *visiblePointOn(*item);
        // The distance is up to a quarter of the screen either way: with a width of 768, a.u[1] =
        // 0.75 moves 96 pixels right and 0.5 not at all sideways.
        app_.drag(from, clampToScreen(from + QPointF((a.u[1] - 0.5) * 0.5 * w, (a.u[2] - 0.5) * 0.5 * h)));
        out.applied = true;
        break;
    }
    case Kind::PoseLimb: {
        if (!ensureEditOf(true, a.u[0])) return out;
        const auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(scena.selezione());
        std::vector<DisplayObjectPtr> shown;
        // Handles that are hidden or off the stage cannot be grabbed, so the choice is made among
        // the rest.
        for (const auto& handle : puppet->handles())
            if (handle->visible() && handle->stage()) shown.push_back(handle);
        if (shown.empty()) return out;
        const QPointF from = centreOf(*shown[index(a.u[1], shown.size())]);
        app_.drag(from, clampToScreen(from + QPointF((a.u[2] - 0.5) * 0.3 * w, (a.u[3] - 0.5) * 0.3 * h)));
        out.applied = true;
        break;
    }
    case Kind::Flip:
        if (!ensureSelection(a.u[0])) return out;
        out.applied = clickItemMenuButton(M::btFlip);
        return out;
    case Kind::Turn:
        if (!ensureSelection(a.u[0])) return out;
        // The hold lasts 3 to 42 frames, so even the smallest number gives a real press.
        out.applied = holdItemMenuButton(a.u[1] < 0.5 ? M::btRotateSx : M::btRotateDx, 3 + int(a.u[2] * 40));
        return out;
    case Kind::Zoom:
        if (!ensureSelection(a.u[0])) return out;
        out.applied = holdItemMenuButton(a.u[1] < 0.5 ? M::btZoomPiu : M::btZoomMeno, 3 + int(a.u[2] * 30));
        return out;
    case Kind::Raise:
    case Kind::Lower:
        if (!ensureSelection(a.u[0])) return out;
        out.applied = clickItemMenuButton(a.kind == Kind::Raise ? M::btMoveUp : M::btMoveDown);
        return out;
    case Kind::ChangeVariant: {
        if (!ensureEditOf(true, a.u[0])) return out;
        std::vector<DisplayObjectPtr> variants;
        const auto menu = M::menu();
        for (const auto& b : menu->bottoniUsati()) {
            bool wrapped = false;
            // The menu's standard buttons can be fetched by number; a button in use that matches
            // none of them is taken as a variant of the puppet.
            for (int k = 0; k < M::kBottoni; ++k) wrapped = wrapped || b == menu->bottone(static_cast<M::Bottone>(k));
            if (!wrapped && b->stage() && b->visible()) variants.push_back(b);
        }
        if (variants.empty()) return out;
        app_.click(centreOf(*variants[index(a.u[1], variants.size())]));
        out.applied = true;
        break;
    }
    case Kind::TypeText: {
        if (!ensureEditOf(false, a.u[0])) return out;
        const auto menu = M::menu();
        auto window = menu && menu->windowText()
                          ? std::dynamic_pointer_cast<Components::WindowTextCtrl>(menu->windowText()->view())
                          : nullptr;
        if (!window || !window->textArea() || !window->textArea()->stage()) return out;
        app_.click(centreOf(*window->textArea()));
        const QString text = kTexts[index(a.u[1], kTexts.size())];
        app_.type(text);
        // Read straight after typing, before a change of kind or size, so the note shows what the
        // balloon made of the text itself.
        if (const auto balloon = std::dynamic_pointer_cast<Components::BalloonCtrl>(scena.selezione()))
            out.note = QStringLiteral("typed \"%1\", the balloon says \"%2\"").arg(text, balloon->testo);
        // Now and then a balloon of another kind or size.
        if (a.u[2] < 0.3) {
            // Kinds are numbered 1 to 4 and sizes 1 to 3: a.u[3] = 0.6 gives kind 3 or size 2.
            // From a.u[2] = 0.5 up, neither is changed.
            if (const auto b = window->btTipo(1 + index(a.u[3], 4))) app_.click(centreOf(*b));
        } else if (a.u[2] < 0.5) {
            if (const auto b = window->btSize(1 + index(a.u[3], 3))) app_.click(centreOf(*b));
        }
        out.applied = true;
        break;
    }
    case Kind::DragTail: {
        if (scena.inEditObject()) clickItemMenuButton(M::btOk);
        std::vector<std::shared_ptr<Components::BalloonCtrl>> balloons;
        for (const auto& i : items())
            if (auto b = std::dynamic_pointer_cast<Components::BalloonCtrl>(i)) balloons.push_back(b);
        if (balloons.empty()) return out;
        const auto& balloon = balloons[index(a.u[0], balloons.size())];
        const QPointF from = centreOf(*balloon->handle());
        // The handle is dragged from its own middle, which may lie outside the screen even when
        // the balloon shows; no press could start there.
        if (!QRectF(0, 0, w, h).contains(from)) return out;
        app_.drag(from, clampToScreen(from + QPointF((a.u[1] - 0.5) * 0.4 * w, (a.u[2] - 0.5) * 0.4 * h)));
        out.applied = true;
        break;
    }
    case Kind::DeleteByBin:
        if (!ensureSelection(a.u[0])) return out;
        if (!clickItemMenuButton(M::btDelete)) return out;
        // Yes four times in five, otherwise No, so cancelling a deletion is exercised as well.
        // `applied` is true either way, since it records input, not a deletion.
        answerMessageBox(a.u[1] < 0.8 ? 1 : 2);
        out.applied = true;
        return out;
    case Kind::DeleteByDrag: {
        if (!ensureSelection(a.u[0])) return out;
        const auto from = visiblePointOn(*scena.selezione());
        if (!from) return out;
        app_.move(*from);
        app_.press(*from);
        // Once the item moves, the menu shows only its bin.
        for (int i = 1; i <= 3; ++i) {
            app_.wait(16);
            app_.move(*from + QPointF(6 * i, 6 * i));
        }
        app_.frames(2);
        // The bin is looked up after the drag has begun because the menu changes then; a position
        // read earlier could be out of date.
        const auto bin = itemMenuButtonCentre(M::btDelete);
        const QPointF last = *from + QPointF(18, 18);
        // Without a bin the item is released where it is, 18 pixels from the start both ways,
        // which makes this a short ordinary drag.
        const QPointF to = bin ? *bin : last;
        // The way to the bin is covered in eight moves with waits between them, so the app sees a
        // continuing drag rather than one jump.
        for (int i = 1; i <= 8; ++i) {
            app_.wait(16);
            app_.move(last + (to - last) * (i / 8.0));
        }
        app_.frames(2);
        app_.release(to);
        out.applied = true;
        break;
    }
    case Kind::EditOn: {
        std::vector<DisplayObjectPtr> editable;
        // Only puppets and balloons are candidates here, recognised by their scene interfaces.
        for (const auto& i : items())
            if (dynamic_cast<Code::IPuppetScena*>(i.get()) || dynamic_cast<Code::IBalloonScena*>(i.get()))
                editable.push_back(i);
        const auto item = pick(editable, a.u[0]);
        if (!item) return out;
        app_.doubleClick(*visiblePointOn(*item));
        out.applied = true;
        break;
    }
    case Kind::EditOff:
        if (!scena.inEditObject()) return out;
        // Two ways out of edit mode: Ok, or a double click on an empty spot. The second also
        // stands in when Ok was chosen but could not be pressed.
        if (a.u[0] < 0.5 && clickItemMenuButton(M::btOk)) {
            out.applied = true;
            return out;
        }
        if (const auto p = emptyPoint(a.u[1], a.u[2])) {
            app_.doubleClick(*p);
            out.applied = true;
        }
        break;
    case Kind::kCount: break;
    }
    // Reached by the cases that end in `break`; those that return early have already settled
    // inside their helpers or sent nothing more.
    settle();
    return out;
}

}  // namespace harness
