#pragma once
// The cell cache of one grid kind: cells released by a grid, kept under
// their records for the next opening of the same kind. A lookup finds a
// cell by the record object itself (not an equal one) and takes it out; a
// record the catalogue has replaced by a new object therefore gets a new
// cell. The cache only saves work: it may forget any cell, and it forgets
// the cells of records that have left the catalogue whenever a grid is built.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace Components {

template <class Cell>
class IconCache {
public:
    using Record = typename Cell::Record;

    // Puts `cell` in under its record (a cell is kept once).
    void put(std::shared_ptr<Cell> cell)
    {
        if (!cell || contains(cell.get())) return;
        cells_.push_back(std::move(cell));
    }
    // The cell of that very record, taken out; null when none is kept.
    std::shared_ptr<Cell> take(const Record* record)
    {
        const auto it =
            std::find_if(cells_.begin(), cells_.end(), [record](const auto& c) { return c->record().get() == record; });
        if (it == cells_.end()) return nullptr;
        std::shared_ptr<Cell> cell = std::move(*it);
        cells_.erase(it);
        return cell;
    }
    // Forgets the cells whose record is none of `records`.
    template <class Records>
    void keepOnly(const Records& records)
    {
        std::erase_if(cells_, [&](const auto& c) {
            return std::none_of(records.begin(), records.end(),
                                [&](const auto& r) { return r.get() == c->record().get(); });
        });
    }
    bool contains(const Cell* cell) const
    {
        return std::any_of(cells_.begin(), cells_.end(), [cell](const auto& c) { return c.get() == cell; });
    }
    std::size_t size() const { return cells_.size(); }
    void clear() { cells_.clear(); }

private:
    std::vector<std::shared_ptr<Cell>> cells_;
};

}  // namespace Components
