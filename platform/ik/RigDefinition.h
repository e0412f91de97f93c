#pragma once
// The fixed data a rig is built from: a tree of joints, each turning one part
// of the rig clip about a pivot. Rotations are radians, clockwise on screen,
// relative to the parent part; positions are in the rig clip's units, y down.
#include "platform/ik/RotationArc.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace platform::ik {

enum class RotationMode {
    Off,      // never turns, whatever bounds it stores
    Free,     // turns through a full circle
    Limited,  // turns within `limits`
};

struct JointDefinition {
    QString part;          // instance name of the part; also names the joint
    QString parent;        // empty for the root
    QStringList children;  // rig order: the pose list follows it
    double pivotX = 0;     // where the joint sits, in the part's own coordinates
    double pivotY = 0;
    double restX = 0;      // root: its place in the clip; others: offset from the
    double restY = 0;      //   parent's pivot in the parent's (turned) frame
    double restAngle = 0;  // root: its rotation; others: relative to the parent
    RotationMode rotation = RotationMode::Free;
    RotationArc limits;   // stored on every joint; only Limited joints obey them
    bool handle = false;  // a drag marker at the tip of a limb or the head
};

struct RigDefinition {
    QString name;                         // for messages only
    std::vector<JointDefinition> joints;  // any order; the root has no parent

    // Throws platform::Error naming the fault: no joints, not exactly one
    // root, a duplicate or empty part name, a child or parent that is not a
    // joint, a child list that disagrees with the parents, a joint not
    // reached from the root, or a number that is not finite.
    void validate() const;
};

}  // namespace platform::ik
