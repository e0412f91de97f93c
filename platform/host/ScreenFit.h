#pragma once
// How the device screen shows in the host window on a computer. The device
// screen keeps its own pixels (the layout never follows the window); the
// window draws it scaled uniformly to fit its inside, centred, with bars of
// a plain dark colour on the two sides it does not fill.
//
// All sizes here are in the window's own pixels (the screen's physical
// pixels: logical pixels times the device-pixel ratio).
#include <QMargins>
#include <QPointF>
#include <QRect>
#include <QRectF>
#include <QSize>

namespace platform {

class ScreenFit {
public:
    ScreenFit() = default;
    // `device` fitted inside a window of `window` pixels.
    ScreenFit(QSize device, QSize window);

    QSize device() const { return device_; }
    QSize window() const { return window_; }
    // Where the device screen lies in the window: whole pixels, centred; all
    // of a window that has the device's shape but for a pixel's rounding.
    QRect area() const { return area_; }
    // Window pixels per device pixel, across and down (equal but for the
    // rounding of the area to whole pixels).
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    // Nothing to scale or move: the window is the device screen.
    bool isIdentity() const { return area_ == QRect(QPoint(0, 0), device_) && window_ == device_; }

    QPointF toDevice(QPointF windowPixel) const;
    QPointF toWindow(QPointF devicePixel) const;
    QRectF toWindow(const QRectF& deviceRect) const;
    // True when the point lies on the device screen, not in a bar.
    bool shows(QPointF windowPixel) const;
    // The nearest point on the device screen (a drag that leaves it stays at
    // its edge, as a finger on a glass edge does).
    QPointF clampedToDevice(QPointF windowPixel) const;

private:
    QSize device_, window_;
    QRect area_;
    double sx_ = 1, sy_ = 1;
};

// The largest inside, in logical pixels, of a window that shows all of
// `device` within `available` (logical pixels) once its frame is added, at
// most one device pixel to one screen pixel; `ratio` screen pixels make one
// logical pixel.
QSize fittedWindowSize(QSize device, QSize available, QMargins frame, double ratio);

}  // namespace platform
