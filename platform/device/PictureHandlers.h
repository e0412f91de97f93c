#pragma once
// What the device's picture services report. Every report arrives on the app
// thread on a later frame, never inside the call that asked, and exactly one
// handler of a request runs, unless the request's guard expired first.
#include "platform/display/PixelBuffer.h"

#include <QString>
#include <functional>
#include <memory>

namespace platform::device {

// Taking or picking one picture.
struct PictureHandlers {
    std::function<void(PixelBufferPtr picture)> picked;
    std::function<void()> cancelled;
    std::function<void(const QString& message)> failed;
};

// Adding one picture to the photo library.
struct AddPictureHandlers {
    std::function<void(const QString& where)> added;  // the new picture's file, where there is one
    std::function<void(const QString& message)> failed;
};

}  // namespace platform::device

namespace platform::device {

// Reports `message` (to the log, then to `failed`) on the next frame.
void failLater(std::function<void(const QString& message)> failed, const QString& message,
               std::weak_ptr<const void> guard);

}  // namespace platform::device
