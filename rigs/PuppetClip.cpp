/*
 * Makes puppets by joining a class's drawing to its rig. createPuppet looks up the rig data and
 * the drawing first and throws if either fails, before a clip is made. It then fills the clip,
 * registers the rig and starts the tracker, and the destructor undoes the last two in reverse.
 */
#include "rigs/PuppetClip.h"

#include "platform/Diagnostics.h"
#include "platform/clips/ClipBuilder.h"
#include "rigs/PuppetRig.h"

namespace rigs {

PuppetClip::PuppetClip() : parts_(*this) {}

PuppetClip::~PuppetClip()
{
    // The tracker listens on this clip; it goes first, then the rig.
    tracker_.reset();
    registration_.release();
}

PuppetClipPtr createPuppet(const QString& className, platform::ClipLibrary& library, platform::ik::IKService& service)
{
    // The rig data names the built-in classes: check it before any file.
    const RigData& data = RigCatalogue::builtIn().require(className);
    const QString path = library.clipsDir() + QStringLiteral("/") + className + QStringLiteral(".svg");
    QString error;
    platform::ClipTemplatePtr doc = library.document(path, &error);
    if (!doc)
        throw platform::Error(QStringLiteral("Puppet '%1' has no usable drawing: %2").arg(className, error),
                              "PuppetClip");

    auto clip = std::make_shared<PuppetClip>();
    clip->setClassName(className);
    // The clip is filled before the rig is registered, because the rig binds to the children added
    // here.
    platform::fillClip(*clip, *doc);
    clip->registration_ = registerPuppetRig(data.className, platform::ik::rigKey(*clip), clip->parts_, service);
    clip->tracker_ = std::make_unique<platform::ik::DisplayRigTracker>(*clip, service);
    return clip;
}

void registerPuppetClasses(platform::ClipLibrary& library, platform::ik::IKService& service)
{
    // The name is copied into the creator, but library and service are captured by reference, so
    // both must outlive the registration.
    for (const QString& className : RigCatalogue::builtIn().classNames())
        library.registerClass(className, [className, &library, &service]() -> platform::ClipPtr {
            return createPuppet(className, library, service);
        });
}

platform::ik::Rig* rigOf(const platform::DisplayObject& clip, const platform::ik::IKService& service)
{
    // The key is derived from the clip exactly as in createPuppet, so the two must change
    // together.
    return service.rigFor(platform::ik::rigKey(clip));
}

}  // namespace rigs
