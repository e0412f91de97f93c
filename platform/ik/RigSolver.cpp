// The chain solver behind dragging and moving: cyclic coordinate descent.
// Each pass turns every joint of the chain, nearest the effector first, so
// that the effector points at the target as seen from that joint, clamped to
// the joint's limit along the way it turns. Every such turn brings the
// effector closer (distance falls monotonically towards the joint's best
// angle), so the solver cannot oscillate. A target at the right distance
// from the effector's parent is reached by the very first turn, which makes
// a restore walk in pre-order exact.
#include "platform/ik/Rig.h"

#include <cmath>

namespace platform::ik {

namespace {

constexpr int kMaxPasses = 48;
constexpr double kMinTurn = 1e-13;        // radians; smaller turns are noise
constexpr double kMinImprovement = 1e-6;  // units; less leaves the pose still

}  // namespace

bool Rig::solve(Joint& effector, double localX, double localY, bool turnEffector, double tx, double ty)
{
    chain_.clear();
    for (Joint* j = turnEffector ? &effector : effector.parent_; j; j = j->parent_)
        if (j->rotationEnabled()) chain_.push_back({j, j->x_, j->y_, j->rotation_});

    const double c0 = std::cos(effector.absRotation_), s0 = std::sin(effector.absRotation_);
    double ex = effector.x_ + c0 * localX - s0 * localY;
    double ey = effector.y_ + s0 * localX + c0 * localY;
    const double startDistance = std::hypot(tx - ex, ty - ey);
    if (startDistance <= kReachTolerance) return true;
    if (chain_.empty()) return false;

    const int n = static_cast<int>(chain_.size());
    // Turns joint k of the chain by `turn`, carrying the effector and the
    // nearer links along.
    auto turnLink = [&](int k, double turn) {
        Link& l = chain_[k];
        l.joint->rotation_ += turn;
        const double c = std::cos(turn), s = std::sin(turn);
        auto carry = [&](double& x, double& y) {
            const double dx = x - l.x, dy = y - l.y;
            x = l.x + c * dx - s * dy;
            y = l.y + s * dx + c * dy;
        };
        carry(ex, ey);
        for (int i = 0; i < k; ++i) carry(chain_[i].x, chain_[i].y);
    };
    auto limitedTurn = [](const Joint& j, double turn) {
        return j.limited_ ? j.def_.limits.limitTurn(j.rotation_, turn) : turn;
    };

    // A limited joint that rests outside its range (by less than a hair in
    // the built-in rigs) is brought onto it as soon as it takes part.
    bool broughtIntoRange = false;
    for (int k = 0; k < n; ++k) {
        const Joint& j = *chain_[k].joint;
        if (!j.limited_ || j.def_.limits.contains(j.rotation_)) continue;
        turnLink(k, limitedTurn(j, 0));
        broughtIntoRange = true;
    }

    double distance = std::hypot(tx - ex, ty - ey);
    for (int pass = 0; pass < kMaxPasses && distance > kReachTolerance; ++pass) {
        double largestTurn = 0;
        for (int k = 0; k < n; ++k) {
            const Link& l = chain_[k];
            const double ux = ex - l.x, uy = ey - l.y;
            const double vx = tx - l.x, vy = ty - l.y;
            if (ux * ux + uy * uy < 1e-24 || vx * vx + vy * vy < 1e-24) continue;
            const double turn = limitedTurn(*l.joint, std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
            if (std::abs(turn) < kMinTurn) continue;
            turnLink(k, turn);
            largestTurn = std::max(largestTurn, std::abs(turn));
        }
        distance = std::hypot(tx - ex, ty - ey);
        if (largestTurn < kMinTurn) break;
    }

    if (!broughtIntoRange && distance > kReachTolerance && startDistance - distance < kMinImprovement) {
        for (Link& l : chain_) l.joint->rotation_ = l.savedRotation;
        return false;
    }
    updateSubtree(*chain_.back().joint);
    return distance <= kReachTolerance;
}

}  // namespace platform::ik
