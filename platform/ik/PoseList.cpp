/*
 * Turns a rig's pose into a flat list of joint positions and back. Both directions walk the joints
 * by index, so number pair i belongs to joint i. Restoring drives the joints one after another
 * with their limit flags off, then gives the flags back in a second loop.
 */
#include "platform/ik/PoseList.h"

#include "platform/Diagnostics.h"
#include "platform/ik/JointMover.h"

#include <cmath>

namespace platform::ik {

std::vector<double> readPoseList(const Rig& rig)
{
    std::vector<double> out;
    out.reserve(2 * static_cast<std::size_t>(rig.jointCount()));
    for (int i = 0; i < rig.jointCount(); ++i) {
        const Joint* j = rig.jointAt(i);
        out.push_back(j->x());
        out.push_back(j->y());
    }
    return out;
}

int restorePoseList(Rig& rig, std::span<const double> numbers)
{
    // The rig keeps its joints in pre-order, so the walk is a plain loop.
    const int reached = std::min(rig.jointCount(), static_cast<int>(numbers.size() / 2));
    // With 7 numbers and 19 joints, reached is 3 and the odd seventh number is unused.
    std::vector<char> limitsSaved(static_cast<std::size_t>(reached));
    for (int i = 0; i < reached; ++i) {
        Joint& j = *rig.jointAt(i);
        limitsSaved[i] = j.rotationLimited();
        // Moving a joint turns those above it; parents come first in this order, so their limits
        // are already off by then.
        j.switchLimitOff();
        const double x = numbers[2 * i], y = numbers[2 * i + 1];
        if (!std::isfinite(x) || !std::isfinite(y)) {
            platform::reportError(QStringLiteral("rig \"%1\": pose entry %2 of joint \"%3\" is not a number; "
                                                 "the joint keeps its place")
                                      .arg(rig.name())
                                      .arg(2 * i + 1)
                                      .arg(j.part()));
            continue;
        }
        JointMover(rig, j).moveTo(x, y);
    }
    // No limit comes back before the last move is done.
    for (int i = 0; i < reached; ++i) rig.jointAt(i)->setRotationLimited(limitsSaved[i] != 0);
    return reached;
}

}  // namespace platform::ik
