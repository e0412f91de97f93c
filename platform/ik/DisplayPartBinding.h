#pragma once
// The display list's side of the IK service: a rig clip's direct children as
// the parts a rig binds to. A bound part keeps its drawn scale (handles carry
// a uniform scale in their transform); the rig sets only its position and
// rotation.
#include "platform/display/DisplayContainer.h"
#include "platform/ik/PartBinding.h"

#include <map>
#include <memory>

namespace platform::ik {

// The key under which a display clip's rig is kept in the IK service: the
// clip's DisplayObject address, whatever pointer type the caller holds.
inline const void* rigKey(const DisplayObject& clip) { return static_cast<const void*>(&clip); }

// One part. It refers to its node weakly: a part taken out of the clip and
// dropped is simply no longer moved.
class DisplayPartBinding : public PartBinding {
public:
    explicit DisplayPartBinding(const DisplayObjectPtr& node) : node_(node) {}

    PartFrame drawnFrame() const override;
    void place(const PartPlacement& placement) override;

private:
    std::weak_ptr<DisplayObject> node_;
};

// A clip's direct children by instance name. Bindings are made on first
// request and live as long as the source, which the clip owns with its rig.
class DisplayPartSource : public PartSource {
public:
    explicit DisplayPartSource(const DisplayContainer& clip) : clip_(clip) {}
    DisplayPartSource(const DisplayPartSource&) = delete;
    DisplayPartSource& operator=(const DisplayPartSource&) = delete;

    PartBinding* partNamed(const QString& instanceName) override;

private:
    const DisplayContainer& clip_;
    std::map<QString, std::unique_ptr<DisplayPartBinding>> bindings_;
};

}  // namespace platform::ik
