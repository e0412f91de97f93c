/*
 * Keeps one owned rig per clip address and hands out plain pointers to it. Such a pointer stays
 * good until that clip's entry is replaced or released. A RigRegistration holds only the service
 * and the key, so its release drops whatever rig the clip has at that time.
 */
#include "platform/ik/IKService.h"

#include "platform/Diagnostics.h"

namespace platform::ik {

IKService& IKService::shared()
{
    static IKService service;
    return service;
}

Rig& IKService::addRig(const void* clip, const RigDefinition& definition, PartSource& parts, bool trackingOn)
{
    if (!clip)
        throw platform::Error(QStringLiteral("rig \"%1\" needs a clip to belong to").arg(definition.name),
                              QStringLiteral("IKService::addRig"));
    auto rig = std::make_unique<Rig>(definition);
    rig->bind(parts);
    rig->setTracking(trackingOn);
    // The slot is touched only after building and binding succeeded, so a throw leaves an earlier
    // rig of this clip in place.
    auto& slot = rigs_[clip];
    if (slot)
        platform::reportError(
            QStringLiteral("rig \"%1\" replaces the rig \"%2\" of the same clip").arg(definition.name, slot->name()));
    slot = std::move(rig);
    return *slot;
}

Rig* IKService::rigFor(const void* clip) const
{
    const auto it = rigs_.find(clip);
    return it == rigs_.end() ? nullptr : it->second.get();
}

bool IKService::release(const void* clip) { return rigs_.erase(clip) > 0; }

RigRegistration& RigRegistration::operator=(RigRegistration&& other) noexcept
{
    // Without this test a self-move would release the very rig it should keep.
    if (this != &other) {
        release();
        service_ = other.service_;
        clip_ = other.clip_;
        other.service_ = nullptr;
        other.clip_ = nullptr;
    }
    return *this;
}

void RigRegistration::release()
{
    if (service_) service_->release(clip_);
    service_ = nullptr;
    clip_ = nullptr;
}

}  // namespace platform::ik
