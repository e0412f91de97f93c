#pragma once
// One built-in puppet's rig data as its file rigs/data/<className>.json holds
// it (format: docs/rigs.md): the rig definition plus what the artwork tool
// needs to draw the parts (each joint's kind and side).
#include "platform/ik/RigDefinition.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace rigs {

struct JointInfo {
    QString kind;  // torso, neck, headHandle, shoulder, elbow, wrist, handHandle, hip, knee, ...
    QString role;  // the body part the joint moves: "upper arm", "dress", ...
    QString side;  // "left", "right" (as drawn) or empty
};

struct RigData {
    QString className;                       // "puppet_" + name
    QString name;                            // catalogue name
    bool completeTable = false;              // measured numbers, or geometry of our own
    platform::ik::RigDefinition definition;  // joints in pre-order
    std::vector<JointInfo> info;             // parallel to definition.joints

    int jointCount() const { return static_cast<int>(definition.joints.size()); }
};

// Parses one rig file. `origin` names it in messages. Throws platform::Error
// with the field at fault for malformed JSON, a missing or mistyped field,
// an unknown rotation mode or an invalid joint tree.
RigData parseRigData(const QByteArray& json, const QString& origin);
RigData readRigFile(const QString& path);

}  // namespace rigs
