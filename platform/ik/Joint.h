#pragma once
// One joint of a posed rig: the definition's fixed data plus the present
// pose (relative rotation, and the absolute rotation and position that the
// forward rule gives). Joints are owned by their Rig and never move in
// memory while it lives.
#include "platform/ik/RigDefinition.h"

#include <QPointF>
#include <vector>

namespace platform::ik {

class PartBinding;
class Rig;

class Joint {
public:
    const QString& part() const { return def_.part; }
    int index() const { return index_; }  // place in pre-order from the root
    Joint* parent() const { return parent_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Joint* childAt(int i) const { return (i >= 0 && i < childCount()) ? children_[i] : nullptr; }
    const std::vector<Joint*>& children() const { return children_; }
    bool isHandle() const { return def_.handle; }
    bool isRoot() const { return parent_ == nullptr; }

    // The pivot's place in the rig clip, in the present pose.
    QPointF position() const { return {x_, y_}; }
    double x() const { return x_; }
    double y() const { return y_; }
    // Relative to the parent part (the root: its rotation in the clip).
    double rotation() const { return rotation_; }
    double absoluteRotation() const { return absRotation_; }

    bool rotationEnabled() const { return def_.rotation != RotationMode::Off; }
    // The limit flag as the puppet item reads and writes it. A joint whose
    // rotation is off stays off whatever this flag says.
    bool rotationLimited() const { return limited_; }
    void setRotationLimited(bool limited) { limited_ = limited; }
    void switchLimitOff() { limited_ = false; }
    const RotationArc& limits() const { return def_.limits; }
    // True when the present rotation obeys this joint's limit (always for
    // free joints; tolerance in radians).
    bool withinLimits(double tolerance = 1e-9) const;

    const JointDefinition& definition() const { return def_; }
    PartBinding* binding() const { return binding_; }

private:
    friend class Rig;
    explicit Joint(const JointDefinition& def) : def_(def), limited_(def.rotation == RotationMode::Limited) {}

    JointDefinition def_;
    int index_ = 0;
    int subtreeEnd_ = 0;  // one past the last joint of this subtree, in pre-order
    Joint* parent_ = nullptr;
    std::vector<Joint*> children_;
    PartBinding* binding_ = nullptr;
    bool limited_;
    double rotation_ = 0;
    double absRotation_ = 0;
    double restAbsRotation_ = 0;
    double x_ = 0;
    double y_ = 0;
    // Part transform as drawn: linear part L = R(drawnRotation) * S.
    double l11_ = 1, l12_ = 0, l21_ = 0, l22_ = 1;
    double drawnRotationDeg_ = 0;
};

}  // namespace platform::ik
