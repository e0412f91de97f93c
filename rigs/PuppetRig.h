#pragma once
// What a new puppet clip does on construction: build the rig of its class,
// bind it to the clip's parts and register it with the IK service, tracking
// on. The clip keeps the returned registration; destroying it (with the
// clip) releases the rig.
#include "platform/ik/IKService.h"
#include "rigs/RigCatalogue.h"

namespace rigs {

// Throws platform::Error for an unknown class name (nothing is registered).
platform::ik::RigRegistration registerPuppetRig(const QString& className, const void* clip,
                                                platform::ik::PartSource& parts,
                                                platform::ik::IKService& service = platform::ik::IKService::shared(),
                                                const RigCatalogue& catalogue = RigCatalogue::builtIn());

}  // namespace rigs
