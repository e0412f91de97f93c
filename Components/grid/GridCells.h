#pragma once
// The kind-specific half of building and releasing a grid: cells come from
// the kind's cache (IconCache) or are made new, in the records' order, and
// go back into it when the grid is released.
#include "Code/Core.h"
#include "Code/Libreria.h"
#include "Components/grid/ThumbnailGrid.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace Components {

// Adds one cell per record that `shows` accepts (all by default) and forgets
// the cached cells of records no longer listed. Call between build() and
// endBuild().
template <class Cell, class Records, class Shows>
void buildCells(ThumbnailGrid& grid, const Records& records, Shows&& shows)
{
    auto& cache = Cell::cacheIcone();
    for (const auto& record : records) {
        if (!record || !shows(*record)) continue;
        std::shared_ptr<Cell> cell = cache.take(record.get());
        if (!cell) cell = std::make_shared<Cell>(record);
        grid.addCell(cell);
    }
    cache.keepOnly(records);
}

template <class Cell, class Records>
void buildCells(ThumbnailGrid& grid, const Records& records)
{
    buildCells<Cell>(grid, records, [](const auto&) { return true; });
}

// The cells of the catalogue's list `list` (a member of Libreria, such as
// &Code::Libreria::backgrounds); none without a catalogue.
template <class Cell, class List>
void buildCatalogueCells(ThumbnailGrid& grid, List Code::Libreria::*list)
{
    static const std::remove_cvref_t<decltype(std::declval<Code::Libreria>().*list)> none;
    const Code::Libreria* lib = Code::Core::libreria();
    buildCells<Cell>(grid, lib ? lib->*list : none);
}

// The grid's cells of that kind, in display order.
template <class Cell>
std::vector<std::shared_ptr<Cell>> cellsOf(const ThumbnailGrid& grid)
{
    std::vector<std::shared_ptr<Cell>> out;
    for (const IconCellPtr& c : grid.cells())
        if (auto typed = std::dynamic_pointer_cast<Cell>(c)) out.push_back(std::move(typed));
    return out;
}

// Releases the grid into the kind's cache.
template <class Cell>
void releaseCells(ThumbnailGrid& grid)
{
    grid.release([](const IconCellPtr& cell) {
        if (auto typed = std::dynamic_pointer_cast<Cell>(cell)) Cell::cacheIcone().put(typed);
    });
}

}  // namespace Components
