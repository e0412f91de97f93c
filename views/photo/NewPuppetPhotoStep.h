#pragma once
// Step 1 of the custom-puppet editor: the photo the screen was handed, shown
// in the box's photo holder and placed by the user under the face outline
// with the screen's gestures and the nudge box; and the faint copy of it
// under the photo, refreshed on every Next from this step, which shows
// outside the outline in step 2.
#include "Components/PhotoPlacement.h"
#include "platform/Lifetime.h"
#include "platform/display/PixelBuffer.h"

#include <QPointF>
#include <memory>

namespace platform {
class Bitmap;
class Clip;
class Event;
}  // namespace platform

namespace views {

class NewPuppetView;

class NewPuppetPhotoStep {
public:
    // `photo` is taken over; `width` x `height` is the size it is shown at
    // (its own pixels when either is 0).
    NewPuppetPhotoStep(NewPuppetView& view, platform::PixelBufferPtr photo, int width, int height);

    // At set-up: the nudge box (`BoxModificaMaschera`) on the screen.
    void makeNudgeBox();
    void placeNudgeBox(double scale, QPointF topLeft);
    void show(bool shown);

    // Puts the photo in the holder so that it covers the box (a quarter turn
    // for a camera photo on iOS, `tipo` "camera").
    void showPhoto(const QString& tipo);
    Components::PhotoPlacement::HolderPose photoPose() const;
    void setPhotoPose(const Components::PhotoPlacement::HolderPose& pose);
    // A move of the screen's gesture recogniser in this step.
    void follow(QPointF delta, double deltaRotation, double deltaZoom);

    // Next from this step: the faint copy takes the photo's place.
    void updateFaintCopy();
    void showFaintCopy(bool shown);

    const std::shared_ptr<platform::Bitmap>& foto() const { return foto_; }
    const std::shared_ptr<platform::Bitmap>& fotoSfondo() const { return fotoSfondo_; }
    const std::shared_ptr<platform::Clip>& nudgeBox() const { return boxModificaMaschera_; }

private:
    void onBoxPress(platform::Event& e);

    NewPuppetView& view_;
    platform::PixelBufferPtr photo_;
    int photoWidth_ = 0;
    int photoHeight_ = 0;
    std::shared_ptr<platform::Bitmap> foto_, fotoSfondo_;
    std::shared_ptr<platform::Clip> boxModificaMaschera_;
    platform::Lifetime lifetime_;
};

}  // namespace views
