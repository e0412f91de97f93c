/*
 * Grows a box from one rectangle to another with a single tween over x, y, width and height. The
 * tweener reads and writes the box through tweenValue and setTweenValue; x and y go on to Group,
 * while width and height become layout sizes. layoutChanged then fits the picture, or the blank
 * card, to the new size. start and stop share tween_ and running_, which say whether a zoom is
 * under way.
 */
#include "views/grids/SceneOpenZoom.h"

namespace views {

SceneOpenZoom::SceneOpenZoom(const platform::PixelBufferPtr& thumbnail)
    : picture_(platform::Picture::create()), card_(platform::Shape::create())
{
    setMouseEnabled(false);
    setMouseChildren(false);
    addChild(card_);
    picture_->setSmoothing(true);
    picture_->setScaleMode(platform::Picture::ScaleMode::Letterbox);
    // A clone, so that freeCopy frees this copy's pixels and not the cell's own thumbnail.
    if (thumbnail) picture_->setBitmapData(thumbnail->clone());
    addChild(picture_);
}

SceneOpenZoom::~SceneOpenZoom() { platform::Tweener::killTweensOf(this); }

void SceneOpenZoom::start(const QRectF& from, const QRectF& to, std::function<void()> done)
{
    // Ends a zoom still running, whose `done` is then dropped; otherwise two tweens would move the
    // same box.
    stop();
    setPosition(from.x(), from.y());
    setLayoutSize(from.width(), from.height());
    platform::TweenSpec spec;
    spec.target = this;
    spec.durationMs = kSeconds * 1000;
    spec.properties = {{QStringLiteral("x"), std::nullopt, to.x()},
                       {QStringLiteral("y"), std::nullopt, to.y()},
                       {QStringLiteral("width"), std::nullopt, to.width()},
                       {QStringLiteral("height"), std::nullopt, to.height()}};
    spec.onComplete = [this, done = std::move(done)] {
        // Cleared before `done` runs, so the callback sees a finished zoom and may call start or
        // stop.
        running_ = false;
        tween_ = 0;
        if (done) done();
    };
    spec.completionGuard = lifetime_.weak();
    spec.targetGuard = lifetime_.weak();
    running_ = true;
    tween_ = platform::Tweener::start(std::move(spec));
}

void SceneOpenZoom::stop()
{
    if (tween_) platform::Tweener::kill(tween_);
    tween_ = 0;
    running_ = false;
}

void SceneOpenZoom::freeCopy() { picture_->freeBitmap(); }

std::optional<double> SceneOpenZoom::tweenValue(const QString& property) const
{
    if (property == QLatin1String("width")) return layoutWidth();
    if (property == QLatin1String("height")) return layoutHeight();
    return Group::tweenValue(property);
}

bool SceneOpenZoom::setTweenValue(const QString& property, double value)
{
    if (property == QLatin1String("width")) {
        // Each size property keeps the other at its present value: at width 400, a 150 x 200 box
        // becomes 400 x 200 until the height's own step follows.
        setLayoutSize(value, layoutHeight());
        return true;
    }
    if (property == QLatin1String("height")) {
        setLayoutSize(layoutWidth(), value);
        return true;
    }
    return Group::setTweenValue(property, value);
}

void SceneOpenZoom::layoutChanged()
{
    picture_->setLayoutSize(layoutWidth(), layoutHeight());
    // Cleared at each size change, or the card's rectangles would pile up during the zoom.
    card_->graphics().clear();
    if (!picture_->bitmapData()) {
        card_->graphics().beginFill(0xFFFFFF);
        card_->graphics().drawRect(0, 0, layoutWidth(), layoutHeight());
        card_->graphics().endFill();
    }
}

}  // namespace views
