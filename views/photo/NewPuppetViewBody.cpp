// Steps 3, 4 and 6 of the custom-puppet editor: the body grid, the test
// puppet wearing the cut face, the head bar, the try step and the save.
#include "views/photo/NewPuppetView.h"

#include "Code/Core.h"
#include "Code/InfoPuppet.h"
#include "Code/TastoManager.h"
#include "Code/VLEvent.h"
#include "Components/MessageBox.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "Components/grid/IconCells.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/display/DisplayContainer.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Scroller.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/NewPuppetAccessories.h"

namespace views {

namespace {
const QString kGroup = QStringLiteral("NewPuppetView");
// Share of the box the puppet may fill, leaving a tenth free on either side along the tighter
// dimension.
constexpr double kPuppetBoxShare = 0.8;

// One step of the head bar's buttons: (dx, dy, scale change).
struct HeadStep {
    // Position changes and scale change are separate amounts; zeros mean no change.
    double dx = 0, dy = 0, dScale = 0;
};
// Maps a button's clip name to one repeat's worth of change. Up is negative y, so btMoveUp gives
// (0, -1, 0); an unknown or empty name gives all zeros, which makes the press harmless.
HeadStep headStep(const QString& button)
{
    if (button == QLatin1String("btZoomIn")) return {0, 0, 0.01};
    if (button == QLatin1String("btZoomOut")) return {0, 0, -0.01};
    if (button == QLatin1String("btMoveLeft")) return {-1, 0, 0};
    if (button == QLatin1String("btMoveRight")) return {1, 0, 0};
    if (button == QLatin1String("btMoveUp")) return {0, -1, 0};
    if (button == QLatin1String("btMoveDown")) return {0, 1, 0};
    return {};
}

// The bar's direct child that holds `pressed`, or null.
platform::DisplayObject* barChild(platform::DisplayObject* pressed, const platform::DisplayObject& bar)
{
    // The pressed object may be an icon deep inside a button, while the names stand on the bar's
    // direct children. A press on the bar itself finds no child and gives null.
    for (platform::DisplayObject* o = pressed; o; o = o->parent())
        if (o->parent() == &bar) return o;
    return nullptr;
}
}  // namespace

void NewPuppetView::makeBodyControls()
{
    btFaceEditBar_ = platform::ClipLibrary::instance().create(QStringLiteral("flButtonBarEditFace"));
    if (btFaceEditBar_) {
        btFaceEditBar_->setName(QStringLiteral("btFaceEditBar"));
        // Fits the box width less 20 units, never above the icon scale.
        const double w = btFaceEditBar_->getBounds(btFaceEditBar_.get()).width();
        // Measured in the bar's own coordinates, so the width does not depend on a scale set
        // earlier.
        btFaceEditBar_->setScale(NewPuppetLayout::headBarScale(boxWidth_, w, scalaIcone_));
        addChild(btFaceEditBar_);
        btFaceEditBar_->addEventListener(platform::PointerEvent::MOUSE_DOWN,
                                         [this](platform::Event& e) { onHeadBarPress(e); }, 0, lifetime_.weak());
    }
    accessories_ = std::make_unique<NewPuppetAccessories>(*this);
}

void NewPuppetView::placeBodyControls()
{
    if (btFaceEditBar_) {
        // The bar's origin need not be its top left corner, so it is moved by the difference
        // between where its bounds are and where they should be. With x 50, bounds starting at 40
        // and a target of 100, x becomes 110.
        const QRectF r = btFaceEditBar_->getBounds(this);
        const QRectF to = NewPuppetLayout::headBar(layout_, r.size());
        btFaceEditBar_->setPosition(btFaceEditBar_->x() + to.left() - r.left(), btFaceEditBar_->y() + to.top() - r.top());
    }
    if (scrollerCorpo_) {
        const QRectF g = layout_.gridArea;
        scrollerCorpo_->setPosition(g.left(), g.top());
        scrollerCorpo_->setLayoutSize(g.width(), g.height());
        // Only the width is imposed on the grid; its height stays its own, so that the scroller
        // can scroll a grid taller than the area.
        puppetSelector_->setLayoutSize(g.width(), puppetSelector_->layoutHeight());
    }
    if (accessories_) accessories_->place();
}

void NewPuppetView::showBodyStep(int n)
{
    // Runs on every step change but builds the grid only once, so the chosen body is still
    // selected when the user comes back to step 3.
    if (n == 3 && !puppetSelector_) {
        // The grid is made when the step is first shown and builds itself.
        puppetSelector_ = Components::PuppetSelector::create();
        puppetSelector_->setName(QStringLiteral("puppetSelector"));
        puppetSelector_->AutoLoadIcons = true;
        puppetSelector_->SingleClickMode = false;
        puppetSelector_->hideCustomPuppet = true;  // a body is a built-in puppet
        puppetSelector_->ScalaIcone = scalaIcone_;
        scrollerCorpo_ = platform::Scroller::create();
        scrollerCorpo_->setName(QStringLiteral("scrollerCorpo"));
        scrollerCorpo_->setContent(puppetSelector_);
        addChild(scrollerCorpo_);
        const auto guard = lifetime_.weak();
        // Choosing a cell runs the same path as Next, while a mere change of selection only
        // refreshes the controls, which is what enables Next.
        puppetSelector_->addEventListener(Code::VLEvent::ITEM_SELECTED,
                                          [this](platform::Event&) { ScegliCorpoSelezionato(); }, 0, guard);
        puppetSelector_->addEventListener(Code::VLEvent::SELECTION_CHANGED,
                                          [this](platform::Event&) { showStepControls(); }, 0, guard);
        // The layout pass may already be over, so the new scroller is given its place at once.
        placeBodyControls();
    }
    if (scrollerCorpo_) scrollerCorpo_->setVisible(n == 3);
    if (btFaceEditBar_) btFaceEditBar_->setVisible(n == 4);
    // Next at step 3 needs a body.
    btNext_->setEnabled(n != 3 || (puppetSelector_ && puppetSelector_->Selezione()));
    btNext_->setAlpha(btNext_->enabled() ? 1 : 0.4);
    if (accessories_) accessories_->show(n == 5);
}

void NewPuppetView::ScegliCorpoSelezionato()
{
    // Leaves without changing the step unless a cell with a class name is selected, so step 4 is
    // not entered without a body to show.
    if (passo_ != 3 || !puppetSelector_) return;
    Components::IconPuppet* cell = puppetSelector_->Selezione();
    if (!cell || !cell->infoPuppet() || !cell->infoPuppet()->className) return;
    SetPasso(4);
    // One record serves every body tried: choosing again replaces its class and face but keeps the
    // same object.
    if (!infoPuppet_) {
        infoPuppet_ = std::make_shared<Code::InfoPuppet>();
        infoPuppet_->setCustom(true);
    }
    infoPuppet_->className = cell->infoPuppet()->className;
    // Without a cut face the record gets an empty image rather than the one from an earlier cut.
    infoPuppet_->TestaBitmapData = faceBitmap_ ? faceBitmap_->toImage() : QImage();
    // The previous puppet goes before the new one is made, so the result layer holds a single test
    // puppet.
    removeTestPuppet();
    if (accessories_) accessories_->faceReplaced();

    puppet_ = std::make_shared<Components::PuppetCtrl>(infoPuppet_);
    puppet_->setName(QStringLiteral("puppet"));
    // Hidden until it has loaded, because its bounds are needed to fit it to the box.
    puppet_->setVisible(false);
    puppet_->MarionettaInTest = true;
    resultCont_->addChild(puppet_);
    // The listener is held by the puppet itself, so a strong pointer here would keep the puppet
    // alive for good. Comparing it with puppet_ also drops a load that ends after another body was
    // chosen.
    std::weak_ptr<Components::PuppetCtrl> made = puppet_;
    puppetLoadListener_ = puppet_->addEventListener(
        Code::VLEvent::LOAD_COMPLETE,
        [this, made](platform::Event&) {
            if (made.lock() == puppet_) onPuppetLoaded();
        },
        0, lifetime_.weak());
    // Started last, so a load that completes at once still finds the listener in place.
    puppet_->loadPuppet();
}

void NewPuppetView::onPuppetLoaded()
{
    if (!puppet_) return;
    // Fitting on load happens once per puppet; the listener goes before anything else is done.
    puppet_->removeEventListener(Code::VLEvent::LOAD_COMPLETE, puppetLoadListener_);
    CentraPuppet();
    puppet_->setVisible(true);
    // A face that came late is centred where the step expects it.
    if (passo_ == 5 && accessories_) accessories_->CentraTesta();
    if (passo_ == 6) puppet_->setTrasformazioneAttiva(true);
}

void NewPuppetView::CentraPuppet()
{
    // Fits the puppet in two passes: scale first, then measure again and move, since scaling
    // shifts the centre.
    if (!puppet_) return;
    QRectF r = puppet_->getBounds(resultCont_.get());
    // An empty puppet has no size to divide by, so it keeps its scale and position.
    if (r.width() <= 0 || r.height() <= 0) return;
    // The smaller ratio wins, so the whole puppet fits and keeps its proportions. In a 400 by 600
    // box, bounds of 200 by 800 give min(320 / 200, 480 / 800) = 0.6.
    const double k = std::min(kPuppetBoxShare * boxWidth_ / r.width(), kPuppetBoxShare * boxHeight_ / r.height());
    puppet_->setScaleX(puppet_->scaleX() * k);
    puppet_->setScaleY(puppet_->scaleY() * k);
    r = puppet_->getRect(resultCont_.get());
    // Moves by the gap between the two centres: with a box 400 wide and a puppet centred at 150, x
    // grows by 50.
    puppet_->setPosition(puppet_->x() + boxWidth_ / 2 - r.center().x(), puppet_->y() + boxHeight_ / 2 - r.center().y());
}

void NewPuppetView::onHeadBarPress(platform::Event& e)
{
    if (passo_ != 4 || !btFaceEditBar_) return;
    // A target that is not a display object becomes null here, then gives no button and a step of
    // zeros.
    auto* pressed = dynamic_cast<platform::DisplayObject*>(e.target());
    platform::DisplayObject* button = barChild(pressed, *btFaceEditBar_);
    const HeadStep step = headStep(button ? button->name() : QString());
    std::weak_ptr<Components::PuppetCtrl> target = puppet_;
    // The step is fixed at the press and applied on each repeat. The puppet is held weakly, so a
    // repeat that outlives it does nothing.
    faceEditRepeat_.press(
        button ? button : btFaceEditBar_.get(),
        [target, step] {
            if (auto p = target.lock()) p->EditTesta(step.dx, step.dy, step.dScale);
        },
        btFaceEditBar_.get());
}

void NewPuppetView::enterAccessoriesStep()
{
    if (accessories_) accessories_->enter();
}

void NewPuppetView::removeTestPuppet()
{
    // Does nothing without a puppet, so it can be called before the first one is made and again at
    // teardown.
    if (!puppet_) return;
    // The listener and the parent layer are let go before Dispose, so neither is left with a
    // disposed puppet.
    puppet_->removeEventListener(Code::VLEvent::LOAD_COMPLETE, puppetLoadListener_);
    if (resultCont_) resultCont_->removeChild(puppet_.get());
    puppet_->Dispose();
    puppet_.reset();
}

void NewPuppetView::releaseBodyStep()
{
    // The repeat stops first, since it edits the puppet removed below.
    faceEditRepeat_.release();
    if (puppetSelector_) puppetSelector_->Dispose();
    removeTestPuppet();
    infoPuppet_.reset();
}

void NewPuppetView::SavePuppet()
{
    if (!puppet_ || !infoPuppet_) return;
    try {
        puppet_->SavePuppetToFile();
    } catch (const std::exception& error) {
        // Nothing is lost: the editor stays open on this step with the
        // puppet as it was, and the files a part of the save wrote go (the
        // puppet is new: none of them existed before), so no half-written
        // puppet is listed at the next start. The user may try again.
        QN::QNLog::traceException(error, kGroup);
        // The files go before the message is shown, so they are already cleared while the user
        // reads it.
        Components::PuppetCtrl::DeletePuppetFromFile(infoPuppet_.get());
        Components::MessageBox::Show(*this,
                                     QN::ML::Msg(320, QStringLiteral("Non è stato possibile salvare la marionetta.")),
                                     {}, Components::MessageBox::TIPO_WARNING);
        return;
    }
    // The record enters the result only once the files are written, so a failed save followed by
    // Back returns no puppet.
    returnedObject_.set(QStringLiteral("infoPuppet"), infoPuppet_);
    // The puppet the editor screen adds loads its head from the saved file.
    infoPuppet_->TestaBitmapData = QImage();
    // The test puppet is taken off before the screen closes; the record lives on in the result.
    removeTestPuppet();
    leave();
}

}  // namespace views
