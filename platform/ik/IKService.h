#pragma once
// The list of posed rigs, keyed by the rig clip they belong to. The clip is
// an opaque identity (any stable address the clip's owner chooses); the
// service never dereferences it. A rig lives until its clip releases it,
// typically through a RigRegistration that the clip owns.
#include "platform/ik/Rig.h"

#include <memory>
#include <unordered_map>

namespace platform::ik {

class IKService {
public:
    // The app's one service.
    static IKService& shared();

    IKService() = default;
    IKService(const IKService&) = delete;
    IKService& operator=(const IKService&) = delete;

    // Builds a rig from `definition`, binds it to `parts` and adds it for
    // `clip` with tracking as given. A clip holds one rig: a second one for
    // the same clip replaces the first, with a report. Throws platform::Error
    // (and adds nothing) for a malformed definition or a null clip.
    Rig& addRig(const void* clip, const RigDefinition& definition, PartSource& parts, bool trackingOn = true);
    // The rig built for `clip`, or null.
    Rig* rigFor(const void* clip) const;
    // Drops the clip's rig; false when it had none.
    bool release(const void* clip);
    std::size_t rigCount() const { return rigs_.size(); }

private:
    std::unordered_map<const void*, std::unique_ptr<Rig>> rigs_;
};

// Releases a clip's rig when it goes out of scope (or on release()).
class RigRegistration {
public:
    RigRegistration() = default;
    RigRegistration(IKService& service, const void* clip) : service_(&service), clip_(clip) {}
    RigRegistration(RigRegistration&& other) noexcept { *this = std::move(other); }
    RigRegistration& operator=(RigRegistration&& other) noexcept;
    RigRegistration(const RigRegistration&) = delete;
    RigRegistration& operator=(const RigRegistration&) = delete;
    ~RigRegistration() { release(); }

    Rig* rig() const { return service_ ? service_->rigFor(clip_) : nullptr; }
    void release();

private:
    IKService* service_ = nullptr;
    const void* clip_ = nullptr;
};

}  // namespace platform::ik
