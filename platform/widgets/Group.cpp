/*
 * Holds a layout box and hands its changes down a tree of nested groups. A new size makes the
 * direct child groups work out their percentages, which calls setLayoutSize() on them and so
 * repeats the step a level lower. Disabling saves the mouse flags and enabling restores them.
 */
#include "platform/widgets/Group.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Group::setLayoutSize(double width, double height)
{
    // NaN becomes 0 as well: the comparison with it is false, so std::max returns its first
    // argument.
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == layoutWidth_ && height == layoutHeight_) return;
    layoutWidth_ = width;
    layoutHeight_ = height;
    for (const DisplayObjectPtr& child : children())
        if (auto* group = dynamic_cast<Group*>(child.get())) group->applyPercentSize(*this);
    // Runs after the percentage children have their new sizes, so an override can place them by
    // those.
    layoutChanged();
}

void Group::setPercentSize(double percentWidth, double percentHeight)
{
    percentWidth_ = percentWidth;
    percentHeight_ = percentHeight;
    if (const auto* parentGroup = dynamic_cast<const Group*>(parent())) applyPercentSize(*parentGroup);
}

void Group::applyPercentSize(const Group& parent)
{
    if (std::isnan(percentWidth_) && std::isnan(percentHeight_)) return;
    // With percentages 50 and NaN in a 400 by 300 parent, the width becomes 200 and the height
    // stays.
    setLayoutSize(std::isnan(percentWidth_) ? layoutWidth_ : parent.layoutWidth() * percentWidth_ / 100,
                  std::isnan(percentHeight_) ? layoutHeight_ : parent.layoutHeight() * percentHeight_ / 100);
}

void Group::setEnabled(bool enabled)
{
    // A second disable must not get past here: it would save the flags already switched off, and
    // enabling would then restore those.
    if (enabled == enabled_) return;
    enabled_ = enabled;
    if (!enabled) {
        // Remember what the owner set, so enabling gives it back.
        mouseEnabledWhenEnabled_ = mouseEnabled();
        mouseChildrenWhenEnabled_ = mouseChildren();
        setMouseEnabled(false);
        setMouseChildren(false);
    } else {
        setMouseEnabled(mouseEnabledWhenEnabled_);
        setMouseChildren(mouseChildrenWhenEnabled_);
    }
}

}  // namespace platform
