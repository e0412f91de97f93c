/*
 * Provides the fallback library, which refuses everything, and the access to the one installed
 * library. The fallback fails through failLater(), so a caller gets its answer in a later callback
 * just as from a real library.
 */
#include "platform/device/PhotoLibrary.h"

#include "platform/device/InstalledService.h"

namespace platform::device {
namespace {

// A device without a photo library.
class NoPhotoLibrary : public PhotoLibrary {
public:
    bool canBrowse() const override { return false; }
    bool acceptsAddedPictures() const override { return false; }
    void pickPicture(PictureHandlers handlers, std::weak_ptr<const void> guard) override
    {
        failLater(std::move(handlers.failed), QStringLiteral("This device has no photo library to pick from"),
                  std::move(guard));
    }
    void addPicture(const PixelBuffer&, AddPictureHandlers handlers, std::weak_ptr<const void> guard) override
    {
        failLater(std::move(handlers.failed), QStringLiteral("This device has no photo library to add to"),
                  std::move(guard));
    }
};

}  // namespace

PhotoLibrary& PhotoLibrary::current() { return InstalledService<PhotoLibrary>::currentOr<NoPhotoLibrary>(); }
void PhotoLibrary::install(std::shared_ptr<PhotoLibrary> library)
{
    // current() hands out a plain reference, so one taken before this line must not be used after
    // it unless somebody else still owns the old library.
    InstalledService<PhotoLibrary>::held() = std::move(library);
}
std::shared_ptr<PhotoLibrary> PhotoLibrary::installed() { return InstalledService<PhotoLibrary>::held(); }

}  // namespace platform::device
