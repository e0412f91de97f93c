#pragma once
// Scales the device screen's picture to the size the window shows it at,
// once per presented frame, in bands on the worker threads. Smaller: exact
// 2 x 2 averages while the picture is still more than twice the target, then
// bilinear, so every device pixel counts and thin lines stay whole; larger:
// bilinear. The pictures it keeps are reused from frame to frame.
#include <QImage>
#include <QSize>
#include <vector>

namespace platform {

class ScreenScaler {
public:
    // `screen` (premultiplied ARGB) at `size`: `screen` itself, a picture
    // the scaler keeps, valid until its next call.
    const QImage& scale(const QImage& screen, QSize size);

private:
    std::vector<QImage> halves_;  // the averaging steps
    QImage result_;
};

// One exact 2 x 2 average of `from` into `to` (half its size, rounded down;
// premultiplied ARGB, allocated by the caller).
void halvePicture(const QImage& from, QImage& to);

}  // namespace platform
