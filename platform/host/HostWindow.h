#pragma once
// The app's window on a computer. The stage is the device screen: its size
// is the device profile's, in the device's own pixels, and only the device
// turning (the stage's orientation request) changes it. The window shows it
// scaled uniformly to fit its inside, centred, with plain dark bars beside
// it (ScreenFit), so resizing the window changes only the scale, never the
// layout. At start and whenever the device turns, the window takes the
// largest size at which all of the device screen, frame included, fits the
// available area of its screen, at most one device pixel to one screen
// pixel.
//
// Repaints on frame ticks only when the display list changed. Qt's mouse,
// wheel, touch and key input becomes stage input in device pixels (Escape
// is the back key); a press or a wheel turn in a bar reaches nothing.
#include "platform/Lifetime.h"
#include "platform/host/ScreenFit.h"
#include "platform/host/ScreenScaler.h"
#include "platform/input/Stage.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTransform>
#include <QWidget>
#include <functional>
#include <set>

namespace platform {

class HostWindow : public QWidget {
public:
    // The colour of the bars beside the device screen.
    static constexpr QRgb kBarColour = 0x1C1C1E;

    // The stage takes the device profile's screen size; the window the size
    // that fits it on the screen it opens on.
    explicit HostWindow(StagePtr stage, QWidget* parent = nullptr);
    ~HostWindow() override;

    const StagePtr& stage() const { return stage_; }
    int paintCount() const { return paints_; }
    // Runs after each frame the window has painted.
    void setPaintedCallback(std::function<void()> callback) { painted_ = std::move(callback); }

    // How the device screen lies in the window now (screen pixels).
    ScreenFit fit() const;
    // Device pixels to the window's logical coordinates (where child widgets
    // such as a text area's native edit are placed).
    QTransform deviceToWidget() const;
    // Takes the size and the place that fit the device screen on the
    // window's screen (also done at start and when the device turns).
    void fitToScreen();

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
    QPointF toScreenPixels(QPointF widgetPos) const { return widgetPos * devicePixelRatioF(); }
    void frameTick();
    void stageResized();
    // Sizes and places the window for the device screen and the frame as
    // they are now; unless `always`, only when that gives a new size or the
    // frame has changed since the last time.
    void applyFit(bool always);
    QMargins frameMargins() const;
    void paintScaled(const ScreenFit& fit, bool covered);

    StagePtr stage_;
    QSize deviceShown_;  // the stage size the window was last fitted to
    QSize fittedSize_;   // the inside that fit gave (a user's resize differs)
    QMargins fittedFrame_;
    // Runs from each fit for kSettleMs, while the window manager frames the
    // window, unless the window takes a size the fit did not give it.
    QElapsedTimer settling_;
    static constexpr qint64 kSettleMs = 1500;
    // The stage drawn at its own pixels when the window does not show it one
    // to one, and what scales it to the window.
    QImage backBuffer_;
    ScreenScaler scaler_;
    std::uint64_t paintedChange_ = 0;
    bool wholeFrameOwed_ = false;  // the last paint covered part of the window
    int paints_ = 0;
    int wheelRemainder_ = 0;
    bool mousePressOnScreen_ = false;  // the button went down on the device screen
    std::set<int> barTouches_;         // fingers that came down in a bar
    std::function<void()> painted_;
    Lifetime lifetime_;
};

}  // namespace platform
