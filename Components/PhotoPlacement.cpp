/*
 * Works out poses for the photo holder without keeping any state: each function takes a pose or
 * sizes by value and returns the result. coverPose gives the starting pose, and applyGesture and
 * applyBoxButton each turn the current pose into the next, both ending in clampScale.
 */
#include "Components/PhotoPlacement.h"

#include "platform/display/DisplayContainer.h"

#include <algorithm>
#include <cmath>

namespace Components::PhotoPlacement {

namespace {
// Rejects zero, negatives, infinities and NaN, so a value that passes can be divided by.
bool usable(double v) { return std::isfinite(v) && v > 0; }
}  // namespace

bool needsQuarterTurn(bool isIOS, const QString& tipo) { return isIOS && tipo == QLatin1String("camera"); }

HolderPose coverPose(QSizeF box, QSizeF photo, bool quarterTurn)
{
    HolderPose pose;
    pose.x = box.width() / 2;
    pose.y = box.height() / 2;
    pose.rotation = quarterTurn ? 90 : 0;
    // A turned photo covers the box with its sides swapped. For a 300 x 400 box, an 800 x 600
    // photo needs scale 0.67 upright but 0.5 turned.
    const double w = quarterTurn ? photo.height() : photo.width();
    const double h = quarterTurn ? photo.width() : photo.height();
    if (usable(w) && usable(h) && usable(box.width()) && usable(box.height()))
        pose.scale = std::max(box.width() / w, box.height() / h);
    return pose;
}

double clampScale(double scale)
{
    // std::clamp would hand NaN straight back, as its comparisons with NaN are false.
    if (std::isnan(scale)) return 1;
    return std::clamp(scale, kMinScale, kMaxScale);
}

HolderPose applyGesture(HolderPose pose, QPointF delta, double deltaRotation, double deltaZoom)
{
    if (std::isfinite(delta.x())) pose.x += delta.x();
    if (std::isfinite(delta.y())) pose.y += delta.y();
    if (std::isfinite(deltaRotation)) pose.rotation += deltaRotation;
    // Zoom multiplies, so zero or a negative factor is ignored like a non-finite one. Scale 4
    // zoomed by 1.5 gives 6, which the clamp brings to 5.
    if (usable(deltaZoom)) pose.scale *= deltaZoom;
    pose.scale = clampScale(pose.scale);
    return pose;
}

HolderPose applyBoxButton(HolderPose pose, const QString& button)
{
    if (button == kBtPiu) pose.scale += kScaleStep;
    else if (button == kBtMeno) pose.scale -= kScaleStep;
    else if (button == kBtSx) pose.x -= kMoveStep;
    else if (button == kBtDx) pose.x += kMoveStep;
    else if (button == kBtUp) pose.y -= kMoveStep;
    else if (button == kBtDn) pose.y += kMoveStep;
    else if (button == kBtRotateLeft) pose.rotation -= kTurnStep;
    else if (button == kBtRotateRight) pose.rotation += kTurnStep;
    pose.scale = clampScale(pose.scale);
    return pose;
}

QString pressedBoxChild(const platform::DisplayObject* pressed, const platform::DisplayObject& box)
{
    // Climbs until the parent is the box. Starting from the box itself, from outside it or from
    // null, the walk runs out and the name is empty.
    for (const platform::DisplayObject* node = pressed; node; node = node->parent())
        if (node->parent() == &box) return node->name();
    return {};
}

OutlineFit outlineFit(QSizeF box)
{
    OutlineFit fit;
    if (!usable(box.width()) || !usable(box.height())) return fit;
    // The smaller ratio keeps the whole outline inside. A 400 x 300 box gives min(3.69, 2) = 2, so
    // the outline is 130 x 180 with offsets 135 and 60.
    fit.scale = std::min(kOutlineBoxShare * box.width() / kOutlineDesignWidth,
                         kOutlineBoxShare * box.height() / kOutlineDesignHeight);
    fit.dx = (box.width() - kOutlineDesignWidth * fit.scale) / 2;
    fit.dy = (box.height() - kOutlineDesignHeight * fit.scale) / 2;
    return fit;
}

}  // namespace Components::PhotoPlacement
