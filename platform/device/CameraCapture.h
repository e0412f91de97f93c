#pragma once
// The device camera's capture of one still picture.
//
// One camera serves the run, installed like the photo library. A computer
// has none: until one is installed `current()` answers that no camera is
// available, and a capture asked of it anyway fails.
#include "platform/device/PictureHandlers.h"

#include <memory>

namespace platform::device {

class CameraCapture {
public:
    virtual ~CameraCapture() = default;

    virtual bool isAvailable() const = 0;
    virtual void takePicture(PictureHandlers handlers, std::weak_ptr<const void> guard = {}) = 0;

    static CameraCapture& current();
    // Null puts the absent camera back.
    static void install(std::shared_ptr<CameraCapture> camera);
    static std::shared_ptr<CameraCapture> installed();
};

}  // namespace platform::device
