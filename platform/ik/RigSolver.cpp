// The chain solver behind dragging and moving. Two kinds of step, each only
// ever bringing the effector closer, so the solver never oscillates:
// - a cyclic-descent pass, which turns each joint, nearest the effector first,
//   to point the effector at the target as seen from that joint; it copes
//   with poses far from the goal;
// - then damped Gauss-Newton steps turning all joints of the chain at once,
//   kept only when they get closer; they converge fast near the goal, where
//   cyclic descent alone crawls.
// Every turn stays within the joint's limit along the way it turns. A target
// at the right distance from the effector's parent is reached by the first
// turn, which makes a restore walk in pre-order exact.
#include "platform/ik/Rig.h"

#include <cmath>

namespace platform::ik {

namespace {

constexpr int kMaxPasses = 48;
constexpr double kMinTurn = 1e-13;        // radians; smaller turns are noise
constexpr double kMinImprovement = 1e-6;  // units; less leaves the pose still
constexpr int kMaxNewtonLinks = 16;
constexpr int kNewtonStepsPerPass = 4;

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
    // The allowed turn that points the effector closest to the wanted
    // direction: the short way round or, when a bound blocks it, the long way
    // through the joint's range (so a straight knee behind its target bends
    // the way it can instead of sticking at its bound).
    auto bestTurn = [&](const Joint& j, double want) {
        if (!j.limited_) return want;
        const double shortWay = limitedTurn(j, want);
        const double longWay = limitedTurn(j, want > 0 ? want - kTwoPi : want + kTwoPi);
        return std::cos(want - longWay) > std::cos(want - shortWay) + 1e-12 ? longWay : shortWay;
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

    // One damped Gauss-Newton step; undone (and false) unless it gets closer.
    // A turn dθ of link k moves the effector by dθ * (-(ey - ky), ex - kx).
    double turns[kMaxNewtonLinks];
    auto newtonStep = [&](double distanceBefore) {
        if (n > kMaxNewtonLinks) return false;
        const double rx = tx - ex, ry = ty - ey;
        double a11 = 0, a12 = 0, a22 = 0;
        for (int k = 0; k < n; ++k) {
            const double jx = -(ey - chain_[k].y), jy = ex - chain_[k].x;
            a11 += jx * jx;
            a12 += jx * jy;
            a22 += jy * jy;
        }
        const double damping = 1e-6 * (a11 + a22) + 1e-18;
        a11 += damping;
        a22 += damping;
        const double det = a11 * a22 - a12 * a12;
        if (!(det > 0)) return false;
        const double wx = (a22 * rx - a12 * ry) / det, wy = (a11 * ry - a12 * rx) / det;
        for (int k = 0; k < n; ++k) {
            const double jx = -(ey - chain_[k].y), jy = ex - chain_[k].x;
            turns[k] = jx * wx + jy * wy;
        }
        // Farthest first: each turn carries the nearer links before they turn.
        for (int k = n - 1; k >= 0; --k) {
            turns[k] = limitedTurn(*chain_[k].joint, wrapSigned(turns[k]));
            turnLink(k, turns[k]);
        }
        if (std::hypot(tx - ex, ty - ey) < distanceBefore) return true;
        for (int k = 0; k < n; ++k) turnLink(k, -turns[k]);
        return false;
    };

    // A descent pass first: when the nearest joint alone can reach the
    // target, its turn does it and nothing above it moves.
    double distance = std::hypot(tx - ex, ty - ey);
    for (int pass = 0; pass < kMaxPasses && distance > kReachTolerance; ++pass) {
        double largestTurn = 0;
        for (int k = 0; k < n && distance > kReachTolerance; ++k) {
            const Link& l = chain_[k];
            const double ux = ex - l.x, uy = ey - l.y;
            const double vx = tx - l.x, vy = ty - l.y;
            if (ux * ux + uy * uy < 1e-24 || vx * vx + vy * vy < 1e-24) continue;
            const double turn = bestTurn(*l.joint, std::atan2(ux * vy - uy * vx, ux * vx + uy * vy));
            if (std::abs(turn) < kMinTurn) continue;
            turnLink(k, turn);
            largestTurn = std::max(largestTurn, std::abs(turn));
            distance = std::hypot(tx - ex, ty - ey);
        }
        bool refined = false;
        for (int step = 0; step < kNewtonStepsPerPass && distance > kReachTolerance && newtonStep(distance); ++step) {
            distance = std::hypot(tx - ex, ty - ey);
            refined = true;
        }
        if (!refined && largestTurn < kMinTurn) break;
    }

    if (!broughtIntoRange && distance > kReachTolerance && startDistance - distance < kMinImprovement) {
        for (Link& l : chain_) l.joint->rotation_ = l.savedRotation;
        return false;
    }
    updateSubtree(*chain_.back().joint);
    return distance <= kReachTolerance;
}

}  // namespace platform::ik
