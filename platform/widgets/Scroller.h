#pragma once
// A scroller: shows its content through a viewport (its layout box) and
// moves it along one axis. The position (0 = the content's start at the
// viewport's start) can be read and set, and the user scrolls by dragging
// with a finger or the mouse, with a glide after a quick release, and by
// turning the mouse wheel. A press that turns into a drag gives its children
// no click. The content's extent along the axis is its layout size when it
// is a group with one, else the far edge of its drawn bounds.
#include "platform/Lifetime.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/ScrollInertia.h"

#include <optional>

namespace platform {

class PointerEvent;

class Scroller : public Group {
public:
    enum class Axis { Vertical, Horizontal };
    // Sent on the scroller whenever the position changes.
    static inline const QString SCROLL = QStringLiteral("scroll");
    static inline const QString SCROLL_POSITION = QStringLiteral("scrollPosition");
    // Movement (units) before a press becomes a drag.
    static constexpr double kDragThreshold = 10;
    // Units per wheel line (the stage counts 3 lines per notch).
    static constexpr double kWheelLineUnits = 30;

    explicit Scroller(Axis axis = Axis::Vertical);
    ~Scroller() override;
    static std::shared_ptr<Scroller> create(Axis axis = Axis::Vertical) { return std::make_shared<Scroller>(axis); }

    Axis axis() const { return axis_; }
    const DisplayObjectPtr& content() const { return content_; }
    void setContent(DisplayObjectPtr content);

    // The vertical (or horizontal) scroll position.
    double scrollPosition() const { return position_; }
    // Clamped to 0..maxScrollPosition(); stops a glide.
    void setScrollPosition(double position);
    double maxScrollPosition() const;
    // Whether the content is wider than the viewport; without it nothing scrolls.
    bool canScroll() const { return maxScrollPosition() > 0; }

    // Tweens may animate "scrollPosition" (set as by setScrollPosition).
    std::optional<double> tweenValue(const QString& property) const override;
    bool setTweenValue(const QString& property, double value) override;

    bool isDragging() const { return dragging_; }
    bool isGliding() const { return glide_.has_value(); }
    void setClipContent(bool clip);

protected:
    void layoutChanged() override;

private:
    double along(const QPointF& p) const { return axis_ == Axis::Vertical ? p.y() : p.x(); }
    void applyPosition(double position);
    void onPress(PointerEvent& e);
    void onMove(const QPointF& stagePos);
    void onRelease();
    void endDrag();
    void startGlide(double velocity);
    void stepGlide();
    void stopGlide();
    void drawViewport();

    Axis axis_;
    DisplayObjectPtr content_;
    std::shared_ptr<Shape> clipMask_;
    bool clipContent_ = true;
    double position_ = 0;

    bool pressed_ = false, dragging_ = false;
    double pressAlong_ = 0, pressPosition_ = 0;
    bool childrenTookPresses_ = true;
    VelocityTracker tracker_;
    Lifetime drag_;  // the stage listeners of one press

    std::optional<Glide> glide_;
    double glideStartMs_ = 0;
    Lifetime glideClock_;
    Lifetime lifetime_;
};

using ScrollerPtr = std::shared_ptr<Scroller>;

}  // namespace platform
