#pragma once
// A posed rig: the joint tree of one rig clip, built from a definition and
// bound to the clip's parts by instance name. Posing changes relative
// rotations only; positions follow by the forward rule:
//   position(J) = position(P) + R(absoluteRotation(P)) * rest offset(J)
//   absoluteRotation(J) = absoluteRotation(P) + rotation(J)
// where R(a) turns clockwise on screen (y down). The root never turns or moves.
//
// Every input point is in the rig clip's own coordinates. A caller with a
// stage point first takes it through the inverse of the whole chain that
// shows the clip: scene zoom and offset, the item's position, rotation and
// scale (a mirrored item has a negative x scale) and the clip's offset in
// the item.
#include "platform/ik/Joint.h"
#include "platform/ik/PartBinding.h"
#include "platform/ik/RigDefinition.h"

#include <QPointF>
#include <memory>
#include <vector>

namespace platform::ik {

class Rig {
public:
    // Validates the definition (platform::Error on a malformed one) and puts
    // every joint in the rest pose. No part is bound yet.
    explicit Rig(const RigDefinition& definition);
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;

    const QString& name() const { return name_; }
    Joint* root() const { return joints_.front().get(); }
    int jointCount() const { return static_cast<int>(joints_.size()); }
    // Joints in depth-first pre-order from the root, children in rig order.
    Joint* jointAt(int index) const;
    Joint* joint(const QString& part) const;

    // Binds each joint to the clip's child of the same name and places every
    // bound part for the present pose. A missing child is reported; its joint
    // still poses, it just moves nothing on screen. Returns the count bound.
    int bind(PartSource& parts);

    // Drag-to-pose tracking. While it is on, a press on a part and a drag make
    // the pressed point follow the pointer as closely as the limits allow,
    // turning the pressed part's joint and the joints above it. A handle is
    // dragged by the joints above it (its own turn would only spin the
    // marker). The root is never dragged by the rig.
    bool tracking() const { return tracking_; }
    void setTracking(bool on);
    // True when the press was taken: tracking is on, the part belongs to the
    // rig, is not the root and some joint can carry it.
    bool beginDrag(const QString& part, QPointF clipPoint);
    void dragTo(QPointF clipPoint);
    void endDrag();
    bool dragging() const { return dragJoint_ != nullptr; }

    // Drives `joint` towards `target` by turning the joints above it, each
    // within its limit while its limit flag is on. A reachable point is
    // reached exactly; when the point is out of reach or a limit stops the
    // chain, the pose only changes if it gets closer, so repeated calls
    // stay still. Returns true when the joint ends on the point.
    bool moveJointTo(Joint& joint, QPointF target);

    // Sets a joint's relative rotation directly (honouring rotation off, not
    // limits) and updates everything below it. For tools and tests.
    void setRotation(Joint& joint, double relativeRotation);

    // Distance under which a point counts as reached.
    static constexpr double kReachTolerance = 1e-7;

private:
    struct Link {
        Joint* joint;
        double x, y;
        double savedRotation;
    };

    void buildFrom(const RigDefinition& definition);
    void updateSubtree(const Joint& top);
    void place(Joint& joint) const;
    // Turns the chain above `effector` so that the point `local` of its frame
    // moves to (tx, ty). `turnEffector`: the effector's own joint may turn.
    bool solve(Joint& effector, double localX, double localY, bool turnEffector, double tx, double ty);

    QString name_;
    std::vector<std::unique_ptr<Joint>> joints_;
    std::vector<Link> chain_;  // scratch, reused by every solve
    bool tracking_ = false;
    Joint* dragJoint_ = nullptr;
    double dragLocalX_ = 0;
    double dragLocalY_ = 0;
};

}  // namespace platform::ik
