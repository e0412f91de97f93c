#pragma once
// The kind-specific half of building and releasing a grid: cells come from
// the kind's cache (IconCache) or are made new, in the records' order, and
// go back into it when the grid is released.
#include "Components/grid/ThumbnailGrid.h"

#include <memory>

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

// Releases the grid into the kind's cache.
template <class Cell>
void releaseCells(ThumbnailGrid& grid)
{
    grid.release([](const IconCellPtr& cell) {
        if (auto typed = std::dynamic_pointer_cast<Cell>(cell)) Cell::cacheIcone().put(typed);
    });
}

}  // namespace Components
