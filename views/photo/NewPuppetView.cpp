/*
 * Runs the custom-puppet screen as a six-step state machine: it builds the step objects, sets up
 * the box once its final size is known, and routes buttons, the back key and gestures to whichever
 * step is current. SetPasso is the one place where the step number changes; Next and Back do the
 * work that must come before or after that change, such as cutting the face or keeping the pose.
 * Set-up runs in a fixed order, InitView and then SetImage, and Next does nothing until the
 * outline made by SetImage exists. The result handed back gathers in returnedObject_ along the
 * way.
 */
#include "views/photo/NewPuppetView.h"

#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/InfoPuppet.h"
#include "Code/QNGestureEvent.h"
#include "Code/TastoManager.h"
#include "Components/PuntoControlloFaccia.h"
#include "Components/PuppetCtrl.h"
#include "platform/Runtime.h"
#include "platform/clips/Clip.h"
#include "platform/input/InputEvents.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/NewPuppetAccessories.h"

#include <algorithm>

namespace views {

QString NewPuppetView::stateOf(int passo)
{
    // Same order as the step numbers. Out-of-range values clamp to the nearest end: 0 gives
    // Posiziona and 9 gives Prova.
    static const QString states[] = {Posiziona, Ritaglia, ScegliCorpo, PosaTesta, Accessori, Prova};
    return states[std::clamp(passo, 1, 6) - 1];
}

NewPuppetView::NewPuppetView(ScreenData data) : Screen(std::move(data))
{
    setBackgroundColour(0xFFFFFF);
    // A scale of zero or less falls back to 1, so later sizes are never multiplied by zero.
    scalaIcone_ = Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : 1;
    // The photo is taken over: the data no longer holds it.
    photo_ = std::make_unique<NewPuppetPhotoStep>(
        *this, this->data().object<platform::PixelBuffer>(QStringLiteral("bitmapData")),
        static_cast<int>(this->data().number(QStringLiteral("width"))),
        static_cast<int>(this->data().number(QStringLiteral("height"))));
    faceCut_ = std::make_unique<NewPuppetFaceCutStep>(*this, box_);
    // The two hooks are how the body step reports back: one refreshes the top row and step
    // controls, the other tells the screen that the test puppet is on show.
    body_ = std::make_unique<NewPuppetBodyStep>(
        *this, scalaIcone_, NewPuppetBodyStep::Hooks{[this] { showStepControls(); }, [this] { onTestPuppetShown(); }});
    head_ = std::make_unique<NewPuppetHeadStep>(*this);
    try_ = std::make_unique<NewPuppetTryStep>(*this);
    addEventListener(
        platform::BackKeyEvent::BACK_KEY, [this](platform::Event& e) { onBackKey(e); }, 0, lifetime_.weak());
}

NewPuppetView::~NewPuppetView()
{
    // The steps hold a reference to the screen, so these are taken down here, while its box and
    // other members still exist.
    head_.reset();
    accessories_.reset();
    body_.reset();     // disposes the test puppet
    faceCut_.reset();  // disposes the outline
    if (gestures_) gestures_->Dispose();
}

void NewPuppetView::onCreationComplete()
{
    // The photo is the screen's now (read when it was made): the key goes.
    data().remove(QStringLiteral("bitmapData"));
    // The turn and the delayed call may finish after the screen is gone; the guard lets both
    // notice that.
    const auto guard = lifetime_.weak();
    if (Code::Core::IsScreenHorizzontal() && !Code::Core::SchermoGrande()) {
        // Set before the turn, so the result carries the flag whether the user saves or cancels.
        returnedObject_.set(QStringLiteral("screenHoriz"), true);
        // The box is sized on the turned screen: set-up waits for the turn
        // and places the photo a frame later.
        Code::Core::SetScreenOrientation(false, [this, guard](const QVariantList&) {
            if (guard.expired()) return;
            InitView();
            platform::Runtime::instance().callLater([this] { SetImage(); }, guard);
        });
        return;
    }
    // The screen already has its final size: set up now, so the picture the
    // navigator takes for the slide in holds the photo in its box.
    InitView();
    SetImage();
}

void NewPuppetView::InitView()
{
    // The flag makes set-up run once, and layoutScreen reads it to avoid placing controls that are
    // not made yet.
    if (initialised_) return;
    initialised_ = true;
    layout_ = NewPuppetLayout::compute(screenSize(), scalaIcone_);
    boxWidth_ = layout_.box.width();
    boxHeight_ = layout_.box.height();
    // In stacking order, bottom to top.
    box_.make(*this, layout_.box, layout_.gridFrame, screenSize());
    makeStepButtons();
    faceCut_->makeToggle(scalaIcone_);
    photo_->makeNudgeBox();
    makeCaptions();
    head_->makeBar(boxWidth_, scalaIcone_);
    accessories_ = std::make_unique<NewPuppetAccessories>(*this);
    placeControls();
    showStepControls();
}

void NewPuppetView::SetImage()
{
    // The outline doubles as the mark that the photo is already placed, so a second call changes
    // nothing.
    if (faceMask()) return;
    photo_->showPhoto(data().text(QStringLiteral("tipo")));
    makeGestures();
    faceCut_->makeOutline();
    // Comes after makeOutline, because SetPasso skips the outline's enter and leave while there is
    // no mask.
    SetPasso(passo_);
}

void NewPuppetView::makeGestures()
{
    if (gestures_) return;
    gestures_ = std::make_unique<Code::GestureManager>(*this);
    const auto guard = lifetime_.weak();
    gestures_->addEventListener(
        Code::QNGestureEvent::TOUCH_DOWN,
        [this](platform::Event& e) { onTouchDown(static_cast<Code::QNGestureEvent&>(e)); }, 0, guard);
    gestures_->addEventListener(
        Code::QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE,
        [this](platform::Event& e) { onMove(static_cast<Code::QNGestureEvent&>(e)); }, 0, guard);
}

void NewPuppetView::layoutScreen(const QSizeF& size)
{
    (void)size;
    // The box keeps the size it was given at set-up; the controls follow
    // the screen (a later resize moves them only).
    if (initialised_) placeControls();
}

void NewPuppetView::SetPasso(int n)
{
    // An invalid number leaves the current step untouched. Held buttons are released below on each
    // valid change, so a repeat begun in one step does not run on in the next.
    if (n < 1 || n > 6) return;
    passo_ = n;
    head_->endRepeat();
    if (accessories_) accessories_->endRepeat();
    photo_->showFaintCopy(n == 2);
    if (faceMask()) {
        if (n == 2) {
            faceCut_->enter();
        } else {
            faceCut_->leave(n == 1);
        }
    }
    showStepControls();
    if (n == 5) {
        if (accessories_) accessories_->enter();
        // Pose mode belongs to step 6; turning it off here covers arrival from step 4 as well as
        // Back from step 6.
        if (puppet()) puppet()->setTrasformazioneAttiva(false);
    } else if (n == 6) {
        try_->enter();
    }
}

void NewPuppetView::Next()
{
    // The enabled check matters to callers other than the button itself, for instance at step 3
    // with no body chosen.
    if (!isReady() || !btNext_->enabled()) return;
    switch (passo_) {
    case 1:
        photo_->updateFaintCopy();
        SetPasso(2);
        break;
    case 2:
        // The face is cut while the outline is still in its editing state; SetPasso(3) then makes
        // the face-cut step leave.
        faceCut_->EstraiTesta();
        body_->forgetHeadPlacement();
        SetPasso(3);
        break;
    case 3: ScegliCorpoSelezionato(); break;
    case 4: SetPasso(5); break;
    case 5:
        if (!puppet()) return;
        // The pose must be kept before SetPasso(6), whose enter() recentres the puppet and
        // switches pose mode on.
        try_->rememberPose();
        if (accessories_) accessories_->salvaAccessori();
        SetPasso(6);
        break;
    default: SavePuppet(); break;
    }
}

void NewPuppetView::Back()
{
    switch (passo_) {
    case 1: leave(); break;
    case 5:
        // The puppet is fitted to the box again after the step change. From step 6 the order is
        // the reverse: accessories and pose are put back first, then step 5 is entered.
        SetPasso(4);
        CentraPuppet();
        break;
    case 6:
        if (accessories_) accessories_->rimuoviAccessori();
        try_->restorePose();
        SetPasso(5);
        break;
    default: SetPasso(passo_ - 1); break;
    }
}

void NewPuppetView::ScegliCorpoSelezionato()
{
    // Reached from Next or from the grid, so a repeated selection arriving after the move to step
    // 4 makes no second puppet.
    if (passo_ != 3) return;
    const std::optional<QString> chosen = body_->selectedBody();
    if (!chosen) return;
    SetPasso(4);
    body_->makeTestPuppet(*chosen, faceBitmap());
    if (accessories_) accessories_->faceReplaced();
}

void NewPuppetView::onTestPuppetShown()
{
    // A face that came late is centred where the step expects it.
    if (passo_ == 5 && accessories_) accessories_->CentraTesta();
    // Loading can end after the user has moved on, so pose mode is switched on again for a puppet
    // that appears during step 6.
    if (passo_ == 6) puppet()->setTrasformazioneAttiva(true);
}

void NewPuppetView::SavePuppet()
{
    // A failed save returns here with the step, record and test puppet kept; only a successful one
    // fills the result and closes the screen.
    if (!try_->save()) return;
    returnedObject_.set(QStringLiteral("infoPuppet"), infoPuppet());
    body_->removeTestPuppet();
    leave();
}

bool NewPuppetView::touchesButton(const platform::DisplayObject* touched) const
{
    // Climbs from the touched object towards the screen, so a touch on a label inside a button
    // counts as the button. A touch on the photo reaches the screen and gives false.
    for (const platform::DisplayObject* o = touched; o && o != this; o = o->parent()) {
        if (dynamic_cast<const Code::TastoManager*>(o) || dynamic_cast<const Components::PuntoControlloFaccia*>(o))
            return true;
        if (o == boxModificaMaschera().get() || o == btFaceEditBar().get()) return true;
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
    // Step 1 uses movement, rotation and zoom, step 5 movement only; the other steps ignore the
    // gesture. A missing movement counts as (0, 0).
    if (passo_ == 1) {
        photo_->follow(e.DeltaTouchPoint.value_or(QPointF()), e.DeltaRotation, e.DeltaZoom);
    } else if (passo_ == 5 && accessories_) {
        accessories_->drag(e.DeltaTouchPoint.value_or(QPointF()));
    }
}

void NewPuppetView::onBackKey(platform::Event& e)
{
    // Every step takes the back key itself: it is the Back button.
    e.preventDefault();
    // During a slide the key is still consumed but does nothing, so one transition cannot start
    // another.
    if (ViewNavigator* nav = navigator(); nav && nav->isTransitioning()) return;
    Back();
}

void NewPuppetView::leave()
{
    if (ViewNavigator* nav = navigator()) nav->popView(Code::Core::getReturnTransiction());
}

void NewPuppetView::onRemoved()
{
    // Stops held-button repeats before the body step lets go of the puppet they act on.
    head_->endRepeat();
    if (accessories_) accessories_->endRepeat();
    body_->release();
    faceCut_->leave(passo_ == 1);
}

}  // namespace views
