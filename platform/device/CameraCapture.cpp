#include "platform/device/CameraCapture.h"

#include "platform/device/InstalledService.h"

namespace platform::device {
namespace {

// A device without a camera, such as a computer.
class NoCamera : public CameraCapture {
public:
    bool isAvailable() const override { return false; }
    void takePicture(PictureHandlers handlers, std::weak_ptr<const void> guard) override
    {
        failLater(std::move(handlers.failed), QStringLiteral("This device has no camera"), std::move(guard));
    }
};

}  // namespace

CameraCapture& CameraCapture::current() { return InstalledService<CameraCapture>::currentOr<NoCamera>(); }
void CameraCapture::install(std::shared_ptr<CameraCapture> camera)
{
    InstalledService<CameraCapture>::held() = std::move(camera);
}
std::shared_ptr<CameraCapture> CameraCapture::installed() { return InstalledService<CameraCapture>::held(); }

}  // namespace platform::device
