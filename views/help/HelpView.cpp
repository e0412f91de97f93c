/*
 * Runs the help screen from creation to removal. The constructor builds the parts,
 * onCreationComplete shows the page last left, and the first onActivate turns a landscape screen
 * to portrait. Gestures start once the orientation has settled; a touch then arms a page turn, and
 * a long enough sideways move asks caricaPagina for the neighbouring page. The page number is kept
 * outside the object, so it outlives the screen.
 */
#include "views/help/HelpView.h"

#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/QNGestureEvent.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/input/InputEvents.h"
#include "views/navigation/ViewNavigator.h"

#include <algorithm>

namespace views {

namespace {
const QString kGroup = QStringLiteral("HelpView");
int currentPage = 0;  // the page last shown in this run
}  // namespace

HelpView::HelpView(ScreenData data) : Screen(std::move(data))
{
    setName(QStringLiteral("HelpView"));
    setBackgroundColour(kBackground);
    // The parts come before the footer because children added later are drawn on top, and the
    // footer must cover the snapshots.
    buildParts();
    buildFooter();

    const auto guard = lifetime_.weak();
    // The help takes the back key itself: it closes the help, never more.
    addEventListener(
        platform::BackKeyEvent::BACK_KEY,
        [this](platform::Event& e) {
            e.preventDefault();
            leave();
        },
        0, guard);
}

HelpView::~HelpView()
{
    stopSlides();
    // For a screen destroyed without being removed; after onRemoved the pointer is already empty.
    if (gestures_) gestures_->Dispose();
}

int HelpView::curPage() { return currentPage; }

void HelpView::resetRunState() { currentPage = 0; }

// Stored unchecked; onCreationComplete brings it into range.
void HelpView::setCurPage(int page) { currentPage = page; }

void HelpView::buildParts()
{
    boxTop_ = platform::Shape::create();
    boxTop_->setName(QStringLiteral("boxTop"));
    pagesGrpCont_ = platform::DisplayContainer::create();
    pagesGrpCont_->setName(QStringLiteral("pagesGrpCont"));
    pagesGrpCont_->setMouseEnabled(false);
    pagesGrp_ = help::HelpPage::create();
    pagesGrpCont_->addChild(pagesGrp_);
    imgSnap1_ = platform::Bitmap::create(nullptr, true);
    imgSnap1_->setName(QStringLiteral("imgSnap1"));
    imgSnap1_->setVisible(false);
    imgSnap2_ = platform::Bitmap::create(nullptr, true);
    imgSnap2_->setName(QStringLiteral("imgSnap2"));
    imgSnap2_->setVisible(false);
    for (const platform::DisplayObjectPtr& part :
         std::initializer_list<platform::DisplayObjectPtr>{boxTop_, pagesGrpCont_, imgSnap1_, imgSnap2_})
        addChild(part);
}

void HelpView::onCreationComplete()
{
    totPages_ = static_cast<int>(help::pages().size());
    // The inner max keeps the upper bound at 0 for an empty table, since std::clamp needs its low
    // bound not to exceed its high one.
    currentPage = std::clamp(currentPage, 0, std::max(0, totPages_ - 1));
    CalcolaDimensiona();
    // Asks for the page already current, so nothing slides. The layout comes first because the
    // dots are drawn for the strip's width.
    caricaPagina(currentPage);
}

void HelpView::layoutScreen(const QSizeF& size)
{
    (void)size;  // laid out from Core's screen size, as the snapshots are
    CalcolaDimensiona();
}

void HelpView::onActivate()
{
    // A later activation must not rebuild the result: the screen is portrait by then, and
    // `screenHoriz` would be lost.
    if (activated_) return;
    activated_ = true;
    ScreenData result;
    // The turn may settle after this screen is gone, so the callback holds it weakly and then does
    // nothing.
    std::weak_ptr<platform::DisplayObject> self = weak_from_this();
    auto settled = [self](const QVariantList&) {
        if (auto screen = std::static_pointer_cast<HelpView>(self.lock())) screen->startGestures();
    };
    if (Code::Core::IsScreenHorizzontal()) {
        // The pages are portrait: turn the screen, and have the editor
        // screen turn it back when the help closes.
        result.set(QStringLiteral("screenHoriz"), true);
        setResult(result);
        Code::Core::SetScreenOrientation(false, settled);
        return;
    }
    setResult(result);
    platform::Runtime::instance().callLater([settled] { settled({}); }, lifetime_.weak());
}

void HelpView::startGestures()
{
    if (gestures_ || leaving_) return;
    gestures_ = std::make_shared<Code::GestureManager>(*this);
    gestures_->delayMoveMillisec = 0;
    const auto guard = gestureListening_.weak();
    gestures_->addEventListener(
        Code::QNGestureEvent::TOUCH_DOWN,
        [this](platform::Event& e) {
            if (auto* g = dynamic_cast<Code::QNGestureEvent*>(&e)) gestureTouchDown(*g);
        },
        0, guard);
    gestures_->addEventListener(
        Code::QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE,
        [this](platform::Event& e) {
            if (auto* g = dynamic_cast<Code::QNGestureEvent*>(&e)) gestureMove(*g);
        },
        0, guard);
    // Laid out again, as a turn has changed the screen's size since the first layout.
    CalcolaDimensiona();
}

void HelpView::gestureTouchDown(Code::QNGestureEvent&) { permettiCambioPagina_ = true; }

void HelpView::gestureMove(Code::QNGestureEvent& e)
{
    if (!permettiCambioPagina_ || !e.TouchPoint || !e.OriginalTouchPoint) return;
    // One page per touch, as soon as the finger has gone a third of the
    // screen's width; past the first or the last page the touch stays armed.
    const double dx = e.TouchPoint->x() - e.OriginalTouchPoint->x();
    // On a screen 768 wide the third is 256: a finger going from 600 to 340 (dx = -260) asks for
    // the next page, while exactly 256 does nothing.
    const double third = Code::Core::ScreenWidth() / 3.0;
    if (dx < -third) {
        caricaPagina(currentPage + 1);
    } else if (dx > third) {
        caricaPagina(currentPage - 1);
    }
}

void HelpView::leave()
{
    if (leaving_) return;
    ViewNavigator* nav = navigator();
    if (!nav) return;
    if (!nav->popView(Code::Core::getReturnTransiction())) return;
    // Set only after the pop was accepted, so a refused one can be tried again.
    leaving_ = true;
}

void HelpView::onRemoved()
{
    // The listeners go first, so no gesture reaches this screen while the recogniser is being
    // disposed of.
    gestureListening_.expire();
    if (gestures_) {
        gestures_->Dispose();
        gestures_.reset();
    }
    stopSlides();
}

}  // namespace views
