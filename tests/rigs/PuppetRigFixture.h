/*
 * Builds a puppet's rig over a fake clip for one test and hands out its joints by part name,
 * throwing when a name has no joint.
 */
#pragma once
// A built-in puppet's rig on a fake clip, registered with a private service.
#include "../platform/ik/FakeClipParts.h"
#include "platform/ik/IKService.h"
#include "platform/ik/PoseList.h"
#include "rigs/PuppetRig.h"

#include <gtest/gtest.h>
#include <memory>

struct PuppetOnFakeClip {
    explicit PuppetOnFakeClip(const QString& className, platform::ik::IKService& service)
    {
        registration = rigs::registerPuppetRig(className, &clip, clip, service);
    }
    platform::ik::Rig& rig() const { return *registration.rig(); }
    platform::ik::Joint& joint(const char* part) const
    {
        platform::ik::Joint* j = rig().joint(QString::fromLatin1(part));
        if (!j) throw std::runtime_error(std::string("no joint ") + part);
        return *j;
    }

    // Declared before the registration, which is made from it, so that it is destroyed after the
    // registration.
    FakeClipParts clip;
    platform::ik::RigRegistration registration;
};

inline double degreesOf(double radians) { return radians * 180.0 / platform::ik::kPi; }
inline double radiansOf(double degrees) { return degrees * platform::ik::kPi / 180.0; }
