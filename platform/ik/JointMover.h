#pragma once
// A mover made on one joint: drives that joint to points of the rig clip by
// turning the joints above it (see Rig::moveJointTo).
#include "platform/ik/Rig.h"

namespace platform::ik {

class JointMover {
public:
    JointMover(Rig& rig, Joint& joint) : rig_(rig), joint_(joint) {}
    bool moveTo(double x, double y) { return rig_.moveJointTo(joint_, {x, y}); }
    bool moveTo(QPointF target) { return rig_.moveJointTo(joint_, target); }

private:
    Rig& rig_;
    Joint& joint_;
};

}  // namespace platform::ik
