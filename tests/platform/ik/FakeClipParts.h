#pragma once
// A stand-in for a drawn rig clip: one recorded part per instance name.
#include "platform/ik/PartBinding.h"

#include <QHash>
#include <QSet>
#include <cmath>
#include <memory>

class FakePart : public platform::ik::PartBinding {
public:
    explicit FakePart(platform::ik::PartFrame drawn = {}) : drawn_(drawn) {}
    platform::ik::PartFrame drawnFrame() const override { return drawn_; }
    void place(const platform::ik::PartPlacement& p) override
    {
        last = p;
        ++placements;
    }
    // Where a point of the part's own coordinates shows in the clip now.
    void mapToClip(double px, double py, double& x, double& y) const
    {
        const double a = last.rotationDegrees * M_PI / 180.0;
        const double sx = px * drawn_.scaleX, sy = py * drawn_.scaleY;
        x = last.x + std::cos(a) * sx - std::sin(a) * sy;
        y = last.y + std::sin(a) * sx + std::cos(a) * sy;
    }

    platform::ik::PartPlacement last;
    int placements = 0;

private:
    platform::ik::PartFrame drawn_;
};

// Has a part for every name asked, except those listed as missing.
class FakeClipParts : public platform::ik::PartSource {
public:
    platform::ik::PartBinding* partNamed(const QString& name) override
    {
        if (missing.contains(name)) return nullptr;
        auto& slot = parts_[name];
        if (!slot) slot = std::make_shared<FakePart>(drawnFrames.value(name));
        return slot.get();
    }
    FakePart* part(const QString& name) const { return parts_.value(name).get(); }

    QSet<QString> missing;
    QHash<QString, platform::ik::PartFrame> drawnFrames;

private:
    QHash<QString, std::shared_ptr<FakePart>> parts_;
};
