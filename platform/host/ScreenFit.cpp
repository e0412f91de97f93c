#include "platform/host/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace platform {

ScreenFit::ScreenFit(QSize device, QSize window) : device_(device), window_(window)
{
    if (device.isEmpty() || window.isEmpty()) {
        area_ = QRect();
        sx_ = sy_ = 0;
        return;
    }
    const double scale = std::min(double(window.width()) / device.width(), double(window.height()) / device.height());
    int w = std::clamp(int(std::lround(device.width() * scale)), 1, window.width());
    int h = std::clamp(int(std::lround(device.height() * scale)), 1, window.height());
    // A window of the device's shape but for whole-pixel rounding is filled:
    // a bar one pixel wide would only show as a dark line along its edge.
    if (window.width() - w <= 1 && window.height() - h <= 1) w = window.width(), h = window.height();
    area_ = QRect((window.width() - w) / 2, (window.height() - h) / 2, w, h);
    sx_ = double(w) / device.width();
    sy_ = double(h) / device.height();
}

QPointF ScreenFit::toDevice(QPointF p) const
{
    if (sx_ <= 0 || sy_ <= 0) return {};
    return {(p.x() - area_.x()) / sx_, (p.y() - area_.y()) / sy_};
}

QPointF ScreenFit::toWindow(QPointF p) const { return {area_.x() + p.x() * sx_, area_.y() + p.y() * sy_}; }

QRectF ScreenFit::toWindow(const QRectF& r) const { return QRectF(toWindow(r.topLeft()), toWindow(r.bottomRight())); }

bool ScreenFit::shows(QPointF p) const
{
    return p.x() >= area_.left() && p.y() >= area_.top() && p.x() < area_.left() + area_.width() &&
           p.y() < area_.top() + area_.height();
}

QPointF ScreenFit::clampedToDevice(QPointF p) const
{
    const QPointF d = toDevice(p);
    return {std::clamp(d.x(), 0.0, double(device_.width())), std::clamp(d.y(), 0.0, double(device_.height()))};
}

QSize fittedWindowSize(QSize device, QSize available, QMargins frame, double ratio)
{
    if (device.isEmpty()) return {1, 1};
    if (!(ratio > 0)) ratio = 1;
    // In screen pixels: the room the frame leaves, and the scale that fits.
    const double roomW = std::max(1.0, (available.width() - frame.left() - frame.right()) * ratio);
    const double roomH = std::max(1.0, (available.height() - frame.top() - frame.bottom()) * ratio);
    const double scale = std::min({1.0, roomW / device.width(), roomH / device.height()});
    // Whole logical pixels, never more than the room: a side cut by a
    // fraction leaves a bar under one pixel wide.
    const int w = std::max(1, int(std::floor(device.width() * scale / ratio + 1e-9)));
    const int h = std::max(1, int(std::floor(device.height() * scale / ratio + 1e-9)));
    return {w, h};
}

}  // namespace platform
