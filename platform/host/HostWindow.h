#pragma once
// The app's window on a computer: shows the stage one to one in real pixels,
// repaints on frame ticks only when the display list changed, and turns Qt's
// mouse, wheel, touch and key input into stage input (Escape is the back
// key). Resizing the window resizes the stage; the stage's orientation
// request swaps the window's sides.
#include "platform/Lifetime.h"
#include "platform/input/Stage.h"

#include <QImage>
#include <QWidget>
#include <functional>

namespace platform {

class HostWindow : public QWidget {
public:
    // The window takes the device profile's screen size.
    explicit HostWindow(StagePtr stage, QWidget* parent = nullptr);
    ~HostWindow() override;

    const StagePtr& stage() const { return stage_; }
    int paintCount() const { return paints_; }
    // Runs after each frame the window has painted.
    void setPaintedCallback(std::function<void()> callback) { painted_ = std::move(callback); }

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void wheelEvent(QWheelEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    bool event(QEvent*) override;

private:
    QPointF toStage(QPointF widgetPos) const;
    void frameTick();

    StagePtr stage_;
    // Only when the window's pixels are not the stage's (a device pixel
    // ratio other than 1): the stage is painted here first.
    QImage backBuffer_;
    std::uint64_t paintedChange_ = 0;
    bool wholeFrameOwed_ = false;  // the last paint covered part of the window
    int paints_ = 0;
    int wheelRemainder_ = 0;
    std::function<void()> painted_;
    Lifetime lifetime_;
};

}  // namespace platform
