#pragma once
// What a rig needs of the drawn clip it poses. The rig never sees display
// nodes: the clip's owner implements these two interfaces (for the display
// list, one binding per direct child of the rig clip).
#include <QString>

namespace platform::ik {

// The part's own transform as drawn, read once when the rig is bound.
struct PartFrame {
    double rotationDegrees = 0;  // clockwise
    double scaleX = 1;
    double scaleY = 1;
};

// Where the rig puts a part: its origin in the clip's coordinates and its
// rotation in degrees, clockwise. The part's scale is left as drawn.
struct PartPlacement {
    double x = 0;
    double y = 0;
    double rotationDegrees = 0;
};

class PartBinding {
public:
    virtual ~PartBinding() = default;
    virtual PartFrame drawnFrame() const = 0;
    virtual void place(const PartPlacement& placement) = 0;
};

// The rig clip's direct children by instance name.
class PartSource {
public:
    virtual ~PartSource() = default;
    // The child named `instanceName`, or null when the clip has none. The
    // binding must outlive the rig (both belong to the clip).
    virtual PartBinding* partNamed(const QString& instanceName) = 0;
};

}  // namespace platform::ik
