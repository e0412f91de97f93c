#include "Components/grid/IconCell.h"

#include "Code/Core.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"

#include <cmath>

namespace Components {

namespace {
const QString kGroup = QStringLiteral("IconCell");
constexpr QRgb kPlainCard = 0xFFFFFF;
constexpr QRgb kPlainInk = 0x2B2118;
constexpr QRgb kPlainHighlight = 0xFFCC00;
}  // namespace

IconCell::IconCell(const QString& frameClass) : img_(platform::Picture::create())
{
    buildFrame(frameClass);
    img_->setSmoothing(true);
    addChild(img_);
    // The whole cell is the target of every press on it.
    setMouseChildren(false);
    setDoubleClickEnabled(true);

    const auto guard = lifetime_.weak();
    img_->addEventListener(
        platform::Picture::COMPLETE, [this](platform::Event&) { loadEnded(true); }, 0, guard);
    img_->addEventListener(
        platform::Picture::IO_ERROR, [this](platform::Event&) { loadEnded(false); }, 0, guard);
    addEventListener(
        platform::PointerEvent::CLICK,
        [this](platform::Event&) {
            if (Handler h = tap_) h(*this);
        },
        0, guard);
    addEventListener(
        platform::PointerEvent::DOUBLE_CLICK,
        [this](platform::Event&) {
            if (Handler h = doubleTap_) h(*this);
        },
        0, guard);
}

IconCell::~IconCell() { platform::Tweener::killTweensOf(this); }

void IconCell::buildFrame(const QString& frameClass)
{
    auto& library = platform::ClipLibrary::instance();
    if (!frameClass.isEmpty() && library.hasClass(frameClass)) {
        try {
            frame_ = library.create(frameClass);
        } catch (const std::exception& e) {
            QN::QNLog::traceException(e, kGroup);
        }
    }
    if (!frame_) {
        // Still a working cell, drawn plainly.
        QN::QNLog::Log(QStringLiteral("No cell frame \"%1\": the cell is drawn plainly").arg(frameClass),
                       QN::QNLog::ALARM, kGroup);
        plainHighlight_ = platform::Shape::create();
        plainHighlight_->setVisible(false);
        addChild(plainHighlight_);
        return;
    }
    addChild(frame_);
    evidenza_ = frame_->findDescendant(QStringLiteral("evidenza"));
    if (evidenza_) evidenza_->setVisible(false);
    const auto ingombro = frame_->findDescendant(QStringLiteral("ingombro"));
    designBox_ = ingombro ? ingombro->getRect(frame_.get()) : frame_->getRect(frame_.get());
    const auto area = frame_->findDescendant(QStringLiteral("areaImmagine"));
    designImage_ = area ? area->getRect(frame_.get()) : designBox_;
}

void IconCell::layoutChanged()
{
    const double w = layoutWidth(), h = layoutHeight();
    if (frame_ && designBox_.width() > 0 && designBox_.height() > 0) {
        // Uniform scale: corners stay round and the outline even.
        const double s = std::min(w / designBox_.width(), h / designBox_.height());
        frame_->setScale(s);
        frame_->setPosition((w - designBox_.width() * s) / 2 - designBox_.x() * s,
                            (h - designBox_.height() * s) / 2 - designBox_.y() * s);
        const QTransform toCell = frame_->localTransform();
        imageArea_ = toCell.mapRect(designImage_);
    } else {
        imageArea_ = QRectF(0, 0, w, h).adjusted(w * 0.06, h * 0.06, -w * 0.06, -h * 0.06);
        drawPlainFrame();
    }
    img_->setPosition(imageArea_.x(), imageArea_.y());
    img_->setLayoutSize(imageArea_.width(), imageArea_.height());
}

void IconCell::drawPlainFrame()
{
    const double w = layoutWidth(), h = layoutHeight();
    graphics().clear();
    graphics().lineStyle(3, kPlainInk);
    graphics().beginFill(kPlainCard);
    graphics().drawRoundRect(0, 0, w, h, 18, 18);
    graphics().endFill();
    plainHighlight_->graphics().clear();
    plainHighlight_->graphics().lineStyle(6, kPlainHighlight);
    plainHighlight_->graphics().drawRoundRect(-3, -3, w + 6, h + 6, 22, 22);
}

void IconCell::setSelezionato(bool selected)
{
    if (selezionato_ == selected) return;
    selezionato_ = selected;
    showHighlight();
}

void IconCell::showHighlight()
{
    if (evidenza_) evidenza_->setVisible(selezionato_);
    if (plainHighlight_) plainHighlight_->setVisible(selezionato_);
}

QSize IconCell::decodeLimitFor(const QRectF& area) const
{
    // Pixels per unit where the cell is shown: its scale on the stage, or
    // the screen's before it is on one.
    double pixelsPerUnit = 0;
    if (stage()) {
        const QTransform m = concatenatedTransform();
        pixelsPerUnit = std::sqrt(std::abs(m.determinant()));
    } else if (Code::Core::curScaleFactor() > 0) {
        pixelsPerUnit = 1.0 / Code::Core::curScaleFactor();
    }
    if (!(pixelsPerUnit > 0) || area.isEmpty()) return {};
    return QSize(static_cast<int>(std::ceil(area.width() * pixelsPerUnit)),
                 static_cast<int>(std::ceil(area.height() * pixelsPerUnit)));
}

void IconCell::loadThumbnail(const QString& address, std::function<void(bool)> done, bool readAgain)
{
    load_.expire();
    loadDone_ = std::move(done);
    thumbnail_ = Thumbnail::Loading;
    if (readAgain || address == img_->source()) img_->clear();
    if (address.isEmpty()) {
        img_->clear();
        platform::Runtime::instance().callLater([this] { loadEnded(false); }, load_.weak());
        return;
    }
    img_->setDecodeLimit(decodeLimitFor(imageArea_));
    img_->setSource(address);
}

void IconCell::stopLoading()
{
    if (thumbnail_ != Thumbnail::Loading) return;
    load_.expire();
    loadDone_ = {};
    img_->clear();
    thumbnail_ = Thumbnail::NotRequested;
}

void IconCell::loadEnded(bool ok)
{
    if (thumbnail_ != Thumbnail::Loading) return;
    thumbnail_ = ok ? Thumbnail::Loaded : Thumbnail::Failed;
    if (!ok) img_->clear();
    // Once: the caller runs its next step and may start another load here.
    std::function<void(bool)> done = std::move(loadDone_);
    loadDone_ = {};
    if (done) done(ok);
}

void IconCell::attachHandlers(Handler tap, Handler doubleTap)
{
    tap_ = std::move(tap);
    doubleTap_ = std::move(doubleTap);
}

void IconCell::detachHandlers()
{
    tap_ = {};
    doubleTap_ = {};
}

}  // namespace Components
