// libFuzzer target: arbitrary bytes as a puppet's rig data (rigs/data/*.json,
// built into the app, read by the rig catalogue and the artwork tools). A
// file that parses builds a rig; every joint is then driven to a few points
// and the pose list read and restored, so a definition that parses can never
// make the solver crash, hang or leave a joint at a point that is not finite.
#ifdef VORLANI_FUZZ_TARGET

#include "FuzzHarness.h"
#include "platform/ik/PoseList.h"
#include "platform/ik/Rig.h"
#include "rigs/RigData.h"

#include <cmath>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz::Harness& h = *new fuzz::Harness("rig_data_fuzz");
    (void)h;
    rigs::RigData rig;
    try {
        rig = rigs::parseRigData(fuzz::bytesOf(data, size), QStringLiteral("fuzzed.json"));
    } catch (const platform::Error&) {
        return 0;  // refused, with the field at fault
    }
    std::unique_ptr<platform::ik::Rig> posed;
    try {
        posed = std::make_unique<platform::ik::Rig>(rig.definition);
    } catch (const platform::Error&) {
        return 0;
    }
    const QPointF targets[] = {{0, 0}, {120, -80}, {-1e6, 3e5}, {0.5, 1e-9}};
    const int joints = std::min(posed->jointCount(), 64);
    for (int i = 1; i < joints; ++i)
        for (const QPointF& t : targets) posed->moveJointTo(*posed->jointAt(i), t);
    const std::vector<double> pose = platform::ik::readPoseList(*posed);
    for (double v : pose)
        if (!std::isfinite(v)) fuzz::fail("a joint ended at a point that is not finite");
    platform::ik::restorePoseList(*posed, pose);
    return 0;
}

#endif  // VORLANI_FUZZ_TARGET
