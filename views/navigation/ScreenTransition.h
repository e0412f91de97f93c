#pragma once
// One push, pop or replace animation: pictures of the two screens taken when
// it starts (the live screens are hidden meanwhile, so each frame only
// copies two pictures), moved or faded on the frame clock by the tween
// engine with its default easing. Slides cover (the new screen moves in over
// the old), uncover (the old moves away off the new) or push (both move);
// a cross-fade fades the new picture in; a duration of 0 ends on the next
// frame.
#include "Code/CoreTransitions.h"
#include "platform/Lifetime.h"
#include "platform/TweenTarget.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

#include <QSize>
#include <functional>

namespace views {

class ScreenTransition : public platform::TweenTarget {
public:
    static constexpr int kDefaultDurationMs = 300;

    // Lays both pictures into `layer` (from below to above as the kind
    // needs) at their start places; `done` runs once, at the end.
    ScreenTransition(const Code::ViewTransition& transition, platform::DisplayContainer& layer,
                     platform::PixelBufferPtr from, platform::PixelBufferPtr to, QSize stagePixels,
                     std::function<void()> done);
    ~ScreenTransition() override;

    void start();
    // The animation at `progress` (0..1, eased): public for the benchmarks.
    void show(double progress);
    double durationMs() const;
    const Code::ViewTransition& transition() const { return transition_; }
    // The picture of the screen coming in, as the slide shows it.
    platform::PixelBufferPtr incomingPicture() const { return to_->buffer(); }

    std::optional<double> tweenValue(const QString& property) const override;
    bool setTweenValue(const QString& property, double value) override;

private:
    void place(platform::Bitmap& picture, QPointF start, QPointF end, double progress);

    Code::ViewTransition transition_;
    platform::DisplayContainer& layer_;
    std::shared_ptr<platform::Bitmap> from_, to_;
    QSize size_;
    std::function<void()> done_;
    double progress_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace views
