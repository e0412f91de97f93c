#include "views/grids/ObjectSelectorView.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Components/grid/GridCells.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/widgets/TileLayout.h"

namespace views {

namespace {
// The cells are as wide as the columns less the tile layout's own gap, so
// exactly `colonne` of them fit in a row.
Components::GridSizing objectSizing(double gap)
{
    Components::GridSizing s;
    s.targetCellWidth = ObjectSelectorView::kTargetCellWidth;
    s.widthShrink = gap;
    s.heightRatio = 1;
    s.gap = gap;
    return s;
}

double iconScale() { return Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : 1.0; }
}  // namespace

double ObjectSelectorView::oldScrollPosition = 0;

ObjectSelectorView::ObjectSelectorView(ScreenData data)
    : PickerScreen(std::move(data), QN::ML::Msg(242, QStringLiteral("OGGETTI")), BACKGROUND, oldScrollPosition),
      oggettiCont_(platform::TileLayout::create()),
      grid_(*oggettiCont_, objectSizing(kTileGap * iconScale()), 0, false)
{
    oggettiCont_->setName(QStringLiteral("oggettiCont"));
    const double gap = kTileGap * ScalaIcone();
    oggettiCont_->setGaps(gap, gap);
    scrollerBox().setContent(oggettiCont_);
    setBusy(true);

    Components::ThumbnailGrid::Hooks hooks;
    // No double-tap action: the first tap has chosen.
    hooks.tap = [this](Components::IconCell& c) { choose(dynamic_cast<Components::IconObject*>(&c)); };
    grid_.setHooks(withPickerLoading(std::move(hooks)));
}

ObjectSelectorView::~ObjectSelectorView() = default;

void ObjectSelectorView::layoutContent(const QSizeF& area)
{
    oggettiCont_->setLayoutSize(area.width(), oggettiCont_->layoutHeight());
}

void ObjectSelectorView::onActivate()
{
    // Built at the first activation only: once the push has ended.
    if (grid_.isBuilt() || grid_.isReleased()) return;
    grid_.build(oggettiCont_->layoutWidth(), ScalaIcone());
    const Components::GridGeometry& g = grid_.geometry();
    oggettiCont_->setRequestedColumnCount(g.colonne);
    oggettiCont_->setTileSize(g.cell.width(), g.cell.height());
    Components::buildCatalogueCells<Components::IconObject>(grid_, &Code::Libreria::oggetti);
    // Placed now, so the scroller knows its extent before the first load step.
    oggettiCont_->layoutTiles();
    grid_.endBuild();
}

std::vector<std::shared_ptr<Components::IconObject>> ObjectSelectorView::cells() const
{
    return Components::cellsOf<Components::IconObject>(grid_);
}

void ObjectSelectorView::choose(Components::IconObject* cell)
{
    if (!cell || isLeaving()) return;
    grid_.Seleziona(cell);
    selezione_ = cell;
    leave(ScreenData().set(QStringLiteral("infoOggetto"), cell->infoOggetto()));
}

void ObjectSelectorView::onRemoved()
{
    saveScrollPosition();
    selezione_ = nullptr;
    Components::releaseCells<Components::IconObject>(grid_);
}

}  // namespace views
