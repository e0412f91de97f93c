// The scene's layer cache and the snapshot.
//
// Two pictures of items are kept, never paled: the items below the
// selection (every item without one) and the items above it. Outside item
// edit mode the lower and upper layers show them as they are. Edit mode's
// look belongs to the lower layer as a whole: one pass lays both pictures,
// paled, over the half-white veil into a third picture, which the lower
// layer shows while the upper one hides.
//
// Each picture carries the record of what it shows (ScenaItemPicture), so
// it is reused, or extended by the items it lacks, only while the record
// proves it current; otherwise it is cleared and drawn again. Before every
// frame, and before the snapshot and the thumbnail, the scene checks that
// what its layers show is what the scene now holds (`layersCurrent`) and
// refreshes them when it is not: an item's clip or picture that arrives
// late, a change of screen size, a look that changed without a refresh.
#include "Code/ScenaLayerCache.h"

#include "Code/Core.h"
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

QTransform unitsToPixels()
{
    const double f = Core::curScaleFactor();
    return QTransform::fromScale(1 / f, 1 / f);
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

using Items = ScenaItemPicture::Items;

}  // namespace

ScenaLayerCache::ScenaLayerCache(Scene& scene)
    : scene_(scene), layerSotto_(ScenaItemLayer::create()), layerSopra_(ScenaItemLayer::create())
{
    layerSotto_->setName(QStringLiteral("layerSotto"));
    layerSopra_->setName(QStringLiteral("layerSopra"));
    layerSotto_->setVisible(false);
    layerSopra_->setVisible(false);
}

// No events from here: Core may itself be going away.
ScenaLayerCache::~ScenaLayerCache()
{
    if (paled_) platform::RasterCacheBudget::instance().setReserved(0);
}

ScenaLayerCache::LayerRanges ScenaLayerCache::layerRanges() const
{
    const auto& items = scene_.container()->children();
    const int n = static_cast<int>(items.size());
    const int s = scene_.selezione() ? scene_.container()->getChildIndex(scene_.selezione().get()) : -1;
    const Items all(items.data(), items.size());
    if (s < 0) return {s, all, {}};
    return {s, all.first(static_cast<std::size_t>(s)), all.subspan(static_cast<std::size_t>(s) + 1, n - s - 1)};
}

bool ScenaLayerCache::layersCurrent() const
{
    const auto& items = scene_.container()->children();
    const bool sottoShown = layerSotto_->visible(), sopraShown = layerSopra_->visible();
    if (items.empty()) return !sottoShown && !sopraShown;
    if (!sottoShown && !sopraShown) return true;  // nothing cached shows (a scene being loaded)
    const QSize size = screenPixels();
    const QTransform toPixels = unitsToPixels();
    const LayerRanges r = layerRanges();
    if (!(lookShown_ == currentLook()) || layerSotto_->alpha() != (scene_.EditBackground() ? 0.5 : 1)) return false;
    if (!itemsBelow_.shows(r.below, size, toPixels)) return false;
    if (scene_.inEditObject()) {
        // The paled picture is made from both pictures at each refresh.
        return !sopraShown && sottoShown && paled_ && layerSotto_->buffer() == paled_ &&
               paled_->revision() == paledRevision_ && (r.above.empty() || itemsAbove_.shows(r.above, size, toPixels));
    }
    if (!sottoShown || layerSotto_->buffer() != itemsBelow_.pixels()) return false;
    if (r.above.empty()) return !sopraShown;
    return sopraShown && layerSopra_->buffer() == itemsAbove_.pixels() && itemsAbove_.shows(r.above, size, toPixels);
}

void ScenaLayerCache::keepLayersCurrent()
{
    if (!screenPixels().isEmpty() && !layersCurrent()) AggiornaLayer();
}

void ScenaLayerCache::AggiornaLayer()
{
    const QSize size = screenPixels();
    if (size.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Layer refresh skipped: screen metrics not known"), QN::QNLog::ALARM,
                       QStringLiteral("Scena"));
        return;
    }
    ++layerRefreshes_;
    const auto& items = scene_.container()->children();
    const int n = static_cast<int>(items.size());
    if (n == 0) {
        hideLayers();
        return;
    }
    const LayerRanges r = layerRanges();
    if (!drawItemLayers(size, r)) {  // too large a screen: already reported by the buffer
        hideLayers();
        for (int i = 0; i < n; ++i) items[i]->setVisible(true);  // shown live rather than not at all
        return;
    }
    for (int i = 0; i < n; ++i) items[i]->setVisible(i == r.selected);
    // Recorded once every item has its final visibility, which is part of
    // its revision.
    itemsBelow_.finish(r.below);
    if (!r.above.empty()) itemsAbove_.finish(r.above);
    showLayers(size, r);
}

void ScenaLayerCache::hideLayers()
{
    layerSotto_->setVisible(false);
    layerSopra_->setVisible(false);
    layerSotto_->clearShownItems();
    layerSopra_->clearShownItems();
    // A picture no layer shows holds nothing any more; its pixels are
    // cleared before the next use.
    itemsBelow_.forget();
    itemsAbove_.forget();
    dropPaled();
    lookShown_ = {};
}

void ScenaLayerCache::dropPaled()
{
    if (paled_) paled_->dispose();
    paled_.reset();
    platform::RasterCacheBudget::instance().setReserved(0);
}

bool ScenaLayerCache::drawItemLayers(QSize size, const LayerRanges& r)
{
    const auto& items = scene_.container()->children();
    const int n = static_cast<int>(items.size());
    const QTransform toPixels = unitsToPixels();

    // Both pictures are judged before anything is drawn: drawing shows and
    // hides items, which changes their revisions.
    const int belowEnd = static_cast<int>(r.below.size());
    // With nothing above the selection (a deselection), the upper picture
    // may still show the top items of the lower one exactly: laid over the
    // lower picture once the items between are drawn, it saves drawing
    // each of them again.
    int topShown = r.above.empty() ? itemsAbove_.shownTail(r.below, size, toPixels) : 0;
    const int firstBelow = itemsBelow_.prepare(r.below, size, toPixels);
    const int firstAbove = r.above.empty() ? 0 : itemsAbove_.prepare(r.above, size, toPixels);
    if (firstBelow < 0 || firstAbove < 0 || firstBelow > belowEnd - topShown) topShown = 0;
    // Nothing lies above the selection: that picture goes once used.
    struct DropUnusedAbove {
        ScenaItemPicture& above;
        bool unused;
        ~DropUnusedAbove()
        {
            if (unused) above.clear();
        }
    } dropAbove{itemsAbove_, r.above.empty()};
    if (firstBelow < 0 || firstAbove < 0) return false;
    if (firstBelow == belowEnd && firstAbove == static_cast<int>(r.above.size()))
        return true;  // both current: an edit-mode change draws nothing

    // One pass for the budget of cached pictures: both layers' parts count
    // as used together.
    platform::RasterCacheBudget::instance().beginPass();
    // The pictures dropped meanwhile leave free memory in the heaps.
    struct GiveBackFreeMemory {
        ~GiveBackFreeMemory() { platform::releaseFreeHeapMemory(); }
    } giveBack;

    // Drawing the items a picture lacks on top of those it shows paints
    // exactly what drawing them all would (a deselection, a selection
    // further up). Their pictures (a custom face) are smoothed as on the
    // screen, so an item looks the same in a layer and live.
    const int drawnBelowEnd = belowEnd - topShown;
    if (firstBelow < drawnBelowEnd) {
        for (int i = 0; i < n; ++i) items[i]->setVisible(i >= firstBelow && i < drawnBelowEnd);
        itemsBelow_.pixels()->draw(*scene_.container(), toPixels, {}, true);
    }
    if (topShown > 0) {
        platform::layOver(itemsBelow_.pixels()->mutableImage(), itemsAbove_.pixels()->image());
        itemsBelow_.pixels()->touch();
    }
    const int aboveStart = r.selected + 1;
    if (!r.above.empty() && aboveStart + firstAbove < n) {
        for (int i = 0; i < n; ++i) items[i]->setVisible(i >= aboveStart + firstAbove);
        itemsAbove_.pixels()->draw(*scene_.container(), toPixels, {}, true);
    }
    return true;
}

ScenaLayerCache::LayerLook ScenaLayerCache::currentLook() const
{
    return {true, scene_.inEditObject(), scene_.EditBackground()};
}

void ScenaLayerCache::showLayers(QSize size, const LayerRanges& r)
{
    const double f = Core::curScaleFactor();
    layerSotto_->setAlpha(scene_.EditBackground() ? 0.5 : 1);
    lookShown_ = currentLook();
    if (!scene_.inEditObject()) {
        showBuffer(*layerSotto_, itemsBelow_.pixels(), f);
        layerSotto_->setShownItems(itemsBelow_.heldItems());
        showBuffer(*layerSopra_, itemsAbove_.pixels(), f);
        layerSopra_->setShownItems(itemsAbove_.heldItems());
        layerSopra_->setVisible(!r.above.empty());
        // Made again, in parallel, at the next edit mode.
        dropPaled();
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
            hideLayers();
            for (const auto& item : scene_.container()->children()) item->setVisible(true);
            return;
        }
    }
    std::vector<const QImage*> layers{&itemsBelow_.pixels()->image()};
    std::vector<platform::DisplayObjectPtr> shown = itemsBelow_.heldItems();
    if (!r.above.empty()) {
        layers.push_back(&itemsAbove_.pixels()->image());
        const auto above = itemsAbove_.heldItems();
        shown.insert(shown.end(), above.begin(), above.end());
    }
    platform::composeTintedLayers(paled_->mutableImage(), qPremultiply(kVeil), layers, paledColours());
    paled_->touch();
    paledRevision_ = paled_->revision();
    showBuffer(*layerSotto_, paled_, f);
    layerSotto_->setShownItems(shown);
    layerSopra_->setVisible(false);
    layerSopra_->clearShownItems();
}

platform::PixelBufferPtr ScenaLayerCache::getSnapShot()
{
    const QSize size = screenPixels();
    if (size.isEmpty()) {
        QN::QNLog::Log(QStringLiteral("Snapshot not taken: screen metrics not known"), QN::QNLog::ERRORE,
                       QStringLiteral("Scena"));
        return nullptr;
    }
    keepLayersCurrent();
    auto shot = platform::PixelBuffer::create(size.width(), size.height(), true, kClear);
    if (!shot) return nullptr;
    // Drawing the scene as a source leaves out its own transform: the zoom.
    shot->draw(scene_.sceneNode(), unitsToPixels(), {}, true);
    return shot;
}

}  // namespace Code
