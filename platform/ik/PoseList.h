#pragma once
// The pose list: every joint's position in the rig clip, x then y, in
// depth-first pre-order from the root with children in rig order (38 numbers
// for the standard 19-joint rig). Reading and restoring it are the two
// operations a saved scene needs.
#include "platform/ik/Rig.h"

#include <span>
#include <vector>

namespace platform::ik {

std::vector<double> readPoseList(const Rig& rig);

// The restore walk: in pre-order, while at least two numbers remain, each
// joint's limit flag is saved and switched off and the joint is driven to
// the next pair by a mover; once the walk is done the flags come back, first
// saved first restored. A shorter list leaves the joints it does not reach
// as they were; surplus numbers are ignored. A pair that is not finite is
// reported and skipped (that joint keeps its place). Returns the number of
// joints the list reached.
int restorePoseList(Rig& rig, std::span<const double> numbers);

}  // namespace platform::ik
