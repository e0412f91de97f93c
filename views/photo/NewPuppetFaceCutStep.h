#pragma once
// Step 2 of the custom-puppet editor: the face outline over the placed photo
// (made at set-up, in guide mode for step 1 and edit mode here), its
// symmetry toggle, and the face cut on Next from this step, which replaces
// the previous face.
//
// The photo does not move in this step: on entry it is drawn once at screen
// resolution and shown twice (faint, and masked by the outline), the holder
// and the box's white surround hidden meanwhile, so a handle's drag frame
// copies pixels instead of resampling the photo. The cut draws the photo
// itself, at its full detail.
#include "platform/Lifetime.h"
#include "platform/display/PixelBuffer.h"

#include <QPointF>
#include <memory>

namespace platform {
class Bitmap;
class Clip;
}  // namespace platform
namespace Code {
class TastoManager;
}  // namespace Code
namespace Components {
class FaceMask;
}  // namespace Components

namespace views {

class NewPuppetBox;
class NewPuppetView;

class NewPuppetFaceCutStep {
public:
    // The box's parts are read when used: it is made at set-up.
    NewPuppetFaceCutStep(NewPuppetView& view, NewPuppetBox& box);
    ~NewPuppetFaceCutStep();

    // At set-up: the symmetry toggle (a press wrapper round `cbSpecchio`).
    void makeToggle(double scalaIcone);
    void placeToggle(QPointF topLeft);
    void show(bool shown);

    // Once the photo is placed: the outline, fitted to the box.
    void makeOutline();
    void enter();
    // Leaving this step (or the screen); to guide mode when it is for step 1.
    void leave(bool toGuideMode);
    void toggleMirror();
    // The face cut from the outline and the photo as they are now.
    void EstraiTesta();

    const std::shared_ptr<Components::FaceMask>& faceMask() const { return faceMask_; }
    const std::shared_ptr<Code::TastoManager>& btSimmetria() const { return btSimmetria_; }
    const std::shared_ptr<platform::Clip>& cbSpecchio() const { return cbSpecchio_; }
    // The last face cut (null before the first), and whether it was whole.
    const platform::PixelBufferPtr& faceBitmap() const { return faceBitmap_; }
    bool faceCutComplete() const { return faceCutComplete_; }
    int faceCutCount() const { return faceCutCount_; }

private:
    NewPuppetView& view_;
    NewPuppetBox& box_;
    std::shared_ptr<Code::TastoManager> btSimmetria_;
    std::shared_ptr<platform::Clip> cbSpecchio_;
    std::shared_ptr<Components::FaceMask> faceMask_;
    // The placed photo drawn once at screen resolution, and its two showings.
    platform::PixelBufferPtr placedPhoto_;
    std::shared_ptr<platform::Bitmap> placedFaint_, placedMasked_;
    platform::PixelBufferPtr faceBitmap_;
    bool faceCutComplete_ = true;
    int faceCutCount_ = 0;
    platform::Lifetime lifetime_;
};

}  // namespace views
