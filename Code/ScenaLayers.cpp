// The layer cache and the snapshot.
//
// Two pictures of items are kept, never paled: the items below the
// selection (every item without one) and the items above it. Outside item
// edit mode the lower and upper layers show them as they are. Edit mode's
// look belongs to the lower layer as a whole: one pass lays both pictures,
// paled, over the half-white veil into a third picture, which the lower
// layer shows while the upper one hides. Entering and leaving edit mode thus
// draws no item again as long as the items' pictures are current: the same
// selection, the same items in the same order, none changed since.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "QN/Util/QNLog.h"
#include "platform/MemoryPolicy.h"
#include "platform/display/ImageOps.h"
#include "platform/display/RasterCacheBudget.h"

namespace Code {

namespace {

constexpr std::uint32_t kClear = 0x00FFFFFF;  // transparent white
constexpr std::uint32_t kVeil = 0x80FFFFFF;   // white at alpha 128

// The screen in real pixels; empty before the metrics are known.
QSize screenPixels()
{
    if (Core::curScaleFactor() <= 0) return {};
    const QPoint r = Core::scalePointIntInv(QPointF(Core::ScreenWidth(), Core::ScreenHeight()));
    return QSize(r.x(), r.y());
}

// `buffer` cleared to transparent, made again only when the size changed.
bool clearedBuffer(platform::PixelBufferPtr& buffer, QSize size)
{
    if (buffer && !buffer->isDisposed() && buffer->size() == size) {
        buffer->fill(kClear);
    } else {
        if (buffer) buffer->dispose();
        buffer = platform::PixelBuffer::create(size.width(), size.height(), true, kClear);
    }
    return buffer != nullptr;
}

// The washed-out look of the items around the one being edited.
platform::ColorTransform paledColours() { return platform::ColorTransform::withOffsets(128, 128, 128); }

void showBuffer(platform::Bitmap& layer, const platform::PixelBufferPtr& buffer, double factor)
{
    layer.setBuffer(buffer);
    layer.setScale(factor);
    layer.setSmoothing(true);
    layer.setVisible(true);
}

}  // namespace

Scena::LayerStamp Scena::currentLayerStamp(QSize size, int selected) const
{
    LayerStamp stamp;
    stamp.size = size;
    stamp.selection = selezione_.get();
    const auto& items = container_->children();
    stamp.items.reserve(items.size());
    for (int i = 0; i < static_cast<int>(items.size()); ++i)
        stamp.items.emplace_back(items[i].get(), i == selected ? 0 : items[i]->treeRevision());
    return stamp;
}

void Scena::AggiornaLayer() { refreshLayers(false); }

void Scena::refreshLayers(bool itemPicturesMayStay)
{
    const QSize size = screenPixels();
    if (size.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Layer refresh skipped: screen metrics not known"), QN::QNLog::ALARM,
                       QStringLiteral("Scena"));
        return;
    }
    ++layerRefreshes_;
    const auto& items = container_->children();
    const int n = static_cast<int>(items.size());
    if (n == 0) {
        layerSotto_->setVisible(false);
        layerSopra_->setVisible(false);
        layersDrawnFor_ = {};
        belowHolds_.clear();
        return;
    }
    const int s = selezione_ ? container_->getChildIndex(selezione_.get()) : -1;
    const bool upperHasItems = s >= 0 && s < n - 1;
    const bool current = itemPicturesMayStay && layersDrawnFor_ == currentLayerStamp(size, s) && itemsBelow_ &&
                         (!upperHasItems || itemsAbove_);
    if (!current && !drawItemLayers(size, s)) {  // too large a screen: already reported by the buffer
        layerSotto_->setVisible(false);
        layerSopra_->setVisible(false);
        layersDrawnFor_ = {};
        belowHolds_.clear();
        return;
    }
    for (int i = 0; i < n; ++i) items[i]->setVisible(i == s);
    layersDrawnFor_ = currentLayerStamp(size, s);
    belowHolds_.clear();
    for (int i = 0; i < (s < 0 ? n : s); ++i) belowHolds_.emplace_back(items[i].get(), items[i]->treeRevision());
    showLayers(size, upperHasItems);
}

bool Scena::drawItemLayers(QSize size, int selected)
{
    // One pass for the budget of cached pictures: both layers' parts count
    // as used together.
    platform::RasterCacheBudget::instance().beginPass();
    // The pictures dropped meanwhile leave free memory in the heaps.
    struct GiveBackFreeMemory {
        ~GiveBackFreeMemory() { platform::releaseFreeHeapMemory(); }
    } giveBack;
    const auto& items = container_->children();
    const int n = static_cast<int>(items.size());
    const double f = Core::curScaleFactor();
    const QTransform toPixels = QTransform::fromScale(1 / f, 1 / f);

    const bool upperHasItems = selected >= 0 && selected < n - 1;
    if (!upperHasItems && itemsAbove_) {
        // Nothing lies above the selection: the upper picture goes first.
        itemsAbove_->dispose();
        itemsAbove_.reset();
    }
    // The lower picture holds items [0, k) as drawn in order; when they are
    // still the first items, unchanged, the ones it lacks are drawn on top,
    // which paints exactly what drawing them all would (after a deselection,
    // a selection further up).
    const int needed = selected < 0 ? n : selected;
    int first = static_cast<int>(belowHolds_.size());
    bool extend = itemsBelow_ && !itemsBelow_->isDisposed() && itemsBelow_->size() == size && first <= needed;
    for (int i = 0; extend && i < first; ++i)
        extend = belowHolds_[i] == std::make_pair<const platform::DisplayObject*, std::uint64_t>(
                                       items[i].get(), items[i]->treeRevision());
    if (!extend) {
        first = 0;
        if (!clearedBuffer(itemsBelow_, size)) return false;
    }
    belowHolds_.clear();  // until the refresh ends
    if (first < needed) {
        for (int i = 0; i < n; ++i) items[i]->setVisible(i >= first && i < needed);
        itemsBelow_->draw(*container_, toPixels);
    }

    if (upperHasItems) {
        if (!clearedBuffer(itemsAbove_, size)) return false;
        for (int i = 0; i < n; ++i) items[i]->setVisible(i > selected);
        itemsAbove_->draw(*container_, toPixels);
    }
    return true;
}

void Scena::showLayers(QSize size, bool upperHasItems)
{
    const double f = Core::curScaleFactor();
    layerSotto_->setAlpha(editBackground_ ? 0.5 : 1);
    if (!inEditObject_) {
        showBuffer(*layerSotto_, itemsBelow_, f);
        showBuffer(*layerSopra_, itemsAbove_, f);
        layerSopra_->setVisible(upperHasItems);
        // Made again, in parallel, at the next edit mode.
        if (paled_) paled_->dispose();
        paled_.reset();
        platform::RasterCacheBudget::instance().setReserved(0);
        return;
    }
    // Every other item, paled over the veil, under the edited one. While it
    // shows, the items' parts drawn into the layers hold less: the paled
    // picture takes its room from theirs, freed before it is made.
    const std::int64_t paledBytes = std::int64_t(size.width()) * size.height() * 4;
    if (platform::RasterCacheBudget::instance().reserved() != paledBytes) {
        platform::RasterCacheBudget::instance().setReserved(paledBytes);
        platform::releaseFreeHeapMemory();
    }
    if (!paled_ || paled_->isDisposed() || paled_->size() != size) {
        if (paled_) paled_->dispose();
        // Every pixel is written by the pass below: not cleared first.
        paled_ = platform::PixelBuffer::fromImage(QImage(size, QImage::Format_ARGB32_Premultiplied));
        if (!paled_) {
            layerSotto_->setVisible(false);
            layerSopra_->setVisible(false);
            return;
        }
    }
    std::vector<const QImage*> layers{&itemsBelow_->image()};
    if (upperHasItems) layers.push_back(&itemsAbove_->image());
    platform::composeTintedLayers(paled_->mutableImage(), qPremultiply(kVeil), layers, paledColours());
    paled_->touch();
    showBuffer(*layerSotto_, paled_, f);
    layerSopra_->setVisible(false);
}

platform::PixelBufferPtr Scena::getSnapShot() const
{
    const QSize size = screenPixels();
    if (size.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Snapshot not taken: screen metrics not known"), QN::QNLog::ERRORE,
                       QStringLiteral("Scena"));
        return nullptr;
    }
    auto shot = platform::PixelBuffer::create(size.width(), size.height(), true, kClear);
    if (!shot) return nullptr;
    const double f = Core::curScaleFactor();
    // Drawing the scene as a source leaves out its own transform: the zoom.
    shot->draw(*this, QTransform::fromScale(1 / f, 1 / f), {}, true);
    return shot;
}

}  // namespace Code
