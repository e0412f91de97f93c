#pragma once
// The scene's two cached layers (Code/Scena.h): the lower and upper layer
// bitmaps, the two pictures of items they show, the paled picture of item
// edit mode and its share of the raster budget, the check that they show
// what the scene holds, and the snapshot drawn through them. The scene owns
// one and places its two layers among its own children.
#include "Code/ScenaItemLayer.h"
#include "Code/ScenaItemPicture.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/PixelBuffer.h"

#include <QSize>
#include <cstdint>
#include <memory>

namespace Code {

class ScenaLayerCache {
public:
    // What the layers need of the scene they show. The names in capitals and
    // the Italian ones are the scene's own, as documented in Code/Scena.h.
    class Scene {
    public:
        virtual ~Scene() = default;
        // The scene as a display node, drawn whole by the snapshot.
        virtual const platform::DisplayObject& sceneNode() const = 0;
        virtual const platform::DisplayContainerPtr& container() const = 0;
        virtual const platform::DisplayObjectPtr& selezione() const = 0;
        virtual bool inEditObject() const = 0;
        virtual bool EditBackground() const = 0;
    };

    // Makes both layers, named and hidden, for the scene to place.
    explicit ScenaLayerCache(Scene& scene);
    // Gives back the raster budget the paled picture held.
    ~ScenaLayerCache();
    ScenaLayerCache(const ScenaLayerCache&) = delete;
    ScenaLayerCache& operator=(const ScenaLayerCache&) = delete;

    const std::shared_ptr<ScenaItemLayer>& layerSotto() const { return layerSotto_; }
    const std::shared_ptr<ScenaItemLayer>& layerSopra() const { return layerSopra_; }

    // As Scena::layerRefreshCount, layersCurrent, keepLayersCurrent and getSnapShot.
    int refreshCount() const { return layerRefreshes_; }
    bool layersCurrent() const;
    void keepLayersCurrent();
    platform::PixelBufferPtr getSnapShot();
    // Draws both layers again for the present selection and look.
    void AggiornaLayer();

private:
    // Which items each picture stands for: below the selection (all without
    // one) and above it.
    struct LayerRanges {
        int selected = -1;
        ScenaItemPicture::Items below, above;
    };
    // How the lower layer shows its pictures.
    struct LayerLook {
        bool shown = false;
        bool edit = false;            // paled over the veil
        bool backgroundEdit = false;  // at half opacity
        bool operator==(const LayerLook&) const = default;
    };
    LayerRanges layerRanges() const;
    LayerLook currentLook() const;
    bool drawItemLayers(QSize size, const LayerRanges& r);
    void showLayers(QSize size, const LayerRanges& r);
    void hideLayers();
    void dropPaled();

    Scene& scene_;
    std::shared_ptr<ScenaItemLayer> layerSotto_;
    std::shared_ptr<ScenaItemLayer> layerSopra_;
    int layerRefreshes_ = 0;
    ScenaItemPicture itemsBelow_, itemsAbove_;
    platform::PixelBufferPtr paled_;  // both pictures paled over the veil, in item edit mode
    std::uint64_t paledRevision_ = 0;
    LayerLook lookShown_;
};

}  // namespace Code
