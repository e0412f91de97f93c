/*
 * Obtains one picture and leaves the screen with it, through a single chain of calls. On a device
 * onActivate() schedules start(), whose handlers report to loaded() or cancelledOrFailed(); on a
 * desktop run the loader reports to arrived(), which may store the result until activation. Both
 * ends check waiting_ and call finish() before they navigate, so the first report decides and
 * later ones are dropped.
 */
#include "views/photo/LoadPhotoView.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/device/CameraCapture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/pictures/PictureLoader.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/PhotoScreens.h"

#include <utility>

namespace views {

namespace {
const QString kGroup = QStringLiteral("LoadPhotoView");
constexpr QRgb kBlack = 0x000000;
}  // namespace

LoadPhotoView::LoadPhotoView(ScreenData data) : Screen(std::move(data))
{
    // Read through this->, because the plain name is the constructor's parameter, which has
    // already been moved from.
    useCamera_ = this->data().flag(QStringLiteral("useCamera"));
    perBackground_ = this->data().flag(QStringLiteral("perBackground"));
    setBackgroundColour(kBlack);
    imgCamera_ = platform::ClipLibrary::instance().create(QStringLiteral("imgCamera"));
    if (imgCamera_) addChild(imgCamera_);
}

LoadPhotoView::~LoadPhotoView() = default;

Code::ViewTransition LoadPhotoView::pushTransition()
{
    Code::ViewTransition t = Code::Core::getJumpTransiction();
    // A desktop run's test picture comes at once: nothing to slide in for.
    if (Code::Core::RunOnComputer()) t.durationMs = 0;
    return t;
}

void LoadPhotoView::onCreationComplete()
{
    if (!Code::Core::RunOnComputer()) return;
    // The test picture decodes while the screen comes in, and is handed on
    // as soon as the screen is active.
    waiting_ = true;
    platform::PictureLoader::load(
        perBackground_ ? kTestBackground : kTestFace,
        [this](platform::PixelBufferPtr p) {
            arrived({std::move(p), {}});
        },
        [this](const QString& why) {
            arrived({nullptr, why});
        },
        requests_.weak());
}

void LoadPhotoView::layoutScreen(const QSizeF& size)
{
    if (!imgCamera_) return;
    // The drawing is 200 units square, at the icon scale, in the middle.
    const double s = Code::Core::ScalaIcone() > 0 ? Code::Core::ScalaIcone() : 1;
    imgCamera_->setScale(s);
    // The position is the drawing's top left corner: at width 1280 and scale 1.5, x is 640 - 150 =
    // 490.
    imgCamera_->setPosition(size.width() / 2 - 100 * s, size.height() / 2 - 100 * s);
}

void LoadPhotoView::onActivate()
{
    // A later activation must not open the camera or the library again.
    if (started_) return;
    started_ = true;
    if (Code::Core::RunOnComputer()) {
        // Emptied before the hand-on, because finish() resets atHand_ while the arrival is still
        // being used. If nothing has arrived yet, arrived() hands the picture on later.
        if (atHand_) handOn(*std::exchange(atHand_, std::nullopt));
        return;
    }
    platform::Runtime::instance().callLater([this] { start(); }, lifetime_.weak());
}

void LoadPhotoView::arrived(Arrival arrival)
{
    // Before the screen is active the navigator takes no replace or pop.
    if (isActive()) handOn(std::move(arrival));
    else atHand_ = std::move(arrival);
}

void LoadPhotoView::handOn(Arrival arrival)
{
    if (arrival.picture) loaded(std::move(arrival.picture));
    else cancelledOrFailed(arrival.failure);
}

void LoadPhotoView::start()
{
    // Set before the source is opened: a handler that reports from inside the call would otherwise
    // be ignored.
    waiting_ = true;
    const auto guard = requests_.weak();
    platform::device::PictureHandlers handlers;
    handlers.picked = [this](platform::PixelBufferPtr p) { loaded(std::move(p)); };
    handlers.cancelled = [this] { cancelledOrFailed({}); };
    handlers.failed = [this](const QString& why) { cancelledOrFailed(why); };
    if (useCamera_) platform::device::CameraCapture::current().takePicture(std::move(handlers), guard);
    else platform::device::PhotoLibrary::current().pickPicture(std::move(handlers), guard);
}

void LoadPhotoView::loaded(platform::PixelBufferPtr picture)
{
    if (!waiting_) return;
    // A picture without pixels takes the failure path, which still needs waiting_ to be true, so
    // finish() comes after this check.
    if (!picture || picture->isDisposed() || picture->width() < 1 || picture->height() < 1) {
        cancelledOrFailed(QStringLiteral("the picture came without pixels"));
        return;
    }
    // Ends the waiting before any navigation, which deactivates this screen and so calls finish()
    // again.
    finish();
    // The size is read before the picture is moved into the result or the editor's data.
    const int w = picture->width();
    const int h = picture->height();
    ViewNavigator* nav = navigator();
    if (!nav) return;
    if (perBackground_) {
        setResult(ScreenData()
                      .set(QStringLiteral("createNewBackgroundFromImage"), true)
                      .set(QStringLiteral("bd"), std::move(picture))
                      .set(QStringLiteral("w"), w)
                      .set(QStringLiteral("h"), h)
                      .set(QStringLiteral("fromCamera"), useCamera_));
        nav->popView(Code::Core::getJumpTransiction());
        return;
    }
    const bool replaced = nav->replaceView(
        PhotoScreens::NewPuppetView,
        ScreenData()
            .set(QStringLiteral("width"), w)
            .set(QStringLiteral("height"), h)
            .set(QStringLiteral("bitmapData"), std::move(picture))
            .set(QStringLiteral("tipo"), useCamera_ ? QStringLiteral("camera") : QStringLiteral("chose")),
        Code::Core::getJumpTransiction());
    if (!replaced) {
        // No editor to hand the face to (logged by the navigator): the
        // user is offered the photo-source menu again.
        setResult(ScreenData().set(QStringLiteral("createNewPuppet"), true));
        nav->popView(Code::Core::getReturnTransiction());
    }
}

void LoadPhotoView::cancelledOrFailed(const QString& why)
{
    if (!waiting_) return;
    if (!why.isEmpty()) QN::QNLog::Log(QStringLiteral("No photo: %1").arg(why), QN::QNLog::ALARM, kGroup);
    finish();
    // The key tells the screen below which of the two menus to offer.
    setResult(ScreenData().set(
        perBackground_ ? QStringLiteral("createNewBackground") : QStringLiteral("createNewPuppet"), true));
    if (ViewNavigator* nav = navigator()) nav->popView(Code::Core::getReturnTransiction());
}

// Ends the waiting from any state and may run more than once. Expiring the guard cuts off reports
// still under way, and a stored arrival is let go with its pixels.
void LoadPhotoView::finish()
{
    waiting_ = false;
    atHand_.reset();
    requests_.expire();
}

// Covers leaving by a route that brought no report, such as the back key during the wait.
void LoadPhotoView::onDeactivate() { finish(); }

void LoadPhotoView::onRemoved() { finish(); }

}  // namespace views
