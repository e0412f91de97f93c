// Steps 1 and 2 of the custom-puppet editor: the photo under the outline,
// its gestures and nudge box, the faint copy, the outline step's pictures
// and the face cut.
#include "views/photo/NewPuppetView.h"

#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/InfoPuppet.h"
#include "Code/QNGestureEvent.h"
#include "Code/TastoManager.h"
#include "Components/FaceCut.h"
#include "Components/FaceMask.h"
#include "Components/PlacedPhotoPicture.h"
#include "Components/PuntoControlloFaccia.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/Shape.h"
#include "platform/widgets/Ink.h"
#include "views/navigation/ScreenUnits.h"
#include "views/photo/NewPuppetAccessories.h"

namespace views {

namespace PP = Components::PhotoPlacement;

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");
using platform::kInk;
constexpr double kFrameLine = 4;
constexpr double kFrameCorner = 24;
}  // namespace

void NewPuppetView::makePhotoLayers()
{
    const auto layer = [](const QString& name) {
        auto c = platform::DisplayContainer::create();
        c->setName(name);
        return c;
    };
    contGroup_ = layer(QStringLiteral("contGroup"));
    contGroup_->setPosition(layout_.box.left(), layout_.box.top());
    fotoContExt_ = layer(QStringLiteral("fotoContExt"));
    fotoCont_ = layer(QStringLiteral("fotoCont"));
    maskCont_ = layer(QStringLiteral("maskCont"));
    resultCont_ = layer(QStringLiteral("resultCont"));
    accessoriCont_ = layer(QStringLiteral("accessoriCont"));
    fotoContExt_->addChild(fotoCont_);
    for (const auto& l : {fotoContExt_, maskCont_, resultCont_, accessoriCont_}) contGroup_->addChild(l);
    addChild(contGroup_);

    // What lies outside the box is covered white, so a photo larger than
    // the box shows only inside it (and takes no press there); the frame
    // line goes round the box.
    cornice_ = layer(QStringLiteral("cornice"));
    const QRectF b = layout_.box;
    const QSizeF s = screenSize();
    // The surround is a shape of its own: step 2 shows only box-sized
    // pictures and hides it, so a handle's drag frame fills no white.
    surround_ = platform::Shape::create();
    surround_->setName(QStringLiteral("surround"));
    auto& g = surround_->graphics();
    g.beginFill(0xFFFFFF);
    const double far = 4 * std::max(s.width(), s.height());  // also covers a later, larger screen
    g.drawRect(-far, -far, 3 * far, b.top() + far);
    g.drawRect(-far, b.bottom(), 3 * far, far);
    g.drawRect(-far, b.top(), b.left() + far, b.height());
    g.drawRect(b.right(), b.top(), far, b.height());
    g.endFill();
    cornice_->addChild(surround_);
    // The lines are shapes of their own that take no press: a closed
    // outline would take every press inside it. The body grid (step 3)
    // covers the box and the tool band: its frame goes round both instead.
    const auto frame = [&](const QString& name, const QRectF& r) {
        auto line = platform::Shape::create();
        line->setName(name);
        line->graphics().lineStyle(kFrameLine, kInk, 1.0);
        line->graphics().drawRoundRect(r.left() - kFrameLine / 2, r.top() - kFrameLine / 2, r.width() + kFrameLine,
                                       r.height() + kFrameLine, kFrameCorner);
        line->setMouseEnabled(false);
        cornice_->addChild(line);
        return line;
    };
    boxFrame_ = frame(QStringLiteral("boxFrame"), b);
    gridFrame_ = frame(QStringLiteral("gridFrame"), layout_.gridFrame);
    gridFrame_->setVisible(false);
    addChild(cornice_);
}

void NewPuppetView::SetImage()
{
    const QSizeF box(boxWidth_, boxHeight_);
    if (photo_ && !photo_->isDisposed()) {
        const double w = photoWidth_ > 0 ? photoWidth_ : photo_->width();
        const double h = photoHeight_ > 0 ? photoHeight_ : photo_->height();
        foto_ = platform::Bitmap::create(photo_, true);
        foto_->setName(QStringLiteral("foto"));
        foto_->setPosition(-w / 2, -h / 2);
        foto_->setScaleX(w / photo_->width());
        foto_->setScaleY(h / photo_->height());
        fotoCont_->addChild(foto_);
        setPhotoPose(PP::coverPose(box, {w, h},
                                   PP::needsQuarterTurn(Code::Core::IsIOS(), data().text(QStringLiteral("tipo")))));
    } else {
        QN::QNLog::Log(QStringLiteral("No photo was handed over: the face will be empty"), QN::QNLog::ALARM, kGroup);
        setPhotoPose(PP::HolderPose{boxWidth_ / 2, boxHeight_ / 2, 0, 1});
    }

    if (!gestures_) {
        gestures_ = std::make_unique<Code::GestureManager>(*this);
        const auto guard = lifetime_.weak();
        gestures_->addEventListener(
            Code::QNGestureEvent::TOUCH_DOWN,
            [this](platform::Event& e) { onTouchDown(static_cast<Code::QNGestureEvent&>(e)); }, 0, guard);
        gestures_->addEventListener(
            Code::QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE,
            [this](platform::Event& e) { onMove(static_cast<Code::QNGestureEvent&>(e)); }, 0, guard);
    }
    if (!faceMask_) {
        faceMask_ = Components::FaceMask::create(maskCont_);
        const auto fit = PP::outlineFit(box);
        faceMask_->SetRect(fit.dx, fit.dy, fit.scale);
        faceMask_->Aggiorna();
    }
    SetPasso(passo_);
}

PP::HolderPose NewPuppetView::photoPose() const
{
    if (!fotoCont_) return {};
    return {fotoCont_->x(), fotoCont_->y(), fotoCont_->rotation(), fotoCont_->scaleX()};
}

void NewPuppetView::setPhotoPose(const PP::HolderPose& pose)
{
    if (!fotoCont_) return;
    fotoCont_->setPosition(pose.x, pose.y);
    fotoCont_->setRotation(pose.rotation);
    fotoCont_->setScale(pose.scale);
}

bool NewPuppetView::touchesButton(const platform::DisplayObject* touched) const
{
    for (const platform::DisplayObject* o = touched; o && o != this; o = o->parent()) {
        if (dynamic_cast<const Code::TastoManager*>(o) || dynamic_cast<const Components::PuntoControlloFaccia*>(o))
            return true;
        if (o == boxModificaMaschera_.get() || o == btFaceEditBar_.get()) return true;
    }
    return false;
}

void NewPuppetView::onTouchDown(Code::QNGestureEvent& e)
{
    if (touchesButton(e.objectTouched.get())) {
        e.preventDefault();
        return;
    }
    if (passo_ == 5 && accessories_) accessories_->touchDown(e);
}

void NewPuppetView::onMove(Code::QNGestureEvent& e)
{
    if (passo_ == 1) {
        setPhotoPose(PP::applyGesture(photoPose(), e.DeltaTouchPoint.value_or(QPointF()), e.DeltaRotation, e.DeltaZoom));
    } else if (passo_ == 5 && accessories_) {
        accessories_->drag(e.DeltaTouchPoint.value_or(QPointF()));
    }
}

void NewPuppetView::onBoxPress(platform::Event& e)
{
    if (passo_ != 1 || !boxModificaMaschera_) return;
    const auto* pressed = dynamic_cast<const platform::DisplayObject*>(e.target());
    setPhotoPose(PP::applyBoxButton(photoPose(), PP::pressedBoxChild(pressed, *boxModificaMaschera_)));
}

void NewPuppetView::toggleMirror()
{
    if (!faceMask_) return;
    faceMask_->mirrorAttivo = !faceMask_->mirrorAttivo;
    if (cbSpecchio_) cbSpecchio_->gotoAndStop(faceMask_->mirrorAttivo ? 1 : 2);
    faceMask_->Aggiorna();
}

void NewPuppetView::updateFaintCopy()
{
    if (!foto_) return;
    if (!fotoSfondo_) {
        fotoSfondo_ = platform::Bitmap::create(nullptr, true);
        fotoSfondo_->setName(QStringLiteral("fotoSfondo"));
        fotoSfondo_->setAlpha(0.2);
        fotoCont_->addChildAt(fotoSfondo_, 0);
    }
    // The same pixels as the photo: the copy costs no memory of its own.
    fotoSfondo_->setBuffer(foto_->buffer());
    fotoSfondo_->setPosition(foto_->x(), foto_->y());
    fotoSfondo_->setScaleX(foto_->scaleX());
    fotoSfondo_->setScaleY(foto_->scaleY());
    fotoSfondo_->setRotation(foto_->rotation());
    fotoSfondo_->setVisible(true);
}

void NewPuppetView::enterOutlineStep()
{
    faceMask_->editAttivo = true;
    faceMask_->Aggiorna();
    if (placedPhoto_) return;
    // The photo does not move in this step: draw it once at screen
    // resolution and show that twice (faint, and masked by the outline), so
    // a handle's drag frame copies pixels instead of resampling the photo.
    const double ppu = 1.0 / unitsPerPixel();
    if (fotoSfondo_) fotoSfondo_->setVisible(false);
    placedPhoto_ = foto_ ? Components::drawPlacedPhoto(*fotoContExt_, {boxWidth_, boxHeight_}, ppu) : nullptr;
    if (fotoSfondo_) fotoSfondo_->setVisible(true);
    if (!placedPhoto_) {
        // Too large a screen for one picture: mask the photo itself.
        if (foto_) foto_->setMask(faceMask_);
        return;
    }
    placedFaint_ = platform::Bitmap::create(placedPhoto_, false);
    placedFaint_->setScale(1 / ppu);
    placedFaint_->setAlpha(0.2);
    placedMasked_ = platform::Bitmap::create(placedPhoto_, false);
    placedMasked_->setScale(1 / ppu);
    placedMasked_->setMask(faceMask_);
    fotoContExt_->addChild(placedFaint_);
    fotoContExt_->addChild(placedMasked_);
    fotoCont_->setVisible(false);
    surround_->setVisible(false);
}

void NewPuppetView::leaveOutlineStep()
{
    if (foto_) foto_->setMask(nullptr);
    if (placedMasked_) placedMasked_->setMask(nullptr);
    if (fotoContExt_) {
        if (placedFaint_) fotoContExt_->removeChild(placedFaint_.get());
        if (placedMasked_) fotoContExt_->removeChild(placedMasked_.get());
    }
    placedFaint_.reset();
    placedMasked_.reset();
    placedPhoto_.reset();
    if (fotoCont_) fotoCont_->setVisible(true);
    if (surround_) surround_->setVisible(true);
    if (faceMask_ && passo_ == 1) {
        faceMask_->editAttivo = false;
        faceMask_->Aggiorna();
    }
}

void NewPuppetView::EstraiTesta()
{
    if (!faceMask_) return;
    // The cut draws the photo itself, at its full detail, unmasked.
    const bool showedPictures = placedMasked_ != nullptr;
    if (showedPictures) {
        placedFaint_->setVisible(false);
        placedMasked_->setVisible(false);
        fotoCont_->setVisible(true);
    }
    const bool sfondo = fotoSfondo_ && fotoSfondo_->visible();
    if (fotoSfondo_) fotoSfondo_->setVisible(false);
    Components::FaceCutResult cut = Components::cutFace(
        *fotoContExt_, foto_ && foto_->mask() ? foto_.get() : nullptr, *faceMask_, Code::Core::GetHeadSize());
    if (fotoSfondo_) fotoSfondo_->setVisible(sfondo);
    if (showedPictures) {
        fotoCont_->setVisible(false);
        placedFaint_->setVisible(true);
        placedMasked_->setVisible(true);
    }
    // The previous face goes with its last holder; the test puppet wears a copy.
    faceBitmap_ = std::move(cut.face);
    faceCutComplete_ = cut.complete;
    ++faceCutCount_;
    // A placement fixed by a bake or its undo was measured on the earlier
    // face: the next body wears the new one where its drawn head was.
    if (infoPuppet_) {
        infoPuppet_->testaBtSetPosition = false;
        infoPuppet_->testaBtPosX = 0;
        infoPuppet_->testaBtPosY = 0;
        infoPuppet_->testaBtScale = 1;
    }
}

}  // namespace views
