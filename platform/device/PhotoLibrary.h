#pragma once
// The device's photo library: whether it can be browsed, whether it accepts
// added pictures, picking one picture and adding one.
//
// One library serves the run: start-up installs the device's own (a computer
// installs ComputerPhotoLibrary), tests install fakes. Until one is
// installed, `current()` is a library that can do nothing, as on a device
// without one: both answers false, every request fails.
#include "platform/device/PictureHandlers.h"

#include <memory>

namespace platform::device {

class PhotoLibrary {
public:
    virtual ~PhotoLibrary() = default;

    virtual bool canBrowse() const = 0;
    virtual bool acceptsAddedPictures() const = 0;

    // Lets the user pick one picture from the library.
    virtual void pickPicture(PictureHandlers handlers, std::weak_ptr<const void> guard = {}) = 0;
    // Adds a copy of `picture` (a later change or dispose of the buffer does
    // not reach it); the caller may free the buffer once this returns.
    virtual void addPicture(const PixelBuffer& picture, AddPictureHandlers handlers,
                            std::weak_ptr<const void> guard = {}) = 0;

    static PhotoLibrary& current();
    // Null puts the library that can do nothing back.
    static void install(std::shared_ptr<PhotoLibrary> library);
    static std::shared_ptr<PhotoLibrary> installed();
};

}  // namespace platform::device
