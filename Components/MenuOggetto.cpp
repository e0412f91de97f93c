/*
 * Polls the current scene once per frame and compares it with the state cached from the last
 * change; a difference makes `UpdateButtons` rebuild the whole menu. A rebuild releases the old
 * entries, collects the new ones in `bottoniUsati_`, computes the layout from their number, then
 * places them and attaches their listeners. Presses store a hold operation in `operazione_` that
 * the frame handler carries out, while clicks act on the scene directly. Wrapped buttons are made
 * once and kept, so whatever a rebuild or a drag changed on them has to be set again explicitly.
 */
#include "Components/MenuOggetto.h"

#include "Code/Core.h"
#include "Code/IOggettoScenaKinds.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/EditorScreen.h"
#include "Components/MessageBox.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/display/DisplayEvents.h"
#include "platform/input/InputEvents.h"
#include "platform/input/Stage.h"

#include <exception>

namespace Components {

namespace {

const QString kGroup = QStringLiteral("MenuOggetto");

// Indexed by `Bottone`, so the order must match the enum: entry 7, for example, is
// `flButtonDelete` because `btDelete` is 7. A button added in one place needs its face at the same
// position here.
const std::array<QString, MenuOggetto::kBottoni> kFaces = {
    QStringLiteral("flButtonFlip"),       QStringLiteral("flButtonRotateSx"), QStringLiteral("flButtonRotateDx"),
    QStringLiteral("flButtonZoomPiu"),    QStringLiteral("flButtonZoomMeno"), QStringLiteral("flButtonOk"),
    QStringLiteral("flButtonEditPuppet"), QStringLiteral("flButtonDelete"),   QStringLiteral("flButtonEditText"),
    QStringLiteral("flButtonMoveUp"),     QStringLiteral("flButtonMoveDown"), QStringLiteral("flButtonScenaZoomOut"),
};

constexpr int kDeleteNormalFrame = 1;
constexpr int kDeleteTargetFrame = 3;
constexpr double kDisabledAlpha = 0.4;

// Holds the one menu in a function-local static that starts out null, so `menu()` can fill it on
// demand and `releaseMenu` can empty it again.
std::shared_ptr<MenuOggetto>& theMenu()
{
    static std::shared_ptr<MenuOggetto> menu;
    return menu;
}

bool editorScreenExists() { return Components::EditorScreen::instance() != nullptr; }

}  // namespace

std::shared_ptr<MenuOggetto> MenuOggetto::menu()
{
    auto& m = theMenu();
    if (!m) {
        // A failed attempt stores nothing, so a later call tries again once the stage exists.
        platform::EventDispatcher* stage = Code::Core::stage();
        if (!stage) {
            QN::QNLog::Log(QStringLiteral("The item menu needs the stage"), QN::QNLog::ERRORE, kGroup);
            return nullptr;
        }
        m = std::make_shared<MenuOggetto>(*stage);
    }
    return m;
}

// Gives up this reference only; a holder of the shared pointer keeps its menu alive, and the next
// `menu()` call makes another one.
void MenuOggetto::releaseMenu() { theMenu().reset(); }

MenuOggetto::MenuOggetto(platform::EventDispatcher& stage)
{
    // All three registrations below capture `this`, so each carries the guard that expires with
    // the menu.
    const auto guard = lifetime_.weak();
    // Any release anywhere ends a hold, also one that slid off its button.
    stage.addEventListener(
        platform::PointerEvent::MOUSE_UP, [this](platform::Event&) { operazione_.clear(); }, 0, guard);
    platform::Runtime::instance().onEnterFrame([this] { onEnterFrame(); }, guard);
    // The frame handler rebuilds on a change of the watched state, and being put on the stage is
    // no such change, so the buttons are built here as well.
    addEventListener(
        platform::DisplayEvents::ADDED_TO_STAGE, [this](platform::Event&) { UpdateButtons(); }, 0, guard);
}

MenuOggetto::~MenuOggetto() = default;  // guarded listeners stop with the lifetime

std::vector<platform::DisplayObjectPtr> MenuOggetto::bottoniUsati() const
{
    std::vector<platform::DisplayObjectPtr> out;
    for (const menuButt& b : bottoniUsati_) out.push_back(b.tasto);
    return out;
}

// Per frame ------------------------------------------------------------------

void MenuOggetto::onEnterFrame()
{
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena) return;

    // A hold takes the whole frame: the cached state stays as it was, and any change made
    // meanwhile is noticed on the first frame after the release.
    if (!operazione_.isEmpty()) {
        if (operazione_ == ZOOM_IN) scena->Zoom(kZoomStep);
        else if (operazione_ == ZOOM_OUT) scena->Zoom(-kZoomStep);
        else if (operazione_ == ROTATE_LEFT) scena->Rotate(-kRotateStep);
        else if (operazione_ == ROTATE_RIGHT) scena->Rotate(kRotateStep);
        return;
    }

    // A drop is a drag seen last time that is over now. The test must come before the cache is
    // refreshed and before `trackDeleteTarget`, which clears `deleteOggetto_` as soon as no drag
    // is on; after either, the drop would go unnoticed.
    const bool dragging = scena->IsOggettoInTrasinamento();
    if (IsOggettoInTrasinamento_ && !dragging && deleteOggetto_ && oggettoSelezionato_) deleteSelection(*scena);

    // Read after a possible deletion, so the comparison below already sees the selection that it
    // left.
    const bool edit = scena->inEditObject();
    const platform::DisplayObjectPtr& selected = scena->selezione();
    const bool zoomed = scena->IsScenaZoomed();
    if (edit != inEditObject_ || dragging != IsOggettoInTrasinamento_ || selected != oggettoSelezionato_ ||
        zoomed != isScenaZoomed_) {
        inEditObject_ = edit;
        IsOggettoInTrasinamento_ = dragging;
        oggettoSelezionato_ = selected;
        isScenaZoomed_ = zoomed;
        UpdateButtons();
    } else if (bottoni_[btMoveUp] && contains(bottoni_[btMoveUp].get())) {
        // Once the items have changed and then rested a frame (not on every
        // frame of a tail drag, which moves the selection's drawing).
        const std::uint64_t revision = scena->container()->treeRevision();
        // Example: judged and last seen at revision 10, the items move to 11. On this frame 11
        // differs from the 10 seen before, so it is just noted; on the next, still 11, the buttons
        // are judged. A drag that raises the revision every frame keeps postponing this.
        if (revision != movesJudgedAt_ && revision == itemsSeenAt_) judgeMoveButtons(*scena);
        itemsSeenAt_ = revision;
    }

    // Comes after the rebuild, which resets the delete face and flag, so that a finger already on
    // the button lights it in the same frame.
    trackDeleteTarget();
}

void MenuOggetto::trackDeleteTarget()
{
    // The button may not have been made yet, or may be kept from earlier without being shown;
    // neither can be a drop target.
    const auto& del = bottoni_[btDelete];
    if (!del || !contains(del.get())) return;
    auto face = std::dynamic_pointer_cast<platform::Clip>(del->bottone());
    auto* stage = dynamic_cast<platform::Stage*>(Code::Core::stage());
    // The finger must lie on the drawn face, not merely inside its bounds.
    const bool over =
        oggettoSelezionato_ && IsOggettoInTrasinamento_ && stage && del->hitTestPoint(stage->pointerPosition(), true);
    // Kept until the next frame, where the drop test reads it: by then the drag has ended and the
    // finger's place no longer counts.
    deleteOggetto_ = over;
    if (face) face->gotoAndStop(over ? kDeleteTargetFrame : kDeleteNormalFrame);
}

// Rebuild --------------------------------------------------------------------

void MenuOggetto::UpdateButtons()
{
    if (!editorScreenExists()) return;
    ReleaseButtons();
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena) return;
    const bool zoomed = scena->IsScenaZoomed();
    // With nothing selected the menu is still needed for a zoomed view, which gets the zoom-out
    // button alone.
    if (!scena->selezione() && !zoomed) return;

    // Must be set before `addButtons`, which uses it to offer text editing; the end of this method
    // and the OK click read it too.
    isBalloon_ = dynamic_cast<Code::IBalloonScena*>(scena->selezione().get()) != nullptr;
    if (scena->selezione()) addButtons(*scena);
    if (zoomed) add(btScenaZoomOut, MenuRiga::Column, MenuAllineamento::FromStart);

    // Needs the finished list, since the number of buttons in each line decides the common scale.
    // The loop then places them in list order, each taking the next free position.
    CalcolaPosizioneBottoni();
    const auto guard = lifetime_.weak();
    // Taken by reference because the listener ids are stored in the entry; `ReleaseButtons` needs
    // them to detach the listeners from buttons that are used again. The handlers capture the
    // plain id, as the entries themselves move when the list shrinks.
    for (menuButt& b : bottoniUsati_) {
        const int id = b.bottone;
        b.pressListener = b.tasto->addEventListener(
            platform::PointerEvent::MOUSE_DOWN, [this, id](platform::Event&) { onPress(id); }, 0, guard);
        b.clickListener = b.tasto->addEventListener(
            platform::PointerEvent::CLICK, [this, id](platform::Event&) { onClick(id); }, 0, guard);
        PosizionaBottone(b);
        addChild(b.tasto);
    }

    // Done last, so that the text window is added above the buttons.
    if (isBalloon_ && scena->inEditObject()) showTextWindow(*scena);
}

void MenuOggetto::addButtons(Code::Scena& scena)
{
    const Code::IOggettoScena* item = Code::asOggettoScena(scena.selezione().get());
    if (!item) {
        QN::QNLog::Log(QStringLiteral("The selection is no scene item; the menu offers nothing for it"),
                       QN::QNLog::ALARM, kGroup);
        return;
    }
    // Dragging hides whatever would alter the item, but leaves delete as a drop target; edit mode
    // takes delete away and offers OK. Example: a puppet that supports everything, selected and at
    // rest, gets flip, two rotate and two zoom buttons from the left, delete from the right, and
    // edit, up and down in the column: six in the row, three in the column.
    const bool dragging = scena.IsOggettoInTrasinamento();
    const bool edit = scena.inEditObject();
    const bool puppet = dynamic_cast<const Code::IPuppetScena*>(item) != nullptr;
    using R = MenuRiga;
    using A = MenuAllineamento;

    if (!dragging && item->supportaFlipOriz()) add(btFlip, R::TopRow, A::FromStart);
    if (!dragging && item->supportaRotazione()) {
        add(btRotateSx, R::TopRow, A::FromStart);
        add(btRotateDx, R::TopRow, A::FromStart);
    }
    if (!dragging && item->supportaZoom()) {
        add(btZoomPiu, R::TopRow, A::FromStart);
        add(btZoomMeno, R::TopRow, A::FromStart);
    }
    if (edit) add(btOk, R::TopRow, A::FromEnd);
    if (!dragging && !edit && puppet) add(btEditPuppet, R::Column, A::FromStart);
    if (item->supportaDelete() && !edit) add(btDelete, R::TopRow, A::FromEnd);
    if (!dragging && !edit && isBalloon_) add(btEditText, R::TopRow, A::FromEnd);
    if (edit && item->getVarianti()) addVariantButtons(scena);
    if (!dragging && !edit) {
        add(btMoveUp, R::Column, A::FromStart);
        add(btMoveDown, R::Column, A::FromStart);
        // Must follow the two `add` calls: they create the buttons, which `judgeMoveButtons` uses
        // without a null check.
        judgeMoveButtons(scena);
    }
}

// A move that changes nothing is not offered. Judged at each rebuild and
// again once the items have changed meanwhile (an object whose clip arrives
// after it was selected, an item turned or scaled with the menu).
void MenuOggetto::judgeMoveButtons(Code::Scena& scena)
{
    const bool up = scena.HaOggettiSopra();
    const bool down = scena.HaOggettiSotto();
    // Both states are written out in full, because the buttons are reused and would otherwise keep
    // the dimming from an earlier selection.
    bottoni_[btMoveUp]->setEnabled(up);
    bottoni_[btMoveUp]->setAlpha(up ? 1 : kDisabledAlpha);
    bottoni_[btMoveDown]->setEnabled(down);
    bottoni_[btMoveDown]->setAlpha(down ? 1 : kDisabledAlpha);
    movesJudgedAt_ = scena.container()->treeRevision();
}

void MenuOggetto::add(Bottone b, MenuRiga riga, MenuAllineamento allineamento)
{
    bottoniUsati_.push_back({tasto(b), riga, allineamento, b});
}

void MenuOggetto::addVariantButtons(Code::Scena& scena)
{
    // The caller has checked that the selection is a scene item with variants, so neither pointer
    // is tested here.
    const auto* item = Code::asOggettoScena(scena.selezione().get());
    if (!seams_.makeVariantButton) {
        if (!item->getVarianti()->empty())
            QN::QNLog::Log(QStringLiteral("No variant buttons can be made; the puppet's groups are not offered"),
                           QN::QNLog::ALARM, kGroup);
        return;
    }
    for (const auto& group : *item->getVarianti()) {
        platform::DisplayObjectPtr button;
        // One group that fails is logged and left out; the remaining groups still get their
        // buttons.
        try {
            button = seams_.makeVariantButton(group);
        } catch (const std::exception& e) {
            QN::QNLog::Log(QStringLiteral("A variant button cannot be made: %1").arg(e.what()), QN::QNLog::EXCEPTION,
                           kGroup);
        }
        // The id -1 marks a variant button: `onPress` and `onClick` ignore it, and
        // `ReleaseButtons` hands it to the dispose seam.
        if (button) bottoniUsati_.push_back({button, MenuRiga::Column, MenuAllineamento::FromStart, -1});
    }
}

void MenuOggetto::showTextWindow(Code::Scena& scena)
{
    // Made at first need and then kept; later balloons reuse the same window through `setBaloon`.
    // Without the seam, no window is shown.
    if (!windowText_ && seams_.makeTextWindow) windowText_ = seams_.makeTextWindow();
    if (!windowText_) return;
    auto view = windowText_->view();
    if (view && !contains(view.get())) addChild(view);  // above the buttons
    windowText_->setBaloon(scena.selezione());
    try {
        windowText_->selectAllAndFocus();
    } catch (const std::exception&) {
        // Some platforms cannot select or focus a text area; typing still works.
    }
}

std::shared_ptr<Code::TastoManager> MenuOggetto::tasto(Bottone b)
{
    auto& t = bottoni_[b];
    // Made at first use and kept for the menu's life, so buttons that are never offered cost
    // nothing and rebuilds reuse the wrapped face.
    if (!t) {
        t = Code::TastoManager::create(QString(), kFaces[b], false);
        t->completeCreation();
    }
    return t;
}

void MenuOggetto::CalcolaPosizioneBottoni()
{
    int top = 0, column = 0;
    for (const menuButt& b : bottoniUsati_) (b.riga == MenuRiga::TopRow ? top : column)++;
    // The qualifier is needed: the member of the same name hides the free function.
    layout_ = Components::CalcolaPosizioneBottoni(Code::Core::ScalaIcone(), Code::Core::ScreenWidth(),
                                                  Code::Core::ScreenHeight(), top, column);
}

void MenuOggetto::PosizionaBottone(const menuButt& b)
{
    b.tasto->setScale(layout_.scaleButton);
    // Advances the running position in `layout_`, so it must run exactly once per button after
    // each new layout; a second call would leave a gap.
    const QPointF at = Components::PosizionaBottone(layout_, b.riga, b.allineamento);
    b.tasto->setPosition(at.x(), at.y());
}

void MenuOggetto::ReleaseButtons()
{
    if (!editorScreenExists()) return;
    deleteOggetto_ = false;
    // The kept face would otherwise come back lit at the next rebuild.
    if (const auto& del = bottoni_[btDelete])
        if (auto face = std::dynamic_pointer_cast<platform::Clip>(del->bottone()))
            face->gotoAndStop(kDeleteNormalFrame);
    while (!bottoniUsati_.empty()) {
        // Moving the entry into a local keeps the button alive through its removal and, for a
        // variant button, until the dispose seam has had it.
        menuButt b = std::move(bottoniUsati_.front());
        bottoniUsati_.erase(bottoniUsati_.begin());
        b.tasto->removeEventListener(platform::PointerEvent::MOUSE_DOWN, b.pressListener);
        b.tasto->removeEventListener(platform::PointerEvent::CLICK, b.clickListener);
        if (contains(b.tasto.get())) removeChild(b.tasto.get());
        if (b.bottone < 0 && seams_.disposeVariantButton) seams_.disposeVariantButton(*b.tasto);
    }
    // The window itself is kept; if it is shown, it is taken out and detached from its balloon, so
    // that it does not hold on to an item no longer being edited.
    if (windowText_) {
        auto view = windowText_->view();
        if (view && contains(view.get())) {
            removeChild(view.get());
            windowText_->setBaloon(nullptr);
        }
    }
    // A rebuild also ends a running hold, since its button may not come back.
    operazione_.clear();
}

// Presses --------------------------------------------------------------------

void MenuOggetto::onPress(int bottone)
{
    // Only notes the operation; `onEnterFrame` applies it until the release. A rotate button held
    // for ten handled frames calls `Rotate` ten times with 1 degree.
    if (MessageBox::istanzeAttive() > 0) return;
    switch (bottone) {
    case btRotateSx: operazione_ = ROTATE_LEFT; break;
    case btRotateDx: operazione_ = ROTATE_RIGHT; break;
    case btZoomMeno: operazione_ = ZOOM_OUT; break;
    case btZoomPiu: operazione_ = ZOOM_IN; break;
    default: break;
    }
}

void MenuOggetto::onClick(int bottone)
{
    if (MessageBox::istanzeAttive() > 0) return;
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena) return;
    switch (bottone) {
    case btFlip: scena->FlipOriz(); break;
    case btOk:
        // The typed text is applied before edit mode ends, while the balloon is still being
        // edited.
        if (isBalloon_ && windowText_) windowText_->ApplicaVariazioni();
        scena->EditObjectEnd();
        break;
    case btEditPuppet:
    case btEditText: scena->EditObjectStart(); break;
    case btDelete: askDelete(); break;
    case btMoveUp:
        // The order of the items is not part of the watched state, so the rebuild is asked for
        // here; it judges at once whether a further move is possible.
        scena->SpostaSu();
        UpdateButtons();
        break;
    case btMoveDown:
        scena->SpostaGiu();
        UpdateButtons();
        break;
    case btScenaZoomOut: scena->ResetScenaZoom(); break;
    default: break;  // hold buttons act per frame; variant buttons handle their own click
    }
}

void MenuOggetto::askDelete()
{
    auto owner = Components::EditorScreen::instance();
    if (!owner) return;
    MessageBox::Show(
        owner->view(), QN::ML::Msg(57, QStringLiteral("Confermi la cancellazione dell'oggetto selezionato?")),
        [guard = lifetime_.weak()](int answer) {
            // Only answer 1 deletes. The box can outlast the menu, hence the guard, and the scene
            // is fetched again when the answer comes, so the deletion applies to whatever is
            // selected then.
            if (answer != 1 || guard.expired()) return;
            if (Code::Scena* scena = Code::Core::scenaCorrente()) deleteSelection(*scena);
        },
        MessageBox::TIPO_DELETE, MessageBox::TIPO_BOTT_YESNO, 2);
}

void MenuOggetto::deleteSelection(Code::Scena& scena)
{
    // Edit mode is closed first, so that the item is not deleted while still being edited. The
    // method is static, which lets the message box callback run it without capturing `this`.
    scena.EditObjectEnd();
    scena.Delete();
}

}  // namespace Components
