/*
 * Offers the built-in bodies in a scrolling grid and puts the cut face on the chosen one as a test
 * puppet. The grid is built the first time the step is shown; its events go out to the view and
 * the hooks. Each new test puppet replaces the last but shares one InfoPuppet with it, so a head
 * placement stored there outlives a change of body until it is reset. A puppet stays hidden until
 * its load event, then is fitted to the box, shown and announced, in that order.
 */
#include "views/photo/NewPuppetBodyStep.h"

#include "Code/InfoPuppet.h"
#include "Code/VLEvent.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "Components/grid/IconCells.h"
#include "platform/display/DisplayContainer.h"
#include "platform/widgets/Scroller.h"
#include "views/photo/NewPuppetView.h"

#include <algorithm>

namespace views {

namespace {
constexpr double kPuppetBoxShare = 0.8;
}  // namespace

NewPuppetBodyStep::NewPuppetBodyStep(NewPuppetView& view, double scalaIcone, Hooks hooks)
    : view_(view), scalaIcone_(scalaIcone), hooks_(std::move(hooks))
{
}

NewPuppetBodyStep::~NewPuppetBodyStep()
{
    if (puppet_) puppet_->Dispose();
}

void NewPuppetBodyStep::makeGrid()
{
    // The grid builds itself.
    puppetSelector_ = Components::PuppetSelector::create();
    puppetSelector_->setName(QStringLiteral("puppetSelector"));
    puppetSelector_->AutoLoadIcons = true;
    puppetSelector_->SingleClickMode = false;
    puppetSelector_->hideCustomPuppet = true;  // a body is a built-in puppet
    puppetSelector_->ScalaIcone = scalaIcone_;
    scrollerCorpo_ = platform::Scroller::create();
    scrollerCorpo_->setName(QStringLiteral("scrollerCorpo"));
    scrollerCorpo_->setContent(puppetSelector_);
    view_.addChild(scrollerCorpo_);
    const auto guard = lifetime_.weak();
    puppetSelector_->addEventListener(
        Code::VLEvent::ITEM_SELECTED, [this](platform::Event&) { view_.ScegliCorpoSelezionato(); }, 0, guard);
    puppetSelector_->addEventListener(
        Code::VLEvent::SELECTION_CHANGED, [this](platform::Event&) { hooks_.selectionChanged(); }, 0, guard);
    // Calls to place() before the grid existed returned early, so it gets its position here.
    place();
}

void NewPuppetBodyStep::show(bool shown)
{
    if (shown && !puppetSelector_) makeGrid();
    if (scrollerCorpo_) scrollerCorpo_->setVisible(shown);
}

void NewPuppetBodyStep::place()
{
    if (!scrollerCorpo_) return;
    const QRectF g = view_.layout().gridArea;
    scrollerCorpo_->setPosition(g.left(), g.top());
    scrollerCorpo_->setLayoutSize(g.width(), g.height());
    // Only the width follows the area; the selector keeps its own height, which may exceed the
    // scroller's.
    puppetSelector_->setLayoutSize(g.width(), puppetSelector_->layoutHeight());
}

std::optional<QString> NewPuppetBodyStep::selectedBody() const
{
    const Components::IconPuppet* cell = puppetSelector_ ? puppetSelector_->Selezione() : nullptr;
    if (!cell || !cell->infoPuppet()) return std::nullopt;
    return cell->infoPuppet()->className;
}

// Can be true while selectedBody() is empty: a selected cell without an infoPuppet counts here.
bool NewPuppetBodyStep::hasSelection() const { return puppetSelector_ && puppetSelector_->Selezione(); }

void NewPuppetBodyStep::makeTestPuppet(const QString& className, const platform::PixelBufferPtr& face)
{
    if (!infoPuppet_) {
        infoPuppet_ = std::make_shared<Code::InfoPuppet>();
        infoPuppet_->setCustom(true);
    }
    infoPuppet_->className = className;
    // The info is reused, so without a face an empty image must overwrite the previous one.
    infoPuppet_->TestaBitmapData = face ? face->toImage() : QImage();
    removeTestPuppet();

    puppet_ = std::make_shared<Components::PuppetCtrl>(infoPuppet_);
    puppet_->setName(QStringLiteral("puppet"));
    puppet_->setVisible(false);
    puppet_->MarionettaInTest = true;
    view_.resultCont()->addChild(puppet_);
    // Held weakly, since a shared pointer in the puppet's own listener would keep the puppet
    // alive. The comparison drops a load event from a puppet already replaced.
    std::weak_ptr<Components::PuppetCtrl> made = puppet_;
    puppetLoadListener_ = puppet_->addEventListener(
        Code::VLEvent::LOAD_COMPLETE,
        [this, made](platform::Event&) {
            if (made.lock() == puppet_) onPuppetLoaded();
        },
        0, lifetime_.weak());
    // Started last, so that a load completing at once still finds the listener.
    puppet_->loadPuppet();
}

void NewPuppetBodyStep::onPuppetLoaded()
{
    if (!puppet_) return;
    puppet_->removeEventListener(Code::VLEvent::LOAD_COMPLETE, puppetLoadListener_);
    CentraPuppet();
    puppet_->setVisible(true);
    hooks_.puppetShown();
}

// Scales by the tighter side, then centres. In a 400 x 300 box a 200 x 400 puppet gets k =
// min(1.6, 0.6) = 0.6 and becomes 120 x 240. The factor multiplies the current scale, so a
// repeated call gives about 1.
void NewPuppetBodyStep::CentraPuppet()
{
    if (!puppet_) return;
    const auto* box = view_.resultCont().get();
    const double w = view_.boxWidth(), h = view_.boxHeight();
    QRectF r = puppet_->getBounds(box);
    if (r.width() <= 0 || r.height() <= 0) return;
    const double k = std::min(kPuppetBoxShare * w / r.width(), kPuppetBoxShare * h / r.height());
    puppet_->setScaleX(puppet_->scaleX() * k);
    puppet_->setScaleY(puppet_->scaleY() * k);
    // Measured again because scaling about the puppet's origin has moved its centre.
    r = puppet_->getRect(box);
    puppet_->setPosition(puppet_->x() + w / 2 - r.center().x(), puppet_->y() + h / 2 - r.center().y());
}

void NewPuppetBodyStep::removeTestPuppet()
{
    if (!puppet_) return;
    puppet_->removeEventListener(Code::VLEvent::LOAD_COMPLETE, puppetLoadListener_);
    if (const auto& layer = view_.resultCont()) layer->removeChild(puppet_.get());
    puppet_->Dispose();
    puppet_.reset();
}

// Resets the head placement only; the body's class name and the face stay in the info.
void NewPuppetBodyStep::forgetHeadPlacement()
{
    if (!infoPuppet_) return;
    infoPuppet_->testaBtSetPosition = false;
    infoPuppet_->testaBtPosX = 0;
    infoPuppet_->testaBtPosY = 0;
    infoPuppet_->testaBtScale = 1;
}

void NewPuppetBodyStep::release()
{
    if (puppetSelector_) puppetSelector_->Dispose();
    removeTestPuppet();
    infoPuppet_.reset();
}

}  // namespace views
