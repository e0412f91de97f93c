/*
 * Animates the change between two screens using a picture of each, laid in a given layer. The
 * constructor stacks the pictures and shows progress 0; start then runs a tween of "progress" from
 * 0 to 1, whose values arrive through setTweenValue and reach show, which fades or moves the
 * pictures. On completion the end state is shown and the done callback runs. The destructor takes
 * the pictures out and disposes of their buffers.
 */
#include "views/navigation/ScreenTransition.h"

#include "platform/Tweener.h"

#include <cmath>

namespace views {

using Kind = Code::ViewTransition::Kind;
using Mode = Code::ViewTransition::Mode;
using Direction = Code::ViewTransition::Direction;

namespace {
const QString kProgress = QStringLiteral("progress");

// Where a screen lies when it is one screen away in `direction`'s travel:
// moving up, the coming screen starts one height below.
QPointF offset(Direction direction, QSize size)
{
    // The old screen leaves towards the negated offset, so one table serves both pictures.
    switch (direction) {
    case Direction::Up: return QPointF(0, size.height());
    case Direction::Down: return QPointF(0, -size.height());
    case Direction::Left: return QPointF(size.width(), 0);
    case Direction::Right: return QPointF(-size.width(), 0);
    }
    return {};
}
}  // namespace

ScreenTransition::ScreenTransition(const Code::ViewTransition& transition, platform::DisplayContainer& layer,
                                   platform::PixelBufferPtr from, platform::PixelBufferPtr to, QSize stagePixels,
                                   std::function<void()> done)
    : transition_(transition),
      layer_(layer),
      from_(platform::Bitmap::create(std::move(from))),
      to_(platform::Bitmap::create(std::move(to))),
      size_(stagePixels),
      done_(std::move(done))
{
    // The moving picture lies on top: the new one when it covers or fades
    // in, the old one when it uncovers.
    const bool oldOnTop = transition_.kind == Kind::Slide && transition_.mode == Mode::Uncover;
    layer_.addChild(oldOnTop ? to_ : from_);
    layer_.addChild(oldOnTop ? from_ : to_);
    show(0);
}

ScreenTransition::~ScreenTransition()
{
    // The tween targets this object by raw pointer, so it is stopped before the pictures go.
    platform::Tweener::killTweensOf(this);
    for (const auto& picture : {from_, to_}) {
        layer_.removeChild(picture.get());
        // The buffers handed to the constructor end here; whoever passed them must not draw from
        // them afterwards.
        if (picture->buffer()) picture->buffer()->dispose();
    }
}

double ScreenTransition::durationMs() const
{
    // Only a negative duration means the default; 0 is passed on as it is.
    return transition_.durationMs < 0 ? kDefaultDurationMs : transition_.durationMs;
}

void ScreenTransition::start()
{
    platform::TweenSpec spec;
    spec.target = this;
    spec.durationMs = durationMs();
    spec.properties = {{kProgress, 0.0, 1.0}};
    spec.onComplete = [this] {
        show(1);
        // Moved to a local first, so the callback can destroy this transition while it is still
        // running.
        if (auto done = std::move(done_)) done();
    };
    spec.completionGuard = lifetime_.weak();
    spec.targetGuard = lifetime_.weak();
    platform::Tweener::start(std::move(spec));
}

void ScreenTransition::show(double progress)
{
    progress_ = progress;
    if (transition_.kind == Kind::CrossFade) {
        // Only the new picture's alpha changes; the old one stays opaque beneath it.
        to_->setAlpha(progress);
        return;
    }
    // Moving up on a stage 800 high, away is (0, 800). A push at progress 0.25 puts the old
    // picture at y -200 and the new one at 600, so their edges keep touching.
    const QPointF away = offset(transition_.direction, size_);
    switch (transition_.mode) {
    case Mode::Cover: place(*to_, away, {}, progress); break;
    case Mode::Uncover: place(*from_, {}, -away, progress); break;
    case Mode::Push:
        place(*from_, {}, -away, progress);
        place(*to_, away, {}, progress);
        break;
    }
}

void ScreenTransition::place(platform::Bitmap& picture, QPointF start, QPointF end, double progress)
{
    // Whole pixels: the pictures are copied, never resampled.
    const QPointF at = start + (end - start) * progress;
    picture.setPosition(std::round(at.x()), std::round(at.y()));
}

std::optional<double> ScreenTransition::tweenValue(const QString& property) const
{
    if (property == kProgress) return progress_;
    return std::nullopt;
}

bool ScreenTransition::setTweenValue(const QString& property, double value)
{
    // Refuses other names without touching the pictures.
    if (property != kProgress) return false;
    show(value);
    return true;
}

}  // namespace views
