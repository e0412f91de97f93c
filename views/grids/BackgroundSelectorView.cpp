/*
 * Shows the catalogue's backgrounds as a grid of thumbnails and turns the user's choice into the
 * ScreenData that the editor screen acts on when it returns. The cells are built on activation,
 * not in the constructor, which only prepares the container, the buttons and the tap hooks.
 * Selection changes go through Seleziona, which keeps the grid, selezione_ and the Delete button
 * in step. Removal saves the scroll position and then releases the cells.
 */
#include "views/grids/BackgroundSelectorView.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/OwnBackgroundFiles.h"
#include "Components/grid/GridCells.h"
#include "QN/Util/MultiLang/ML.h"

namespace views {

namespace {
Components::GridSizing backgroundSizing()
{
    Components::GridSizing s;
    s.targetCellWidth = BackgroundSelectorView::kTargetCellWidth;
    s.widthShrink = 10;
    s.heightRatio = 1;
    s.gap = 10;
    return s;
}

Components::IconBackground* asBackgroundCell(Components::IconCell& cell)
{
    // Null when the cell is of another type; Seleziona accepts null.
    return dynamic_cast<Components::IconBackground*>(&cell);
}
}  // namespace

double BackgroundSelectorView::oldScrollPosition = 0;

// grid_ is built on *backgroundCont_, so the container must stay declared before it in the class.
BackgroundSelectorView::BackgroundSelectorView(ScreenData data)
    : PickerScreen(std::move(data), QN::ML::Msg(240, QStringLiteral("SFONDI")), BACKGROUND, oldScrollPosition),
      backgroundCont_(platform::Group::create()),
      grid_(*backgroundCont_, backgroundSizing())
{
    backgroundCont_->setName(QStringLiteral("backgroundCont"));
    scrollerBox().setContent(backgroundCont_);

    btSelect_ = addButton(QStringLiteral("btSelect"), FACE_SELECT, QN::ML::Msg(210, QStringLiteral("Scegli")),
                          [this] { Select(); });
    btNew_ = addButton(QStringLiteral("btNew"), FACE_NEW_PHOTO, QN::ML::Msg(241, QStringLiteral("Nuova#RET#foto")),
                       [this] { NewPhoto(); });
    btDelete_ = addButton(QStringLiteral("btDelete"), FACE_DELETE, QN::ML::Msg(211, QStringLiteral("Cancella")),
                          [this] { Delete(); });
    // Nothing is selected yet, which matches the initial false of deleteAttivo_.
    setButtonActive(*btDelete_, false);
    setBusy(true);

    Components::ThumbnailGrid::Hooks hooks;
    hooks.tap = [this](Components::IconCell& c) { Seleziona(asBackgroundCell(c)); };
    hooks.doubleTap = [this](Components::IconCell& c) {
        // Its first tap has selected it; a double tap on another cell chooses that one.
        Seleziona(asBackgroundCell(c));
        Select();
    };
    grid_.setHooks(withPickerLoading(std::move(hooks)));
}

BackgroundSelectorView::~BackgroundSelectorView() = default;

void BackgroundSelectorView::layoutContent(const QSizeF& area)
{
    // Only the width is imposed; the height is passed back unchanged.
    backgroundCont_->setLayoutSize(area.width(), backgroundCont_->layoutHeight());
}

void BackgroundSelectorView::onActivate()
{
    // Built at the first activation only: once the push has ended.
    if (grid_.isBuilt() || grid_.isReleased()) return;
    // The grid is sized from the container's width, which layoutContent sets.
    grid_.build(backgroundCont_->layoutWidth(), ScalaIcone());
    Components::buildCatalogueCells<Components::IconBackground>(grid_, &Code::Libreria::backgrounds);
    grid_.endBuild();
}

std::vector<std::shared_ptr<Components::IconBackground>> BackgroundSelectorView::cells() const
{
    return Components::cellsOf<Components::IconBackground>(grid_);
}

void BackgroundSelectorView::Seleziona(Components::IconBackground* cell)
{
    grid_.Seleziona(cell);
    // Read back from the grid, not taken from the argument, so both agree on the selection. The
    // static_cast relies on onActivate filling this grid with IconBackground cells only.
    selezione_ = static_cast<Components::IconBackground*>(grid_.selection());
    // With no selection or a built-in picture this is false, and Delete goes inactive.
    deleteAttivo_ = selezione_ && selezione_->infoBackground()->custom;
    setButtonActive(*btDelete_, deleteAttivo_);
}

void BackgroundSelectorView::Select()
{
    if (!selezione_) return;
    leave(ScreenData().set(QStringLiteral("infoBackground"), selezione_->infoBackground()));
}

void BackgroundSelectorView::NewPhoto() { leave(ScreenData().set(QStringLiteral("createNewBackground"), true)); }

void BackgroundSelectorView::Delete()
{
    // Checked here as well as through the button state, since this method is public and can be
    // called without the button.
    if (!selezione_ || !selezione_->Selezionato() || !selezione_->infoBackground()->custom) return;
    confirmDelete(QN::ML::Msg(63, QStringLiteral("Confermi la cancellazione della foto selezionata?")),
                  [this] { deleteSelection(); });
}

void BackgroundSelectorView::deleteSelection()
{
    // Read again after the confirmation, because the selection may have changed or gone since the
    // question was asked.
    Components::IconBackground* cell = selezione_;
    if (!cell) return;
    // A shared_ptr copy, so the record stays alive while the catalogue and the cell let go of it.
    const std::shared_ptr<Code::InfoBackground> record = cell->infoBackground();
    // Files already gone are no error; whatever fails is logged there, and
    // the record and the cell go all the same.
    Code::deleteOwnBackgroundFiles(*record);
    if (Code::Libreria* lib = Code::Core::libreria()) lib->Removebackground(*record);
    grid_.removeIcon(cell, true);
    // selezione_ is a raw pointer that must not outlast the removed cell; this also updates the
    // Delete button.
    Seleziona(nullptr);
}

void BackgroundSelectorView::onRemoved()
{
    saveScrollPosition();
    // Cleared before the cells are released, so it never points at a destroyed one.
    selezione_ = nullptr;
    Components::releaseCells<Components::IconBackground>(grid_);
}

}  // namespace views
