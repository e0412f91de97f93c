#include "platform/widgets/Group.h"

#include <algorithm>

namespace platform {

void Group::setLayoutSize(double width, double height)
{
    width = std::max(0.0, width);
    height = std::max(0.0, height);
    if (width == layoutWidth_ && height == layoutHeight_) return;
    layoutWidth_ = width;
    layoutHeight_ = height;
    layoutChanged();
}

void Group::setEnabled(bool enabled)
{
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
