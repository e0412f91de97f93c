/*
 * Builds the joint tree, works out where each joint stands and writes the result to the bound
 * parts. Construction validates, builds and computes the rest pose; bind then reads how each part
 * was drawn and places it. A rotation set by setRotation goes through updateSubtree, which
 * recomputes that joint and those below it and calls place for each. Drags and direct moves both
 * end in solve, differing in which point of the joint is driven and whether the joint itself may
 * turn.
 */
#include "platform/ik/Rig.h"

#include "platform/Diagnostics.h"

#include <QHash>
#include <cmath>

namespace platform::ik {

bool Joint::withinLimits(double tolerance) const
{
    // The definition's mode decides here, not the limit flag, so switching the flag off does not
    // change the answer.
    if (def_.rotation != RotationMode::Limited) return true;
    return def_.limits.contains(rotation_, tolerance);
}

Rig::Rig(const RigDefinition& definition) : name_(definition.name)
{
    // Must come first: buildFrom dereferences the root and each child lookup without a test.
    definition.validate();
    buildFrom(definition);
    updateSubtree(*root());
}

void Rig::buildFrom(const RigDefinition& definition)
{
    QHash<QString, const JointDefinition*> byName;
    const JointDefinition* rootDef = nullptr;
    for (const JointDefinition& j : definition.joints) {
        byName.insert(j.part, &j);
        if (j.parent.isEmpty()) rootDef = &j;
    }
    joints_.reserve(definition.joints.size());
    // Pre-order: a joint, then each child's subtree in rig order.
    auto add = [&](auto&& self, const JointDefinition& def, Joint* parent) -> Joint* {
        joints_.push_back(std::unique_ptr<Joint>(new Joint(def)));
        Joint* j = joints_.back().get();
        j->index_ = static_cast<int>(joints_.size()) - 1;
        j->parent_ = parent;
        j->rotation_ = def.restAngle;
        for (const QString& c : def.children) j->children_.push_back(self(self, *byName.value(c), j));
        // A joint at index 2 with two leaf children gets 5, so its subtree is the index range 2 to
        // 4.
        j->subtreeEnd_ = static_cast<int>(joints_.size());
        return j;
    };
    add(add, *rootDef, nullptr);
    chain_.reserve(joints_.size());
    // The rest pose fixes each joint's rest rotation in the clip.
    for (auto& j : joints_) j->restAbsRotation_ = (j->parent_ ? j->parent_->restAbsRotation_ : 0) + j->def_.restAngle;
}

Joint* Rig::jointAt(int index) const { return (index >= 0 && index < jointCount()) ? joints_[index].get() : nullptr; }

Joint* Rig::joint(const QString& part) const
{
    for (const auto& j : joints_)
        if (j->part() == part) return j.get();
    return nullptr;
}

int Rig::bind(PartSource& parts)
{
    int bound = 0;
    for (auto& j : joints_) {
        j->binding_ = parts.partNamed(j->part());
        if (!j->binding_) {
            platform::reportError(QStringLiteral("rig \"%1\": the clip has no part named \"%2\"; "
                                                 "that joint poses but moves nothing on screen")
                                      .arg(name_, j->part()));
            continue;
        }
        const PartFrame f = j->binding_->drawnFrame();
        const double a = f.rotationDegrees * kPi / 180.0;
        j->drawnRotationDeg_ = f.rotationDegrees;
        // Rotation times scale, kept so that place can find the pivot's drawn offset: at scale 2
        // and no rotation, a pivot at (10, 0) lies 20 units from the part's origin.
        j->l11_ = std::cos(a) * f.scaleX;
        j->l12_ = -std::sin(a) * f.scaleY;
        j->l21_ = std::sin(a) * f.scaleX;
        j->l22_ = std::cos(a) * f.scaleY;
        place(*j);
        ++bound;
    }
    return bound;
}

void Rig::updateSubtree(const Joint& top)
{
    // Pre-order puts a parent before its children, so its position is fresh when a child reads it.
    // With the parent at (10, 20) turned 90 degrees, a rest offset of (5, 0) gives (10, 25).
    for (int i = top.index_; i < top.subtreeEnd_; ++i) {
        Joint& j = *joints_[i];
        if (const Joint* p = j.parent_) {
            const double c = std::cos(p->absRotation_), s = std::sin(p->absRotation_);
            j.x_ = p->x_ + c * j.def_.restX - s * j.def_.restY;
            j.y_ = p->y_ + s * j.def_.restX + c * j.def_.restY;
            j.absRotation_ = p->absRotation_ + j.rotation_;
        } else {
            j.x_ = j.def_.restX;
            j.y_ = j.def_.restY;
            j.absRotation_ = j.rotation_;
        }
        place(j);
    }
}

void Rig::place(Joint& j) const
{
    if (!j.binding_) return;
    // The part's pivot sits on the joint, turned by the change since rest.
    const double turn = j.absRotation_ - j.restAbsRotation_;
    const double c = std::cos(turn), s = std::sin(turn);
    const double px = j.l11_ * j.def_.pivotX + j.l12_ * j.def_.pivotY;
    const double py = j.l21_ * j.def_.pivotX + j.l22_ * j.def_.pivotY;
    // The part's origin is the joint less the turned pivot offset: joint (100, 50), offset (10, 0)
    // and a turn of 90 degrees put the origin at (100, 40).
    j.binding_->place({j.x_ - (c * px - s * py), j.y_ - (s * px + c * py), j.drawnRotationDeg_ + turn * 180.0 / kPi});
}

void Rig::setRotation(Joint& joint, double relativeRotation)
{
    if (!joint.rotationEnabled() || !std::isfinite(relativeRotation)) return;
    joint.rotation_ = relativeRotation;
    updateSubtree(joint);
}

void Rig::setTracking(bool on)
{
    tracking_ = on;
    if (!on) endDrag();
}

bool Rig::beginDrag(const QString& part, QPointF clipPoint)
{
    endDrag();
    if (!tracking_ || !std::isfinite(clipPoint.x()) || !std::isfinite(clipPoint.y())) return false;
    Joint* j = joint(part);
    if (!j || j->isRoot()) return false;
    const bool turnsItself = !j->isHandle() && j->rotationEnabled();
    bool carried = turnsItself;
    for (Joint* up = j->parent_; up && !carried; up = up->parent_) carried = up->rotationEnabled();
    if (!carried) return false;
    // Keep the pressed point in the joint's own frame, so it rides with the part.
    const double dx = clipPoint.x() - j->x_, dy = clipPoint.y() - j->y_;
    // The inverse turn: a press at (10, 15) on a joint at (10, 10) turned 90 degrees is stored as
    // (5, 0).
    const double c = std::cos(j->absRotation_), s = std::sin(j->absRotation_);
    dragLocalX_ = c * dx + s * dy;
    dragLocalY_ = -s * dx + c * dy;
    dragJoint_ = j;
    return true;
}

void Rig::dragTo(QPointF clipPoint)
{
    if (!dragJoint_ || !tracking_ || !std::isfinite(clipPoint.x()) || !std::isfinite(clipPoint.y())) return;
    const bool turnsItself = !dragJoint_->isHandle();
    solve(*dragJoint_, dragLocalX_, dragLocalY_, turnsItself, clipPoint.x(), clipPoint.y());
}

void Rig::endDrag() { dragJoint_ = nullptr; }

bool Rig::moveJointTo(Joint& joint, QPointF target)
{
    if (!std::isfinite(target.x()) || !std::isfinite(target.y())) {
        platform::reportError(QStringLiteral("rig \"%1\": joint \"%2\" cannot be driven to a point that is not finite")
                                  .arg(name_, joint.part()));
        return false;
    }
    // Local (0, 0) is the joint's pivot, which its own turn cannot shift, so the joint itself is
    // left out.
    return solve(joint, 0, 0, false, target.x(), target.y());
}

}  // namespace platform::ik
