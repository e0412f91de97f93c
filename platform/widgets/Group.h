#pragma once
// The framework's group: a container with a layout size (the box its owner
// gives it, in its own coordinates; independent of its drawn bounds, so
// setting it never scales the group) and an enabled state. A disabled group
// takes no press: a press on it or its children goes to its parent.
// A side may be asked as a percentage of the parent group's: the parent
// applies it whenever its own size changes (and at once when set).
// Every widget of this folder is a group.
#include "platform/display/DisplayContainer.h"

#include <limits>

namespace platform {

class Group : public DisplayContainer {
public:
    Group() = default;
    static std::shared_ptr<Group> create() { return std::make_shared<Group>(); }

    double layoutWidth() const { return layoutWidth_; }
    double layoutHeight() const { return layoutHeight_; }
    // Runs layoutChanged() when the size changed; negative sides count as 0.
    void setLayoutSize(double width, double height);

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    // Percent of the parent group's side; NaN (the default) = a fixed side.
    double percentWidth() const { return percentWidth_; }
    double percentHeight() const { return percentHeight_; }
    void setPercentSize(double percentWidth, double percentHeight);

protected:
    // The layout size changed: place the children for it.
    virtual void layoutChanged() {}

private:
    void applyPercentSize(const Group& parent);

    double layoutWidth_ = 0, layoutHeight_ = 0;
    double percentWidth_ = std::numeric_limits<double>::quiet_NaN();
    double percentHeight_ = std::numeric_limits<double>::quiet_NaN();
    bool enabled_ = true;
    bool mouseEnabledWhenEnabled_ = true;
    bool mouseChildrenWhenEnabled_ = true;
};

using GroupPtr = std::shared_ptr<Group>;

}  // namespace platform
