#pragma once
// The behaviour every thumbnail grid shares, written once: the puppet grid,
// the gallery and the background and object pickers each own one and give
// it their container, their values and their hooks.
//
// - Build: `build(width, scale)` fixes the column count and cell size from
//   the container's width (GridGeometry); `addCell` then appends cells in
//   display order (each sized, deselected, with the tap handlers; a cached
//   cell keeps its picture only when it was decoded for exactly this cell
//   size and the record's current file, else it drops it; queued when it
//   has no thumbnail then) and `endBuild` places them and runs the first
//   load step on the next frame. Sizes stay as built.
// - Staged loading: each load step starts up to `loadsPerStep` queued
//   thumbnails (0: a row); every load that ends, loaded or failed, runs one
//   step, so loads under way grow until the queue is empty. A step that
//   finds the queue empty sets `LoadComplete`. The first step takes the
//   cells in the scroller's view first (at the position its hook restored).
// - Placement: `posizionaIcone(animated)` puts every cell on its whole-unit
//   place; animated, each cell out of place slides there in 0.4 s, each
//   starting 0.05 s after the one before, except cells whose place lies
//   below the bottom of the stage, which jump. A cell already sliding to its
//   new place keeps its slide. The container's layout height follows the
//   rows, so the scroller around it knows its extent.
// - Only the cells that lie in the scroller's view are drawn: the others
//   are hidden as the grid scrolls, so a frame costs what the screen shows
//   (grids that place their own cells; a tile layout's are all drawn).
// - Memory: the decoded thumbnails of one grid stay within a budget (four
//   screens of pixels by default, so the puppets always fit; the gallery,
//   which grows with the user's scenes, keeps two). Past it, the cells farthest from the view
//   let go of their pictures, and a queued cell that lies far away is passed
//   over; such cells load when the user scrolls near them (within half a
//   screen above or below the view), and the cells near the view always
//   keep theirs. Small grids never reach the budget.
// - Selection: one cell or none; every cell's `Selezionato` follows it.
// - `removeIcon`: a deleted record's cell leaves (not into the cache), the
//   selection becomes none and the rest slide back.
// - `release`: when the owner's screen goes, loading stops for good (a
//   departed grid starts no further load and runs no step), loads under way
//   are dropped (those cells count as not requested, so the next opening
//   queues them again), handlers are detached and every cell is handed to
//   the caller, in order, for its kind's cache.
#include "Components/grid/CellFrameArt.h"
#include "Components/grid/GridGeometry.h"
#include "Components/grid/IconCell.h"
#include "platform/Lifetime.h"
#include "platform/widgets/Group.h"

#include <cstddef>
#include <deque>

namespace platform {
class Scroller;
}
#include <functional>
#include <memory>
#include <vector>

namespace Components {

class ThumbnailGrid {
public:
    static constexpr double kSlideSeconds = 0.4;
    static constexpr double kSlideStaggerSeconds = 0.05;

    struct Hooks {
        std::function<void(IconCell&)> tap;
        std::function<void(IconCell&)> doubleTap;  // empty: the cells hear only taps
        // Runs first in every load step; `first` for the first step of the build.
        std::function<void(bool first)> loadStepStarts;
        // A step found nothing waiting (it may come several times).
        std::function<void()> queueEmpty;
    };

    // `loadsPerStep`: 0 for a row per step (every load reads its file
    // afresh). With `placesCells` false the container places the cells
    // itself (a tile layout).
    ThumbnailGrid(platform::Group& container, GridSizing sizing, int loadsPerStep = 0, bool placesCells = true);
    ~ThumbnailGrid();
    ThumbnailGrid(const ThumbnailGrid&) = delete;
    ThumbnailGrid& operator=(const ThumbnailGrid&) = delete;

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }

    // Building ----------------------------------------------------------
    // The cells' frame clip: its look is rendered when the sizes are known
    // (at build, or ahead with `prepare`), not in the frame that shows them.
    void setFrameClass(const QString& frameClass) { frameClass_ = frameClass; }
    // Renders the frame for the cells `width` and `scale` would give, ahead
    // of the build (while the screen arrives).
    void prepare(double width, double scale);
    // Fixes the columns and cell size for `width` with the icon `scale`.
    void build(double width, double scale);
    void addCell(const IconCellPtr& cell);
    void endBuild();
    bool isBuilt() const { return built_; }
    const GridGeometry& geometry() const { return geometry_; }
    int colonne() const { return geometry_.colonne; }

    // Placement and loading -----------------------------------------------
    void posizionaIcone(bool animated = false);
    void LoadIcons();
    bool LoadComplete() const { return loadComplete_; }
    int queuedCount() const { return static_cast<int>(queue_.size()); }
    int loadsUnderWay() const { return loadsUnderWay_; }
    int loadStepCount() const { return steps_; }
    bool isReleased() const { return released_; }
    // Bytes of decoded thumbnails the grid holds, and the most it keeps
    // (0 = no limit): given in bytes, or in screens of the stage's pixels
    // (worked out at endBuild).
    std::size_t residentBytes() const { return residentBytes_; }
    void setResidentBudget(std::size_t bytes)
    {
        budget_ = bytes;
        budgetGiven_ = true;
    }
    void setResidentBudgetScreens(double screens) { budgetScreens_ = screens; }
    static constexpr double kBudgetScreens = 4;
    // How many cells are drawn now (the others lie out of the view).
    int shownCount() const;

    // Cells and selection --------------------------------------------------
    std::vector<IconCellPtr> cells() const;
    IconCell* selection() const { return selection_; }
    // Sets the selection (a cell of the container or null) and every cell's
    // flag; false when it was already the selection.
    bool Seleziona(IconCell* cell);
    // Takes the cell out (not into the cache), selects nothing and places
    // the rest again; false for a cell the grid does not hold.
    bool removeIcon(IconCell* cell, bool animated = true);

    // The owner's screen has gone (see the header); each cell goes to `keep`.
    void release(const std::function<void(const IconCellPtr&)>& keep);

private:
    // Moves the queued cells that lie in the view to the queue's head, in order.
    void queueViewFirst();
    void startLoad(const IconCellPtr& cell);
    void loadEnded(IconCell* cell, bool ok);
    // The view, and the view with half a screen's height above and below it, in
    // the container's coordinates (empty without a scroller).
    QRectF viewRect() const;
    QRectF nearRect() const;
    static QRectF cellRect(const IconCell& cell);
    static std::size_t bytesOf(const IconCell& cell);
    void trimToBudget();
    void requeueNear();
    bool placeBelowStage(double y) const;
    void slide(IconCell& cell, QPointF to, double delaySeconds);
    void updateExtent();
    void cullToView();

    platform::Group& container_;
    GridSizing sizing_;
    int loadsPerStep_;
    bool placesCells_;
    Hooks hooks_;
    GridGeometry geometry_;
    QString frameClass_;
    std::shared_ptr<const CellFrameArt> preparedArt_;
    std::deque<std::weak_ptr<IconCell>> queue_;
    IconCell* selection_ = nullptr;
    int loadsUnderWay_ = 0;
    int steps_ = 0;
    bool built_ = false;
    bool loadComplete_ = false;
    bool released_ = false;
    platform::Scroller* scroller_ = nullptr;  // the one the container lies in, when there is one
    std::size_t residentBytes_ = 0;
    std::size_t budget_ = 0;
    bool budgetGiven_ = false;
    double budgetScreens_ = kBudgetScreens;
    platform::Lifetime lifetime_;  // expires on release: no late step acts
};

}  // namespace Components
