/*
 * Fills a thumbnail grid with a cell for each puppet the settings let in and turns taps on the
 * cells into selection and choice events. A build can start from the constructor's deferred call,
 * from a layout change or from the host, and requests after the grid is built are ignored. Taps
 * enter through the hooks given to the grid, pass through Seleziona and leave as events on the
 * selector itself. Once Dispose has run, nothing is built again.
 */
#include "Components/PuppetSelector.h"

#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Code/VLEvent.h"
#include "Components/grid/GridCells.h"
#include "platform/Runtime.h"

namespace Components {

namespace {
GridSizing puppetSizing()
{
    GridSizing s;
    s.targetCellWidth = PuppetSelector::kTargetCellWidth;
    s.widthShrink = PuppetSelector::kWidthShrink;
    s.heightRatio = PuppetSelector::kHeightRatio;
    s.gap = PuppetSelector::kGap;
    return s;
}
}  // namespace

PuppetSelector::PuppetSelector() : grid_(*this, puppetSizing())
{
    ThumbnailGrid::Hooks hooks;
    hooks.tap = [this](IconCell& c) { onTap(c); };
    hooks.doubleTap = [this](IconCell& c) { onDoubleTap(c); };
    hooks.queueEmpty = [this] { send(Code::VLEvent::LOAD_COMPLETE); };
    grid_.setHooks(std::move(hooks));
    grid_.setFrameClass(IconPuppet::FRAME_CLASS);
    // "Created": the host has had the call that made the grid to give its
    // settings; AutoLoadIcons is read now.
    platform::Runtime::instance().callLater(
        [this] {
            created_ = true;
            autoBuild();
        },
        lifetime_.weak());
}

PuppetSelector::~PuppetSelector() = default;

void PuppetSelector::layoutChanged()
{
    // The cells' frame is drawn while the host's screen arrives.
    if (!grid_.isBuilt() && layoutWidth() > 0) grid_.prepare(layoutWidth(), ScalaIcone);
    autoBuild();
}

// The deferred call and the first positive width can come in either order, so both places that can
// complete the conditions call this, and the later one builds.
void PuppetSelector::autoBuild()
{
    if (created_ && AutoLoadIcons && !grid_.isBuilt() && !disposed_ && layoutWidth() > 0) createIcons();
}

void PuppetSelector::createIcons()
{
    // A direct call skips the checks of autoBuild: neither AutoLoadIcons nor a positive width is
    // asked for here.
    if (grid_.isBuilt() || disposed_) return;
    grid_.build(layoutWidth(), ScalaIcone);
    static const std::vector<std::shared_ptr<Code::InfoPuppet>> none;
    const Code::Libreria* lib = Code::Core::libreria();
    const auto& puppets = lib ? lib->puppets : none;
    const bool hideCustom = hideCustomPuppet;
    buildCells<IconPuppet>(grid_, puppets,
                           [hideCustom](const Code::InfoPuppet& p) { return !(hideCustom && p.custom()); });
    grid_.endBuild();
}

std::vector<std::shared_ptr<IconPuppet>> PuppetSelector::cells() const
{
    std::vector<std::shared_ptr<IconPuppet>> out;
    // The list is a fresh copy that shares ownership, so a caller may remove cells from the grid
    // while walking it.
    for (const IconCellPtr& c : grid_.cells())
        if (auto p = std::dynamic_pointer_cast<IconPuppet>(c)) out.push_back(std::move(p));
    return out;
}

void PuppetSelector::Seleziona(IconPuppet* cell)
{
    if (cell == selezione_) return;
    // Only a cell lying directly in this group is accepted, because selezione_ is a raw pointer
    // that keeps nothing alive. Null passes and clears the selection.
    if (cell && cell->parent() != this) return;
    selezione_ = cell;
    grid_.Seleziona(cell);
    send(Code::VLEvent::SELECTION_CHANGED);
}

void PuppetSelector::removeIcon(IconPuppet* cell, bool animated)
{
    if (!cell || cell->parent() != this) return;
    const bool wasSelected = cell == selezione_;
    // Cleared before the grid lets go of the cell, so the raw pointer cannot outlive it. The event
    // waits until after the removal call.
    if (wasSelected) selezione_ = nullptr;
    grid_.removeIcon(cell, animated);
    if (wasSelected) send(Code::VLEvent::SELECTION_CHANGED);
}

void PuppetSelector::Dispose()
{
    if (disposed_) return;
    // Set first, so a layout change caused by the release below cannot start a build. Expiring the
    // lifetime also cancels the constructor's deferred call if it is still waiting. No event
    // reports the cleared selection.
    disposed_ = true;
    lifetime_.expire();
    selezione_ = nullptr;
    releaseCells<IconPuppet>(grid_);
}

std::shared_ptr<IconPuppet> PuppetSelector::getIconFromCache(const Code::InfoPuppet* record)
{
    return IconPuppet::cacheIcone().take(record);
}

void PuppetSelector::rilasciaIcona(const std::shared_ptr<IconPuppet>& cell) { IconPuppet::cacheIcone().put(cell); }

void PuppetSelector::onTap(IconCell& cell)
{
    // The cast relies on createIcons filling the grid with IconPuppet cells.
    Seleziona(static_cast<IconPuppet*>(&cell));
    if (SingleClickMode) send(Code::VLEvent::ITEM_SELECTED);
}

void PuppetSelector::onDoubleTap(IconCell& cell)
{
    // The double tap's first tap has selected the cell; a double tap that
    // comes without it (a cell selected elsewhere) still chooses this one.
    Seleziona(static_cast<IconPuppet*>(&cell));
    send(Code::VLEvent::ITEM_SELECTED);
}

void PuppetSelector::send(const QString& type)
{
    Code::VLEvent e(type);
    dispatchEvent(e);
}

}  // namespace Components
