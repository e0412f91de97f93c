/*
 * Shows a long list through a few labels inside a Scroller. The items, the selection and the
 * scroll position are the state, and refreshRows() brings the labels into line with it: it sizes
 * the scrolled area for all rows, drops labels that left the view and creates or updates those in
 * it. Data, selection, row height, layout and scroll changes lead there. A click also passes
 * through the selection setter before CHANGE is sent.
 */
#include "platform/widgets/ListControl.h"

#include "platform/input/InputEvents.h"

#include <algorithm>
#include <cmath>

namespace platform {

ListControl::ListControl() : scroller_(Scroller::create()), rows_(Group::create())
{
    scroller_->setContent(rows_);
    addChild(scroller_);
    scroller_->addEventListener(
        Scroller::SCROLL, [this](Event&) { refreshRows(); }, 0, lifetime_.weak());
}

ListControl::~ListControl() = default;

void ListControl::setDataProvider(std::vector<ListItemPtr> items)
{
    items_ = std::move(items);
    // The old indices may lie past the end of the new items, and selectedItems() indexes without a
    // check.
    selected_.clear();
    scroller_->setScrollPosition(0);
    // Needed even after the scroll reset, because a list already at 0 sends no SCROLL.
    refreshRows();
}

void ListControl::setRowHeight(double height)
{
    rowHeight_ = std::max(1.0, height);
    refreshRows();
}

void ListControl::setSelectedIndex(int index)
{
    setSelectedIndices(index >= 0 ? std::vector<int>{index} : std::vector<int>{});
}

void ListControl::setSelectedIndices(std::vector<int> indices)
{
    // Filtering comes before the cut to one, so {-1, 4, 7} on ten items leaves 4 in a
    // single-selection list. Order and duplicates are kept.
    std::erase_if(indices, [this](int i) { return i < 0 || i >= static_cast<int>(items_.size()); });
    if (!allowMultipleSelection && indices.size() > 1) indices.resize(1);
    selected_ = std::move(indices);
    refreshRows();
}

std::vector<ListItemPtr> ListControl::selectedItems() const
{
    std::vector<ListItemPtr> out;
    for (int i : selected_) out.push_back(items_[i]);
    return out;
}

void ListControl::scrollToIndex(int index)
{
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    const double top = index * rowHeight_, bottom = top + rowHeight_;
    const double position = scroller_->scrollPosition();
    // Moves up if the row starts above the view, then down if it ends below. With 40-unit rows, a
    // 100-unit view and position 0, index 4 spans 160 to 200 and gives 100. For a row taller than
    // the view, the bottom edge wins.
    double target = std::min(position, top);
    target = std::max(target, bottom - layoutHeight());
    scroller_->setScrollPosition(target);
}

bool ListControl::isItemVisible(int index) const
{
    if (index < 0 || index >= static_cast<int>(items_.size())) return false;
    const double top = index * rowHeight_ - scroller_->scrollPosition();
    return top < layoutHeight() && top + rowHeight_ > 0;
}

DisplayObject* ListControl::itemRenderer(int index) const
{
    const auto it = renderers_.find(index);
    return it == renderers_.end() ? nullptr : it->second.get();
}

QString ListControl::rowText(int index) const { return items_[index] ? items_[index]->label() : QString(); }

void ListControl::refreshRows()
{
    // Clamping inside the scroller can send SCROLL and re-enter this method; the size is already
    // stored by then, so the nested call does not resize again.
    scroller_->setLayoutSize(layoutWidth(), layoutHeight());
    rows_->setLayoutSize(layoutWidth(), rowHeight_ * static_cast<double>(items_.size()));
    // Renderers only for the rows in view.
    for (auto it = renderers_.begin(); it != renderers_.end();) {
        // Also false for indices past the end, which clears the labels of a list that became
        // shorter.
        if (!isItemVisible(it->first)) {
            rows_->removeChild(it->second.get());
            it = renderers_.erase(it);
        } else {
            ++it;
        }
    }
    for (int i = 0; i < static_cast<int>(items_.size()); ++i) {
        if (!isItemVisible(i)) continue;
        auto& renderer = renderers_[i];
        if (!renderer) {
            renderer = Label::create();
            // Label switches its own mouse handling off, but a row has to receive clicks.
            renderer->setMouseEnabled(true);
            // The handler may capture i because a label keeps its index until it is removed.
            renderer->addEventListener(
                PointerEvent::CLICK, [this, i](Event&) { clickedRow(i); }, 0, lifetime_.weak());
            rows_->addChild(renderer);
        }
        const double width = rowWidth() > 0 ? rowWidth() : layoutWidth();
        // Kept labels are refilled too, since the item behind an index may have changed.
        renderer->setText(rowText(i));
        renderer->setLayoutSize(width, rowHeight_);
        renderer->setPosition(0, i * rowHeight_);
        const bool selected = std::find(selected_.begin(), selected_.end(), i) != selected_.end();
        renderer->graphics().clear();
        renderer->graphics().beginFill(selected ? 0xFFCC00 : 0xFFFFFF, selected ? 1.0 : 0.0);
        renderer->graphics().drawRect(0, 0, width, rowHeight_);
        renderer->graphics().endFill();
    }
}

void ListControl::clickedRow(int index)
{
    setSelectedIndex(index);
    Event e(CHANGE);
    dispatchEvent(e);
}

double DataGrid::rowWidth() const
{
    double sum = 0;
    // Widths 100, 80 (hidden) and 120 give 220. A sum of 0 makes refreshRows() use the layout
    // width.
    for (const Column& c : columns)
        if (c.visible) sum += c.width;
    return sum;
}

}  // namespace platform
