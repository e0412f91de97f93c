/*
 * Connects a puppet grid to the picker frame: it loads the grid, follows its selection and turns
 * button presses into a result or a deletion. The grid reports through three events: a changed
 * selection updates Delete, a selected item closes the screen like the Select button, and a
 * completed load ends the busy state and restores the scroll position. Cells are created on
 * activation, not in the constructor, and the grid is disposed on removal after its position has
 * been saved.
 */
#include "views/grids/PuppetSelectorView.h"

#include "Code/VLEvent.h"
#include "Components/MessageBox.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"

namespace views {

// Static because the base class keeps a reference to it, and the value must survive from one
// picker to the next.
double PuppetSelectorView::oldScrollPosition = 0;

PuppetSelectorView::PuppetSelectorView(ScreenData data)
    : PickerScreen(std::move(data), QN::ML::Msg(215, QStringLiteral("MARIONETTE")), BACKGROUND, oldScrollPosition),
      puppetSelector_(Components::PuppetSelector::create())
{
    puppetSelector_->setName(QStringLiteral("puppetSelector"));
    // Set before onActivate has the cells created.
    puppetSelector_->ScalaIcone = ScalaIcone();
    scrollerBox().setContent(puppetSelector_);

    btSelect_ = addButton(QStringLiteral("btSelect"), FACE_SELECT, QN::ML::Msg(210, QStringLiteral("Scegli")),
                          [this] { Select(); });
    btNewPuppet_ = addButton(QStringLiteral("btNewPuppet"), FACE_NEW_PUPPET,
                             QN::ML::Msg(212, QStringLiteral("Nuova#RET#marionetta")), [this] { NewPuppet(); });
    btDelete_ = addButton(QStringLiteral("btDelete"), FACE_DELETE, QN::ML::Msg(211, QStringLiteral("Cancella")),
                          [this] { Delete(); });
    // Nothing is selected yet, which matches the initial deleteAttivo_.
    setButtonActive(*btDelete_, false);
    setBusy(true);

    // This is the class's own lifetime_, not the base's private one. Declared last, it is
    // destroyed first, so the guard expires before puppetSelector_ and the buttons go.
    const auto guard = lifetime_.weak();
    puppetSelector_->addEventListener(
        Code::VLEvent::SELECTION_CHANGED, [this](platform::Event&) { onSelectionChanged(); }, 0, guard);
    puppetSelector_->addEventListener(
        Code::VLEvent::ITEM_SELECTED, [this](platform::Event&) { Select(); }, 0, guard);
    puppetSelector_->addEventListener(
        Code::VLEvent::LOAD_COMPLETE, [this](platform::Event&) { onLoadComplete(); }, 0, guard);
}

PuppetSelectorView::~PuppetSelectorView() = default;

void PuppetSelectorView::layoutContent(const QSizeF& area)
{
    // The grid is as wide as the scroller; its height follows its rows.
    puppetSelector_->setLayoutSize(area.width(), puppetSelector_->layoutHeight());
}

void PuppetSelectorView::onActivate()
{
    // Built at the first activation only: once the push has ended.
    if (!puppetSelector_->isBuilt() && !puppetSelector_->isDisposed()) puppetSelector_->createIcons();
}

void PuppetSelectorView::onSelectionChanged()
{
    const Components::IconPuppet* cell = puppetSelector_->Selezione();
    // No selection counts as not deletable, as does a puppet that is not custom.
    deleteAttivo_ = cell && cell->infoPuppet()->custom();
    setButtonActive(*btDelete_, deleteAttivo_);
}

void PuppetSelectorView::onLoadComplete()
{
    setBusy(false);
    // The first report of an opening brings the saved position back; later
    // ones find none.
    restoreScrollPosition();
}

void PuppetSelectorView::Select()
{
    Components::IconPuppet* cell = puppetSelector_->Selezione();
    // Without a selection the picker stays open.
    if (!cell) return;
    leave(ScreenData().set(QStringLiteral("infoPuppet"), cell->infoPuppet()));
}

void PuppetSelectorView::NewPuppet() { leave(ScreenData().set(QStringLiteral("createNewPuppet"), true)); }

void PuppetSelectorView::Delete()
{
    const Components::IconPuppet* cell = puppetSelector_->Selezione();
    // Delete is public and can be called without the button, so it checks the conditions itself.
    if (!cell || !cell->Selezionato() || !cell->infoPuppet()->custom()) return;
    const auto guard = lifetime_.weak();
    Components::MessageBox::Show(
        *this, QN::ML::Msg(125, QStringLiteral("Confermi la cancellazione della marionetta selezionata?")),
        [this, guard](int answer) {
            if (!guard.expired()) deleteConfirmed(answer);
        },
        Components::MessageBox::TIPO_DELETE, Components::MessageBox::TIPO_BOTT_YESNO, 2);
}

void PuppetSelectorView::deleteConfirmed(int answer)
{
    if (answer != 1 || isLeaving()) return;
    // Read again rather than kept from the question, since the selection may have changed or gone
    // before the answer came.
    Components::IconPuppet* cell = puppetSelector_->Selezione();
    if (!cell) return;
    // The files and the catalogue entry go; the cell leaves all the same
    // (the delete logs what it could not do).
    Components::PuppetCtrl::DeletePuppetFromFile(cell->infoPuppet().get());
    // Deselected while the cell is still in the grid, so the selection does not point to a removed
    // one.
    puppetSelector_->Seleziona(nullptr);
    puppetSelector_->removeIcon(cell, true);
}

void PuppetSelectorView::onRemoved()
{
    // The position must be read before Dispose, while the scroller still has the grid's content.
    saveScrollPosition();
    puppetSelector_->Dispose();
}

}  // namespace views
