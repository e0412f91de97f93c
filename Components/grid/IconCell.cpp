#include "Components/grid/IconCell.h"

#include "Code/Core.h"
#include "platform/Runtime.h"
#include "platform/Tweener.h"
#include "platform/input/InputEvents.h"
#include "platform/widgets/Ink.h"

#include <cmath>

namespace Components {

namespace {
constexpr QRgb kPlainCard = 0xFFFFFF;
constexpr QRgb kPlainHighlight = 0xFFCC00;
}  // namespace

IconCell::IconCell(const QString& frameClass)
    : frameClass_(frameClass),
      geometry_(CellFrameGeometry::of(frameClass)),
      card_(platform::Bitmap::create()),
      highlight_(platform::Bitmap::create()),
      img_(platform::Picture::create())
{
    addChild(card_);
    // Decoded at its shown size: drawn one to one, no smoothing needed.
    img_->setSmoothing(false);
    addChild(img_);
    highlight_->setVisible(false);
    addChild(highlight_);
    if (!geometry_.drawn) {
        plainHighlight_ = platform::Shape::create();
        plainHighlight_->setVisible(false);
        addChild(plainHighlight_);
    }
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

double IconCell::pixelsPerUnit() { return Code::Core::curScaleFactor() > 0 ? 1.0 / Code::Core::curScaleFactor() : 1.0; }

QSize IconCell::pixelsOf(const QSizeF& units)
{
    const double ppu = pixelsPerUnit();
    if (units.isEmpty()) return {};
    return QSize(static_cast<int>(std::lround(units.width() * ppu)),
                 static_cast<int>(std::lround(units.height() * ppu)));
}

void IconCell::layoutChanged()
{
    const double w = layoutWidth(), h = layoutHeight();
    const QRectF box = geometry_.designBox;
    if (geometry_.drawn && w > 0 && h > 0) {
        // The design box fills the cell; the picture's area follows it.
        const double sx = w / box.width(), sy = h / box.height();
        const QRectF d = geometry_.designImage;
        imageArea_ = QRectF((d.x() - box.x()) * sx, (d.y() - box.y()) * sy, d.width() * sx, d.height() * sy);
        placeArt();
    } else {
        imageArea_ = QRectF(0, 0, w, h).adjusted(w * 0.06, h * 0.06, -w * 0.06, -h * 0.06);
        if (!geometry_.drawn) drawPlainFrame();
    }
    img_->setPosition(imageArea_.x(), imageArea_.y());
    img_->setLayoutSize(imageArea_.width(), imageArea_.height());
    // A picture decoded for the old size would now overhang or shrink in its card.
    dropStaleThumbnail();
}

void IconCell::placeArt()
{
    const QSize pixels = pixelsOf(QSizeF(layoutWidth(), layoutHeight()));
    art_ = CellFrameArt::get(frameClass_, pixels);
    card_->setBuffer(art_ ? art_->card() : nullptr);
    highlight_->setBuffer(art_ ? art_->highlight() : nullptr);
    // One picture pixel per screen pixel, exactly: then the frame is copied,
    // not resampled.
    const double unitsPerPixel = 1.0 / pixelsPerUnit();
    for (const auto& bitmap : {card_, highlight_}) bitmap->setScale(unitsPerPixel);
    img_->setUnitsPerPicturePixel(unitsPerPixel);
}

void IconCell::drawPlainFrame()
{
    const double w = layoutWidth(), h = layoutHeight();
    graphics().clear();
    graphics().lineStyle(3, platform::kInk);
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
    highlight_->setVisible(selected);
    if (plainHighlight_) plainHighlight_->setVisible(selected);
}

void IconCell::loadThumbnail(std::function<void(bool)> done)
{
    loadDone_ = std::move(done);
    startLoad();
}

void IconCell::startLoad()
{
    load_.expire();
    thumbnail_ = Thumbnail::Loading;
    key_ = currentKey();
    // Never the old picture while the new one comes: it was made for
    // something else. Clearing also makes the same address read again.
    img_->clear();
    if (key_.address.isEmpty()) {
        platform::Runtime::instance().callLater([this] { loadEnded(false); }, load_.weak());
        return;
    }
    img_->setDecodeSize(key_.pixels);
    img_->setSource(key_.address);
}

IconCell::ThumbnailKey IconCell::currentKey() const
{
    return {thumbnailAddress(), thumbnailRevision(), pixelsOf(imageArea_.size())};
}

void IconCell::dropStaleThumbnail()
{
    if (thumbnail_ == Thumbnail::NotRequested || key_ == currentKey()) return;
    if (thumbnail_ == Thumbnail::Loading) {
        // Its grid still waits for the end: it comes for the current key.
        startLoad();
        return;
    }
    img_->clear();
    thumbnail_ = Thumbnail::NotRequested;
}

void IconCell::stopLoading()
{
    if (thumbnail_ != Thumbnail::Loading) return;
    load_.expire();
    loadDone_ = {};
    img_->clear();
    thumbnail_ = Thumbnail::NotRequested;
}

void IconCell::dropThumbnail()
{
    if (thumbnail_ != Thumbnail::Loaded) return;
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
