// UT: the helpers for scrollers, lists, trees, check boxes and drags.
#include "QN/Util/UT.h"

#include "QN/FX/QNTween.h"
#include "QN/Util/QNLog.h"
#include "platform/Tweener.h"
#include "platform/clips/Clip.h"
#include "platform/text/TextField.h"
#include "platform/widgets/CheckBox.h"
#include "platform/widgets/Scroller.h"
#include "platform/widgets/TreeControl.h"

#include <algorithm>
#include <cmath>

namespace QN {

namespace {
const QString kGroup = QStringLiteral("UT");

// The least move of `position` that brings [lo, hi] into a viewport of
// `extent` at most `maxPosition` far (the far edge wins for a tall span).
double leastScroll(double position, double lo, double hi, double extent, double maxPosition)
{
    // The near edge is applied first and the far edge second, which is why the far edge wins. At
    // position 100 with an extent of 200, a span 350 to 400 gives 100, then 200. A taller span 50
    // to 450 gives 50, then 250, so its end is in view.
    double target = std::min(position, lo);
    target = std::max(target, hi - extent);
    target = std::max(target, 0.0);
    // A negative maximum counts as 0, so the result never falls below the start of the content.
    return std::min(target, std::max(0.0, maxPosition));
}
}  // namespace

bool UT::ScrollToControl(platform::Scroller* container, const platform::DisplayObject* controlToShow, bool useTween,
                         int tweenDurate)
{
    bool changed = false;
    try {
        // The bounds below are taken relative to the container, so a control outside its tree is
        // turned away first.
        if (!container || !controlToShow || !IsChild(container, controlToShow)) return false;
        const double position = container->scrollPosition();
        const bool vertical = container->axis() == platform::Scroller::Axis::Vertical;
        // In content coordinates: the bounds as shown, moved by the scroll.
        const QRectF r = controlToShow->getBounds(container);
        // A top edge shown at -20 while the scroll stands at 300 lies at 280 in the content, and
        // that is where the scroll then goes.
        const double lo = (vertical ? r.top() : r.left()) + position;
        const double hi = (vertical ? r.bottom() : r.right()) + position;
        const double extent = vertical ? container->layoutHeight() : container->layoutWidth();
        const double target = leastScroll(position, lo, hi, extent, container->maxScrollPosition());
        // The scroller moves along one axis: across it nothing scrolls.
        if (target == position) return false;
        changed = true;
        // With the tween, the result true means that the scroll was started, not that it has
        // arrived.
        if (useTween)
            QNTween::Tween({container}, {platform::Scroller::SCROLL_POSITION}, {position}, {target}, tweenDurate);
        else container->setScrollPosition(target);
    } catch (const std::exception& e) {
        QNLog::traceException(e, kGroup);
    }
    return changed;
}

void UT::SetControlEnabled(const std::vector<platform::DisplayObject*>& controls, bool enabled, double alphaDisabled,
                           double alphaEnabled, int duration, int delay)
{
    for (platform::DisplayObject* control : controls) {
        if (!control) continue;
        auto* component = dynamic_cast<platform::Group*>(control);
        // A control that is both a group and a clip is treated as a group, here and in the steps
        // below.
        auto* clip = dynamic_cast<platform::Clip*>(control);
        if (!component && !clip) continue;
        const bool now = component ? component->enabled() : clip->mouseEnabled();
        // Repeated calls with the same state do not restart the fade; they also leave the alpha as
        // it is, even when other alpha values are passed.
        if (now == enabled) continue;
        if (component) {
            component->setEnabled(enabled);
            // This has to come before the new tween, which would otherwise be ended along with the
            // old ones.
            platform::Tweener::killTweensOf(component);  // its running effects end
        } else {
            // A drawn clip has no enabled state of its own: it stops taking presses.
            clip->setMouseEnabled(enabled);
            clip->setMouseChildren(enabled);
        }
        // The fade starts from the present alpha, so a control caught halfway through an earlier
        // fade does not jump.
        QNTween::Tween({control}, {QStringLiteral("alpha")}, {control->alpha()},
                       {enabled ? alphaEnabled : alphaDisabled}, duration, delay);
    }
}

void UT::SetControlEnabled(platform::DisplayObject* control, bool enabled, double alphaDisabled, double alphaEnabled,
                           int duration, int delay)
{
    // A null control needs no check here, because the list form skips it.
    SetControlEnabled(std::vector<platform::DisplayObject*>{control}, enabled, alphaDisabled, alphaEnabled, duration,
                      delay);
}

platform::ListItemPtr UT::GetListItemFromPoint(const platform::ListControl* lista, double stageX, double stageY)
{
    try {
        if (!lista) return nullptr;
        const QPointF point(stageX, stageY);
        const double rowWidth = lista->rowWidth();
        const auto& items = lista->dataProvider();
        for (int i = 0; i < static_cast<int>(items.size()); ++i) {
            const platform::DisplayObject* row = lista->itemRenderer(i);
            // An item without a renderer has no place on the stage to compare with the point.
            if (!row) continue;
            const auto* box = dynamic_cast<const platform::Group*>(row);
            // A group is measured by its layout size, anything else by its own rectangle; both are
            // in the row's coordinates until localToGlobal moves the corners to the stage.
            const QRectF own = box ? QRectF(0, 0, box->layoutWidth(), box->layoutHeight()) : row->getRect(row);
            const QPointF topLeft = row->localToGlobal(QPointF(0, 0));
            QPointF bottomRight = row->localToGlobal(own.bottomRight());
            // A data grid's row spans its visible columns, whatever its renderer's width.
            if (rowWidth > 0) bottomRight.setX(row->localToGlobal(QPointF(rowWidth, 0)).x());
            // A flipped row can put the corners in reverse order; normalizing keeps left below
            // right and top below bottom, as the comparisons need.
            const QRectF rect = QRectF(topLeft, bottomRight).normalized();
            // Because both edges count, a point on the border of two rows belongs to the one with
            // the lower index: with rows at 0 to 20 and 20 to 40, y = 20 gives the first.
            if (point.x() >= rect.left() && point.x() <= rect.right() && point.y() >= rect.top() &&
                point.y() <= rect.bottom())
                return items[i];
        }
    } catch (const std::exception& e) {
        QNLog::traceException(e, kGroup);
    }
    return nullptr;
}

UT::ListPosition UT::SaveListPosition(const platform::ListControl* list)
{
    // Every field starts at -1, so an empty list or a failure partway returns what was found up to
    // then.
    ListPosition p;
    try {
        if (!list) return p;
        const int count = static_cast<int>(list->dataProvider().size());
        for (int i = 0; i < count; ++i) {
            if (list->isItemVisible(i)) {
                // Set once, while lastVisible moves on with each visible row: with rows 4 to 9 in
                // view the result is 4 and 9, and the loop stops at row 10.
                if (p.firstVisible < 0) p.firstVisible = i;
                p.lastVisible = i;
            } else if (p.firstVisible >= 0) {
                break;  // only the first run of visible rows counts
            }
        }
        p.selectedIndex = list->selectedIndex();
        // The cast drops the fraction, so 37.8 is saved as 37.
        p.verticalScrollPos = static_cast<int>(list->verticalScrollPosition());
    } catch (...) {
    }
    return p;
}

void UT::RestoreListPosition(platform::ListControl* list, const std::optional<ListPosition>& position)
{
    try {
        if (!list || !position) return;
        // The selection goes first so that the scroll position has the last word, should selecting
        // a row move the view.
        if (position->selectedIndex >= 0) list->setSelectedIndex(position->selectedIndex);
        // A saved 0 is a real position, the top of the list; only -1 falls back to the first
        // visible row.
        if (position->verticalScrollPos >= 0) list->setVerticalScrollPosition(position->verticalScrollPos);
        else if (position->firstVisible >= 0) list->scrollToIndex(position->firstVisible);
    } catch (...) {
    }
}

void UT::ExpandTree(platform::TreeControl* tr, bool expand)
{
    try {
        if (!tr || !tr->treeData()) return;
        // Walks a copy of the top-level list, so a change to the tree's own list during the
        // expansion cannot upset the loop.
        const std::vector<platform::TreeNodePtr> roots = *tr->treeData();
        for (const platform::TreeNodePtr& root : roots) tr->expandChildrenOf(root, expand);
    } catch (const std::exception& e) {
        QNLog::traceException(e, kGroup);
    }
}

void UT::FissaDimensioniControllo(platform::Event& event)
{
    try {
        auto* component = dynamic_cast<platform::Group*>(event.currentTarget());
        if (!component) return;
        // Read before the percentages are cleared, while the size still comes from them.
        const double w = component->layoutWidth(), h = component->layoutHeight();
        // NaN stands for no percentage, and it compares unequal even to itself, hence isnan.
        const bool fixWidth = !std::isnan(component->percentWidth());
        const bool fixHeight = !std::isnan(component->percentHeight());
        // One percentage is enough to go on; both are then cleared, and width and height are both
        // fixed.
        if (!fixWidth && !fixHeight) return;
        component->setPercentSize(std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN());
        component->setLayoutSize(w, h);
    } catch (...) {
    }
}

void UT::CheckBoxFormLabelClick(platform::Event& event)
{
    // The target is the object that was clicked, while currentTarget is the container whose
    // listener is running; clicks on anything but a text field end here.
    if (!dynamic_cast<const platform::TextField*>(event.target())) return;
    const auto* container = dynamic_cast<const platform::DisplayContainer*>(event.currentTarget());
    // A null container gives a null box, so the next check covers both cases.
    auto box = FindInnerControl<platform::CheckBox>(container);
    if (!box || !box->enabled()) return;
    box->setSelected(!box->selected());
    platform::Event change(platform::CheckBox::CHANGE);
    // Sent after the new state is set, so listeners that read the box see the value it has just
    // taken.
    box->dispatchEvent(change);
}

}  // namespace QN
