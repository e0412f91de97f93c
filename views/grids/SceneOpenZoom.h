#pragma once
// The picture that grows from a gallery cell to the whole screen while a
// saved scene is being opened: a copy of the cell's thumbnail (drawn with
// smoothing, kept in proportion) in a box whose x, y, width and height
// animate together. Over a cell without a picture it grows as a plain card.
#include "platform/Lifetime.h"
#include "platform/Tweener.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Picture.h"

#include <QRectF>
#include <functional>
#include <memory>

namespace views {

class SceneOpenZoom : public platform::Group {
public:
    static constexpr double kSeconds = 0.5;

    // `thumbnail` may be null; the zoom then shows a blank card.
    explicit SceneOpenZoom(const platform::PixelBufferPtr& thumbnail);
    ~SceneOpenZoom() override;

    // Places the box at `from` and grows it to `to` in kSeconds with the
    // default easing; `done` runs once at the end unless the zoom is
    // stopped or destroyed first.
    void start(const QRectF& from, const QRectF& to, std::function<void()> done);
    void stop();
    bool isRunning() const { return running_; }
    QRectF box() const { return QRectF(x(), y(), layoutWidth(), layoutHeight()); }
    const platform::PicturePtr& picture() const { return picture_; }
    // Frees the copy's pixels.
    void freeCopy();

    std::optional<double> tweenValue(const QString& property) const override;
    bool setTweenValue(const QString& property, double value) override;

protected:
    void layoutChanged() override;

private:
    platform::PicturePtr picture_;
    std::shared_ptr<platform::Shape> card_;
    platform::TweenId tween_ = 0;
    bool running_ = false;
    platform::Lifetime lifetime_;
};

}  // namespace views
