/*
 * Looks up the rig data of a puppet class, adds its rig to the IK service under the clip's pointer
 * and returns the registration for that pointer.
 */
#include "rigs/PuppetRig.h"

namespace rigs {

platform::ik::RigRegistration registerPuppetRig(const QString& className, const void* clip,
                                                platform::ik::PartSource& parts, platform::ik::IKService& service,
                                                const RigCatalogue& catalogue)
{
    const RigData& data = catalogue.require(className);
    service.addRig(clip, data.definition, parts, true);
    return platform::ik::RigRegistration(service, clip);
}

}  // namespace rigs
