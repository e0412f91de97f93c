/*
 * Carries the face outline from its creation to the finished cut. makeOutline() has to run before
 * enter(), which uses the outline unchecked. enter() swaps the live photo for two bitmaps of one
 * prerendered picture, or masks the photo itself when there is no picture, and leave() undoes
 * either state. EstraiTesta() brings the live photo back just for the cut and then restores what
 * was showing, so it can run while the pictures are up.
 */
#include "views/photo/NewPuppetFaceCutStep.h"

#include "Code/Core.h"
#include "Code/TastoManager.h"
#include "Components/FaceCut.h"
#include "Components/FaceMask.h"
#include "Components/PhotoPlacement.h"
#include "Components/PlacedPhotoPicture.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"
#include "views/navigation/ScreenUnits.h"
#include "views/photo/NewPuppetBox.h"
#include "views/photo/NewPuppetView.h"

namespace views {

NewPuppetFaceCutStep::NewPuppetFaceCutStep(NewPuppetView& view, NewPuppetBox& box) : view_(view), box_(box) {}

NewPuppetFaceCutStep::~NewPuppetFaceCutStep()
{
    if (faceMask_) faceMask_->Dispose();
}

void NewPuppetFaceCutStep::makeToggle(double scalaIcone)
{
    // A press wrapper around the two-frame clip.
    cbSpecchio_ = platform::ClipLibrary::instance().create(QStringLiteral("flBtSimmetria"));
    btSimmetria_ = std::make_shared<Code::TastoManager>(QString(), QString(), false);
    // The wrapper is made and added even if the clip could not be created, which is why show() can
    // use it unchecked once this method has run.
    if (cbSpecchio_) {
        cbSpecchio_->setName(QStringLiteral("cbSpecchio"));
        cbSpecchio_->gotoAndStop(1);
        btSimmetria_->addChild(cbSpecchio_);
    }
    btSimmetria_->completeCreation();
    btSimmetria_->setScale(scalaIcone);
    view_.addChild(btSimmetria_);
    btSimmetria_->addEventListener(
        platform::PointerEvent::CLICK, [this](platform::Event&) { toggleMirror(); }, 0, lifetime_.weak());
}

void NewPuppetFaceCutStep::placeToggle(QPointF topLeft)
{
    if (btSimmetria_) btSimmetria_->setPosition(topLeft.x(), topLeft.y());
}

void NewPuppetFaceCutStep::show(bool shown) { btSimmetria_->setVisible(shown); }

void NewPuppetFaceCutStep::makeOutline()
{
    // Later calls keep the existing outline, so its fit and mirror setting are not reset.
    if (faceMask_) return;
    faceMask_ = Components::FaceMask::create(box_.maskCont());
    const auto fit = Components::PhotoPlacement::outlineFit({view_.boxWidth(), view_.boxHeight()});
    faceMask_->SetRect(fit.dx, fit.dy, fit.scale);
    faceMask_->Aggiorna();
}

void NewPuppetFaceCutStep::toggleMirror()
{
    if (!faceMask_) return;
    faceMask_->mirrorAttivo = !faceMask_->mirrorAttivo;
    // Frame 1 stands for mirroring on and frame 2 for off, matching the frame 1 set in
    // makeToggle().
    if (cbSpecchio_) cbSpecchio_->gotoAndStop(faceMask_->mirrorAttivo ? 1 : 2);
    faceMask_->Aggiorna();
}

void NewPuppetFaceCutStep::enter()
{
    faceMask_->editAttivo = true;
    faceMask_->Aggiorna();
    // A second enter() without leave() keeps the pictures already on show instead of adding
    // another pair.
    if (placedPhoto_) return;
    const auto& foto = view_.foto();
    const auto& fotoSfondo = view_.fotoSfondo();
    // Picture pixels per unit: with unitsPerPixel() at 0.5 this is 2, and the bitmaps below are
    // scaled by 1/2 to return to units.
    const double ppu = 1.0 / unitsPerPixel();
    // The faint copy lies in the same holder as the photo, so it is hidden while the picture is
    // drawn, or it would be drawn in as well. It is shown again right after, because the fallback
    // below needs it around the masked photo.
    if (fotoSfondo) fotoSfondo->setVisible(false);
    placedPhoto_ =
        foto ? Components::drawPlacedPhoto(*box_.fotoContExt(), {view_.boxWidth(), view_.boxHeight()}, ppu) : nullptr;
    if (fotoSfondo) fotoSfondo->setVisible(true);
    if (!placedPhoto_) {
        // Too large a screen for one picture: mask the photo itself.
        if (foto) foto->setMask(faceMask_);
        return;
    }
    placedFaint_ = platform::Bitmap::create(placedPhoto_, false);
    placedFaint_->setScale(1 / ppu);
    placedFaint_->setAlpha(0.2);
    placedMasked_ = platform::Bitmap::create(placedPhoto_, false);
    placedMasked_->setScale(1 / ppu);
    placedMasked_->setMask(faceMask_);
    box_.fotoContExt()->addChild(placedFaint_);
    box_.fotoContExt()->addChild(placedMasked_);
    // The two bitmaps are siblings of this holder, not its children, so hiding it leaves them
    // visible.
    box_.fotoCont()->setVisible(false);
    box_.showSurround(false);
}

void NewPuppetFaceCutStep::leave(bool toGuideMode)
{
    if (!faceMask_) return;  // nothing shown yet
    // Both masks are cleared, since enter() may have put the outline on either the photo or the
    // placed bitmap; the outline itself stays for the next visit.
    if (const auto& foto = view_.foto()) foto->setMask(nullptr);
    if (placedMasked_) placedMasked_->setMask(nullptr);
    if (placedFaint_) box_.fotoContExt()->removeChild(placedFaint_.get());
    if (placedMasked_) box_.fotoContExt()->removeChild(placedMasked_.get());
    placedFaint_.reset();
    placedMasked_.reset();
    placedPhoto_.reset();
    box_.fotoCont()->setVisible(true);
    box_.showSurround(true);
    // Otherwise the outline keeps its edit mode.
    if (toGuideMode) {
        faceMask_->editAttivo = false;
        faceMask_->Aggiorna();
    }
}

void NewPuppetFaceCutStep::EstraiTesta()
{
    if (!faceMask_) return;
    // The cut draws the photo itself, at its full detail, unmasked.
    const auto& foto = view_.foto();
    const auto& fotoSfondo = view_.fotoSfondo();
    const bool showedPictures = placedMasked_ != nullptr;
    if (showedPictures) {
        placedFaint_->setVisible(false);
        placedMasked_->setVisible(false);
        box_.fotoCont()->setVisible(true);
    }
    // The faint copy's visibility is remembered rather than forced back on, so the cut leaves it
    // as it was.
    const bool sfondo = fotoSfondo && fotoSfondo->visible();
    if (fotoSfondo) fotoSfondo->setVisible(false);
    // The photo is passed separately only if it bears a mask, which is the case where enter()
    // found no picture and masked it directly.
    Components::FaceCutResult cut = Components::cutFace(
        *box_.fotoContExt(), foto && foto->mask() ? foto.get() : nullptr, *faceMask_, Code::Core::GetHeadSize());
    if (fotoSfondo) fotoSfondo->setVisible(sfondo);
    if (showedPictures) {
        box_.fotoCont()->setVisible(false);
        placedFaint_->setVisible(true);
        placedMasked_->setVisible(true);
    }
    // The previous face goes with its last holder; the test puppet wears a copy.
    faceBitmap_ = std::move(cut.face);
    // The flag and the counter change on each cut that gets this far, whether or not it is
    // complete; the early return above leaves the previous face, flag and count untouched.
    faceCutComplete_ = cut.complete;
    ++faceCutCount_;
}

}  // namespace views
