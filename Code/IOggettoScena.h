#pragma once
// The interface of every scene item (puppet, object, balloon). Every item is
// at the same time a display object in the scene's item container: the scene
// owns its position, uniform scale, rotation and place in the stack; this
// interface adds what the item menu, the scene input and the scene file ask
// of any item. What differs by kind (pose mode, a balloon's tail, what goes
// into the scene file) is reached through the kind interfaces the engine
// declares (IOggettoScenaKinds.h, IPuppetState.h, ScenaFileBalloon.h,
// ScenaInputBalloonTail.h), never through the classes of the layer above.
#include <QPointF>
#include <memory>
#include <vector>

namespace platform {
class DisplayObject;
}

namespace Code {

class VariantePuppet;
using VariantiPuppet = std::vector<std::shared_ptr<VariantePuppet>>;

class IOggettoScena {
public:
    virtual ~IOggettoScena() = default;

    virtual bool supportaZoom() const = 0;       // zoom-in / zoom-out buttons
    virtual bool supportaRotazione() const = 0;  // rotate buttons
    virtual bool supportaFlipOriz() const = 0;   // flip button
    virtual bool supportaScheletro() const = 0;  // a posable skeleton
    virtual bool supportaDelete() const = 0;     // delete button
    // The item's variant groups; null when the kind has none (objects,
    // balloons). A puppet gives its list, empty when it has no groups.
    virtual const VariantiPuppet* getVarianti() const = 0;

    // The mirrored flag. Puppets and objects mirror their inner holder
    // `cont` only, so the scene's transform of the item is never disturbed.
    virtual bool RiflettiOrizzontale() const = 0;
    virtual void setRiflettiOrizzontale(bool value) = 0;

    // Whether a press at `stagePoint` may select and drag the whole item;
    // `sceneInEditMode` is the scene's item edit flag.
    virtual bool permettiTrascinamento(const QPointF& stagePoint, bool sceneInEditMode) = 0;

    // Releases listeners and resources; the scene calls it before it drops the item.
    virtual void Dispose() = 0;
};

// The item interface of a display node, or null when the node is no item.
IOggettoScena* asOggettoScena(platform::DisplayObject* node);
const IOggettoScena* asOggettoScena(const platform::DisplayObject* node);

}  // namespace Code
