/*
 * Fills a container with cells, places them and loads their thumbnails step by step within a
 * memory budget. The calls go `build`, `addCell` per cell, `endBuild`, and finally `release`,
 * which closes the grid for good; `prepare` may come before `build`. `endBuild` schedules the
 * first `LoadIcons`, and each load that ends runs it again until the queue is empty. Scrolling
 * hides the cells out of view and queues near cells that have no picture. Callbacks are tied to
 * `lifetime_`, so expiring it cuts the whole chain.
 */
#include "Components/grid/ThumbnailGrid.h"

#include "QN/Util/UT.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"
#include "platform/input/Stage.h"
#include "platform/widgets/Scroller.h"

#include <algorithm>
#include <cmath>

namespace Components {

// A negative `loadsPerStep` becomes 0, which `LoadIcons` reads as one row of cells per step.
ThumbnailGrid::ThumbnailGrid(platform::Group& container, GridSizing sizing, int loadsPerStep, bool placesCells)
    : container_(container), sizing_(sizing), loadsPerStep_(std::max(0, loadsPerStep)), placesCells_(placesCells)
{
}

ThumbnailGrid::~ThumbnailGrid()
{
    // The cells can outlive the grid inside their container, so nothing in them may still call
    // back into it.
    lifetime_.expire();
    for (const IconCellPtr& cell : cells()) {
        cell->detachHandlers();
        platform::Tweener::killTweensOf(cell.get());
    }
}

void ThumbnailGrid::prepare(double width, double scale)
{
    // Once built, the grid holds the frame for its real size; preparing another would replace it.
    if (frameClass_.isEmpty() || built_) return;
    GridSizing scaled = sizing_;
    scaled.targetCellWidth *= scale;
    preparedArt_ = CellFrameArt::get(frameClass_, IconCell::pixelsOf(GridGeometry::forWidth(width, scaled).cell));
}

void ThumbnailGrid::build(double width, double scale)
{
    GridSizing scaled = sizing_;
    // A target of 150 at scale 2 becomes 300, so a width of 600 gives 2 columns instead of 4.
    scaled.targetCellWidth *= scale;
    geometry_ = GridGeometry::forWidth(width, scaled);
    built_ = true;
    // The lookup runs before the old pointer is let go, so a frame prepared for the same size is
    // still alive and is found again.
    if (!frameClass_.isEmpty()) preparedArt_ = CellFrameArt::get(frameClass_, IconCell::pixelsOf(geometry_.cell));
}

std::vector<IconCellPtr> ThumbnailGrid::cells() const
{
    // A copy that owns its cells: callers can remove children from the container while they loop
    // over it. Children that are not cells are left out.
    std::vector<IconCellPtr> out;
    out.reserve(container_.children().size());
    for (const platform::DisplayObjectPtr& child : container_.children())
        if (auto cell = std::dynamic_pointer_cast<IconCell>(child)) out.push_back(std::move(cell));
    return out;
}

void ThumbnailGrid::addCell(const IconCellPtr& cell)
{
    if (!cell || released_) return;
    cell->setCellSize(geometry_.cell.width(), geometry_.cell.height());
    // A cell from the cache may still carry the selection of its last grid.
    cell->setSelezionato(false);
    const auto alive = lifetime_.weak();
    IconCell::Handler doubleTap;
    // The double-tap hook must be set before cells are added, or they get no handler for it; the
    // tap hook is looked up at each press.
    if (hooks_.doubleTap)
        doubleTap = [this, alive](IconCell& c) {
            if (!alive.expired() && hooks_.doubleTap) hooks_.doubleTap(c);
        };
    cell->attachHandlers(
        [this, alive](IconCell& c) {
            if (!alive.expired() && hooks_.tap) hooks_.tap(c);
        },
        std::move(doubleTap));
    container_.addChild(cell);
    // The size above has checked a cached picture against the cell's new
    // box; this checks it against the record's file even when the size is
    // the same (a scene saved since).
    cell->dropStaleThumbnail();
    // A cached cell whose load failed for this same key falls through both branches: it is not
    // tried again and holds no bytes.
    if (cell->thumbnail() == IconCell::Thumbnail::NotRequested) {
        cell->noteQueued();
        // The queue holds weak pointers, so it does not keep a removed cell alive.
        queue_.push_back(cell);
    } else if (cell->thumbnail() == IconCell::Thumbnail::Loaded) {
        residentBytes_ += bytesOf(*cell);  // a cached picture counts in the budget too
    }
}

void ThumbnailGrid::endBuild()
{
    // Scroller and stage are found through the container, which must therefore already be in its
    // place on the screen.
    scroller_ = QN::UT::FindOuterControl<platform::Scroller>(&container_);
    if (scroller_)
        scroller_->addEventListener(
            platform::Scroller::SCROLL,
            [this](platform::Event&) {
                cullToView();
                requeueNear();
            },
            0, lifetime_.weak());
    if (!budgetGiven_)
        if (const platform::Stage* stage = container_.stage())
            budget_ = static_cast<std::size_t>(budgetScreens_ * stage->stageWidth() * stage->stageHeight() * 4);
    if (placesCells_) posizionaIcone(false);
    cullToView();
    // Opening never waits for a picture: loads start from the next frame.
    platform::Runtime::instance().callLater([this] { LoadIcons(); }, lifetime_.weak());
}

void ThumbnailGrid::LoadIcons()
{
    if (released_) return;
    ++steps_;
    if (hooks_.loadStepStarts) hooks_.loadStepStarts(steps_ == 1);
    if (released_) return;  // the hook may have left the screen
    // The hook may have scrolled to the saved position: the cells in view load first.
    if (steps_ == 1) queueViewFirst();
    if (queue_.empty()) {
        loadComplete_ = true;
        // Runs on each step that finds the queue empty, so the hook must bear being called again.
        if (hooks_.queueEmpty) hooks_.queueEmpty();
        return;
    }
    const int count = loadsPerStep_ > 0 ? loadsPerStep_ : geometry_.colonne;
    const QRectF near = nearRect();
    // Only loads really started count towards the step; cells that are gone or passed over do not
    // use it up.
    for (int started = 0; started < count && !queue_.empty();) {
        IconCellPtr cell = queue_.front().lock();
        // A cell passed over below has left the queue too; `requeueNear` brings it back when a
        // scroll comes near it.
        queue_.pop_front();
        if (!cell || cell->parent() != &container_) continue;
        // With the budget spent, a far cell waits until the user comes near.
        if (budget_ > 0 && residentBytes_ >= budget_ && !near.isEmpty() && !cellRect(*cell).intersects(near)) continue;
        startLoad(cell);
        ++started;
    }
    // Everything left was passed over: this step found nothing to wait for.
    if (queue_.empty() && loadsUnderWay_ == 0 && count > 0) {
        loadComplete_ = true;
        if (hooks_.queueEmpty) hooks_.queueEmpty();
    }
}

void ThumbnailGrid::queueViewFirst()
{
    const QRectF view = viewRect();
    if (view.isEmpty()) return;
    // Stable, so both groups keep their order: with cells 4 to 6 of 0 to 9 in view, the queue
    // becomes 4, 5, 6, 0, 1, 2, 3, 7, 8, 9.
    std::stable_partition(queue_.begin(), queue_.end(), [&](const std::weak_ptr<IconCell>& w) {
        const IconCellPtr cell = w.lock();
        return cell && cellRect(*cell).intersects(view);
    });
}

void ThumbnailGrid::startLoad(const IconCellPtr& cell)
{
    ++loadsUnderWay_;
    const auto alive = lifetime_.weak();
    // The cell stores this callback itself, so a shared pointer in it would keep the cell alive
    // through its own member.
    IconCell* raw = cell.get();
    cell->loadThumbnail([this, alive, raw](bool ok) {
        if (!alive.expired()) loadEnded(raw, ok);
    });
}

void ThumbnailGrid::loadEnded(IconCell* cell, bool ok)
{
    loadsUnderWay_ = std::max(0, loadsUnderWay_ - 1);
    if (ok) {
        residentBytes_ += bytesOf(*cell);
        // Trimmed before the next step, which then decides about far cells with the freed bytes
        // already counted.
        trimToBudget();
    }
    LoadIcons();
}

QRectF ThumbnailGrid::cellRect(const IconCell& cell)
{
    return QRectF(cell.x(), cell.y(), cell.layoutWidth(), cell.layoutHeight());
}

std::size_t ThumbnailGrid::bytesOf(const IconCell& cell)
{
    // Measured on the decoded picture: 100 by 120 pixels are 48,000 bytes, and a cell without a
    // picture counts 0.
    const platform::PixelBufferPtr& p = cell.img()->bitmapData();
    return p && !p->isDisposed() ? std::size_t(p->width()) * p->height() * 4 : 0;
}

QRectF ThumbnailGrid::viewRect() const
{
    // An empty rectangle means there is no view to judge by; loading then keeps the queue's order
    // and nothing is trimmed.
    if (!scroller_) return {};
    return scroller_->transformTo(&container_)
        .mapRect(QRectF(0, 0, scroller_->layoutWidth(), scroller_->layoutHeight()));
}

QRectF ThumbnailGrid::nearRect() const
{
    const QRectF view = viewRect();
    // Half a view more above and below: a view from 400 to 1000 gives 100 to 1300.
    return view.isEmpty() ? view : view.adjusted(0, -view.height() / 2, 0, view.height() / 2);
}

void ThumbnailGrid::trimToBudget()
{
    // A budget of 0 means no limit.
    if (budget_ == 0 || residentBytes_ <= budget_) return;
    const QRectF near = nearRect();
    if (near.isEmpty()) return;
    // Farthest from the view first; the cells near it always keep theirs.
    const double middle = near.center().y();
    std::vector<IconCellPtr> far;
    for (const IconCellPtr& c : cells())
        if (c->thumbnail() == IconCell::Thumbnail::Loaded && !cellRect(*c).intersects(near)) far.push_back(c);
    std::sort(far.begin(), far.end(), [middle](const IconCellPtr& a, const IconCellPtr& b) {
        return std::abs(cellRect(*a).center().y() - middle) > std::abs(cellRect(*b).center().y() - middle);
    });
    for (const IconCellPtr& c : far) {
        if (residentBytes_ <= budget_) break;
        // Measured before the drop clears the picture; the minimum keeps the unsigned sum from
        // wrapping below zero.
        residentBytes_ -= std::min(residentBytes_, bytesOf(*c));
        c->dropThumbnail();
    }
}

void ThumbnailGrid::requeueNear()
{
    if (released_ || !built_) return;
    const QRectF near = nearRect();
    if (near.isEmpty()) return;
    bool added = false;
    for (const IconCellPtr& c : cells()) {
        if (c->thumbnail() != IconCell::Thumbnail::NotRequested || !cellRect(*c).intersects(near)) continue;
        // A queued cell stays NotRequested until its load starts, so without this search each
        // scroll event would queue it again.
        const bool queued =
            std::any_of(queue_.begin(), queue_.end(), [&](const std::weak_ptr<IconCell>& w) { return w.lock() == c; });
        if (queued) continue;
        c->noteQueued();
        // At the front, since the user is looking here now; cells already waiting come after.
        queue_.push_front(c);
        added = true;
    }
    // The load chain has stopped: start it again.
    if (added && loadsUnderWay_ == 0) LoadIcons();
}

bool ThumbnailGrid::placeBelowStage(double y) const
{
    const platform::Stage* stage = container_.stage();
    if (!stage) return true;  // not shown: nothing to watch
    return container_.localToGlobal(QPointF(0, y)).y() > stage->stageHeight();
}

void ThumbnailGrid::posizionaIcone(bool animated)
{
    double delay = 0;
    int index = 0;
    for (const IconCellPtr& cell : cells()) {
        const QPointF place = geometry_.place(index++);
        // Where the cell is bound for, or stands. Comparing with that lets a slide already heading
        // to the right place run on undisturbed.
        const QPointF heading = cell->slideTarget().value_or(QPointF(std::trunc(cell->x()), std::trunc(cell->y())));
        if (heading == place) continue;
        // A place below the screen's bottom edge is taken at once, as nobody would see the slide
        // end there.
        if (!animated || placeBelowStage(place.y())) {
            // A slide still running would pull the cell away from the position set here.
            platform::Tweener::killTweensOf(cell.get());
            cell->setSlideTarget(std::nullopt);
            cell->setPosition(place.x(), place.y());
            continue;
        }
        slide(*cell, place, delay);
        // Only sliding cells add to the delay: the first starts at once, the third after two
        // staggers.
        delay += kSlideStaggerSeconds;
    }
    // The extent comes first because it may scroll the view back, and the culling must use the
    // final view.
    updateExtent();
    cullToView();
}

void ThumbnailGrid::cullToView()
{
    // A container that places the cells itself (a tile layout) may move them
    // at any time: its cells are all drawn.
    if (!scroller_ || released_ || !placesCells_) return;
    // The view in the container's coordinates.
    const QTransform toContainer = scroller_->transformTo(&container_);
    const QRectF view = toContainer.mapRect(QRectF(0, 0, scroller_->layoutWidth(), scroller_->layoutHeight()));
    for (const IconCellPtr& cell : cells()) {
        // With the slide's end joined in, a cell 100 high going from 0 to 900 covers 0 to 1000 and
        // stays shown in a view from 300 to 700.
        QRectF r(cell->x(), cell->y(), cell->layoutWidth(), cell->layoutHeight());
        // A sliding cell is drawn along its way.
        if (const auto& to = cell->slideTarget()) r |= QRectF(*to, r.size());
        cell->setVisible(r.intersects(view));
    }
}

int ThumbnailGrid::shownCount() const
{
    int n = 0;
    for (const IconCellPtr& cell : cells()) n += cell->visible() ? 1 : 0;
    return n;
}

void ThumbnailGrid::slide(IconCell& cell, QPointF to, double delaySeconds)
{
    cell.setSlideTarget(to);
    platform::TweenSpec spec;
    spec.target = &cell;
    spec.durationMs = kSlideSeconds * 1000;
    spec.delayMs = delaySeconds * 1000;
    spec.properties = {{QStringLiteral("x"), std::nullopt, to.x()}, {QStringLiteral("y"), std::nullopt, to.y()}};
    IconCell* target = &cell;
    spec.onComplete = [target, to] {
        // A newer slide may have taken the cell elsewhere.
        if (target->slideTarget() == to) target->setSlideTarget(std::nullopt);
    };
    // The completion holds a plain pointer to the cell, so it may run only while the cell lives.
    spec.completionGuard = cell.guard();
    spec.targetGuard = cell.guard();
    platform::Tweener::start(std::move(spec));
}

void ThumbnailGrid::updateExtent()
{
    if (!placesCells_) return;
    const int count = static_cast<int>(cells().size());
    container_.setLayoutSize(container_.layoutWidth(), geometry_.contentHeight(count));
    // A shorter grid: a scroller past its new end comes back to it.
    if (auto* scroller = QN::UT::FindOuterControl<platform::Scroller>(&container_))
        if (scroller->scrollPosition() > scroller->maxScrollPosition())
            scroller->setScrollPosition(scroller->maxScrollPosition());
}

bool ThumbnailGrid::Seleziona(IconCell* cell)
{
    // True is returned only when the selection changes; null clears it, and a cell of another
    // container is refused.
    if (cell && cell->parent() != &container_) return false;
    if (cell == selection_) return false;
    selection_ = cell;
    for (const IconCellPtr& c : cells()) c->setSelezionato(c.get() == cell);
    return true;
}

bool ThumbnailGrid::removeIcon(IconCell* cell, bool animated)
{
    if (!cell || cell->parent() != &container_) return false;
    cell->detachHandlers();
    if (cell->thumbnail() == IconCell::Thumbnail::Loaded) residentBytes_ -= std::min(residentBytes_, bytesOf(*cell));
    if (cell->thumbnail() == IconCell::Thumbnail::Loading) {
        // Its end would have run the next step: run it in its place.
        cell->stopLoading();
        loadsUnderWay_ = std::max(0, loadsUnderWay_ - 1);
        // Deferred, so the step runs after the cell has left the container and the others have
        // their new places.
        platform::Runtime::instance().callLater([this] { LoadIcons(); }, lifetime_.weak());
    }
    std::erase_if(queue_, [cell](const std::weak_ptr<IconCell>& w) { return w.lock().get() == cell; });
    platform::Tweener::killTweensOf(cell);
    cell->setSlideTarget(std::nullopt);
    // Clears the selection whichever cell held it, so `selection_` cannot point at the removed
    // one.
    Seleziona(nullptr);
    // Held until the end of this call: the container may have been its last owner.
    const platform::DisplayObjectPtr removed = container_.removeChild(cell);
    posizionaIcone(animated);
    return true;
}

void ThumbnailGrid::release(const std::function<void(const IconCellPtr&)>& keep)
{
    // Set first: from here `addCell`, `LoadIcons`, `requeueNear` and `cullToView` return at once,
    // even if called from `keep`.
    released_ = true;
    lifetime_.expire();
    preparedArt_.reset();
    queue_.clear();
    loadsUnderWay_ = 0;
    residentBytes_ = 0;
    selection_ = nullptr;
    for (const IconCellPtr& cell : cells()) {
        platform::Tweener::killTweensOf(cell.get());
        cell->setSlideTarget(std::nullopt);
        cell->detachHandlers();
        // Stops only a load under way; a finished picture stays with the cell for its next grid.
        cell->stopLoading();
        // Culling may have hidden the cell, and it must not go into the cache that way.
        cell->setVisible(true);
        container_.removeChild(cell.get());
        // Handed over without parent, handlers or slide; with no `keep`, a cell nobody else holds
        // ends with this list.
        if (keep) keep(cell);
    }
}

}  // namespace Components
