#pragma once
// A built-in puppet as the app shows it: the drawn clip of its class
// (assets/clips/<className>.svg, through the clip library's parsed-document
// cache) with its rig built from rigs/data, bound to the clip's direct
// children and registered with the IK service, tracking on. The clip owns
// the registration: dropping the last reference releases the rig.
//
// Creating by name: rigs::createPuppet(className), or, once
// registerPuppetClasses() has run, platform::ClipLibrary::instance().create
// (className): both give a PuppetClip. The rig is reached from the clip
// (PuppetClip::rig()) or from any pointer to it (rigs::rigOf).
#include "platform/clips/Clip.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/ik/DisplayPartBinding.h"
#include "platform/ik/DisplayRigTracker.h"
#include "platform/ik/IKService.h"

#include <memory>

namespace rigs {

class PuppetClip : public platform::Clip {
public:
    // Use createPuppet; public only for make_shared.
    PuppetClip();
    ~PuppetClip() override;

    platform::ik::Rig* rig() const { return registration_.rig(); }

private:
    friend std::shared_ptr<PuppetClip> createPuppet(const QString&, platform::ClipLibrary&, platform::ik::IKService&);

    platform::ik::DisplayPartSource parts_;
    // Declared after the parts: the rig goes before the bindings it uses.
    platform::ik::RigRegistration registration_;
    std::unique_ptr<platform::ik::DisplayRigTracker> tracker_;
};

using PuppetClipPtr = std::shared_ptr<PuppetClip>;

// A new puppet of a built-in class, in its rest pose, its rig registered
// with tracking on. Throws platform::Error naming the class for a class that
// is not built in, or whose drawing is missing or unreadable; nothing is
// registered then.
PuppetClipPtr createPuppet(const QString& className, platform::ClipLibrary& library = platform::ClipLibrary::instance(),
                           platform::ik::IKService& service = platform::ik::IKService::shared());

// Makes every built-in puppet class a code-registered class of `library`,
// so that creating it by name there gives a PuppetClip.
void registerPuppetClasses(platform::ClipLibrary& library = platform::ClipLibrary::instance(),
                           platform::ik::IKService& service = platform::ik::IKService::shared());

// The rig registered for `clip`, or null (a clip that is no puppet).
platform::ik::Rig* rigOf(const platform::DisplayObject& clip,
                         const platform::ik::IKService& service = platform::ik::IKService::shared());

}  // namespace rigs
