/*
 * Keeps the photo's placement entirely in the box's photo holder: gestures and nudge buttons read
 * the pose from it, compute a new one and write it back. The photo and its faint copy are both
 * children of that holder, so they move together. showPhoto() has to run with a photo before
 * updateFaintCopy() has any effect.
 */
#include "views/photo/NewPuppetPhotoStep.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"
#include "views/photo/NewPuppetView.h"

namespace views {

namespace PP = Components::PhotoPlacement;

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");
}  // namespace

NewPuppetPhotoStep::NewPuppetPhotoStep(NewPuppetView& view, platform::PixelBufferPtr photo, int width, int height)
    : view_(view), photo_(std::move(photo)), photoWidth_(width), photoHeight_(height)
{
}

void NewPuppetPhotoStep::makeNudgeBox()
{
    boxModificaMaschera_ = platform::ClipLibrary::instance().create(QStringLiteral("BoxModificaMaschera"));
    // Without the clip the step still works through gestures; the other nudge box methods check
    // for null.
    if (!boxModificaMaschera_) return;
    boxModificaMaschera_->setName(QStringLiteral("BoxModificaMaschera"));
    view_.addChild(boxModificaMaschera_);
    boxModificaMaschera_->addEventListener(
        platform::PointerEvent::MOUSE_DOWN, [this](platform::Event& e) { onBoxPress(e); }, 0, lifetime_.weak());
}

void NewPuppetPhotoStep::placeNudgeBox(double scale, QPointF topLeft)
{
    if (!boxModificaMaschera_) return;
    boxModificaMaschera_->setScale(scale);
    boxModificaMaschera_->setPosition(topLeft.x(), topLeft.y());
}

void NewPuppetPhotoStep::show(bool shown)
{
    if (boxModificaMaschera_) boxModificaMaschera_->setVisible(shown);
}

void NewPuppetPhotoStep::showPhoto(const QString& tipo)
{
    const QSizeF box(view_.boxWidth(), view_.boxHeight());
    if (photo_ && !photo_->isDisposed()) {
        // Each side falls back on its own: a given size of 0 x 300 for a photo 640 pixels wide is
        // shown as 640 x 300.
        const double w = photoWidth_ > 0 ? photoWidth_ : photo_->width();
        const double h = photoHeight_ > 0 ? photoHeight_ : photo_->height();
        foto_ = platform::Bitmap::create(photo_, true);
        foto_->setName(QStringLiteral("foto"));
        // Centres the photo on the holder's origin, so the holder's rotation and scale act about
        // the photo's middle. A 2000-pixel-wide photo shown 800 wide gets x -400 and scale 0.4.
        foto_->setPosition(-w / 2, -h / 2);
        foto_->setScaleX(w / photo_->width());
        foto_->setScaleY(h / photo_->height());
        view_.fotoCont()->addChild(foto_);
        setPhotoPose(PP::coverPose(box, {w, h}, PP::needsQuarterTurn(Code::Core::IsIOS(), tipo)));
    } else {
        QN::QNLog::Log(QStringLiteral("No photo was handed over: the face will be empty"), QN::QNLog::ALARM, kGroup);
        // The holder is still centred in the box, unrotated at scale 1, so the later pose changes
        // start from a defined place.
        setPhotoPose(PP::HolderPose{box.width() / 2, box.height() / 2, 0, 1});
    }
}

PP::HolderPose NewPuppetPhotoStep::photoPose() const
{
    const auto& holder = view_.fotoCont();
    if (!holder) return {};
    // One scale is enough, because setPhotoPose() sets both axes alike; the photo's own stretch is
    // kept on the bitmap, not here. With no holder yet, the default pose is returned.
    return {holder->x(), holder->y(), holder->rotation(), holder->scaleX()};
}

void NewPuppetPhotoStep::setPhotoPose(const PP::HolderPose& pose)
{
    const auto& holder = view_.fotoCont();
    if (!holder) return;
    holder->setPosition(pose.x, pose.y);
    holder->setRotation(pose.rotation);
    holder->setScale(pose.scale);
}

void NewPuppetPhotoStep::follow(QPointF delta, double deltaRotation, double deltaZoom)
{
    // The changes are relative to the pose now in the holder, so successive moves add up without
    // any separate gesture state.
    setPhotoPose(PP::applyGesture(photoPose(), delta, deltaRotation, deltaZoom));
}

void NewPuppetPhotoStep::onBoxPress(platform::Event& e)
{
    // Presses count only in step 1; in other steps the placement must stay as it is.
    if (view_.passo() != 1 || !boxModificaMaschera_) return;
    const auto* pressed = dynamic_cast<const platform::DisplayObject*>(e.target());
    setPhotoPose(PP::applyBoxButton(photoPose(), PP::pressedBoxChild(pressed, *boxModificaMaschera_)));
}

void NewPuppetPhotoStep::updateFaintCopy()
{
    if (!foto_) return;
    // Made once, at index 0 so that it lies beneath the photo, and reused by later calls, which
    // only refresh its pixels and transform.
    if (!fotoSfondo_) {
        fotoSfondo_ = platform::Bitmap::create(nullptr, true);
        fotoSfondo_->setName(QStringLiteral("fotoSfondo"));
        fotoSfondo_->setAlpha(0.2);
        view_.fotoCont()->addChildAt(fotoSfondo_, 0);
    }
    // The same pixels as the photo: the copy costs no memory of its own.
    fotoSfondo_->setBuffer(foto_->buffer());
    // Copying the photo's local transform is enough for the two to coincide, since they share the
    // holder.
    fotoSfondo_->setPosition(foto_->x(), foto_->y());
    fotoSfondo_->setScaleX(foto_->scaleX());
    fotoSfondo_->setScaleY(foto_->scaleY());
    fotoSfondo_->setRotation(foto_->rotation());
    // Shown again explicitly, as showFaintCopy() may have hidden it since the last refresh.
    fotoSfondo_->setVisible(true);
}

void NewPuppetPhotoStep::showFaintCopy(bool shown)
{
    if (fotoSfondo_) fotoSfondo_->setVisible(shown);
}

}  // namespace views
