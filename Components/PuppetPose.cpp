// The puppet item's pose mode and pose list. Limbs follow the finger through
// the rig clip's own tracker (rigs::PuppetClip); this file switches it, shows
// the handles and moves the whole puppet by its bust.
#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/QNGestureEvent.h"
#include "Components/PuppetCtrl.h"
#include "QN/Util/QNLog.h"
#include "platform/ik/PoseList.h"
#include "rigs/PuppetClip.h"

#include <algorithm>
#include <cmath>

namespace Components {

void PuppetCtrl::setTrasformazioneAttiva(bool value)
{
    if (value == trasformazioneAttiva_) return;
    trasformazioneAttiva_ = value;
    applyPoseMode();
}

// Applies the present pose mode in full (loading forces it on a new rig).
void PuppetCtrl::applyPoseMode()
{
    const bool on = trasformazioneAttiva_;
    if (gestureManager_) gestureManager_->Enabled = on;
    if (!on) permettiMovimento_ = false;
    if (!arm_) return;
    arm_->setTracking(on);
    const bool show = on && !MarionettaInTest;
    // The head's handle would only spin the face: it is never shown.
    for (const platform::DisplayObjectPtr& h : handles_) h->setVisible(show && h != handleTesta_);
}

void PuppetCtrl::onTouchDown(Code::QNGestureEvent& e)
{
    permettiMovimento_ = false;
    if (!trasformazioneAttiva_ || !busto_ || !rigClip_ || e.NumeroDita != 1 || !e.TouchPoint) return;
    const double f = Code::Core::curScaleFactor();
    const QPointF stagePoint = *e.TouchPoint / (f > 0 ? f : 1);
    // The topmost visible part under the finger decides: a limb, the head or
    // a handle lying over the bust take the touch for the rig instead.
    const auto& parts = rigClip_->children();
    for (auto it = parts.rbegin(); it != parts.rend(); ++it) {
        const platform::DisplayObject& part = **it;
        if (!part.visible() || !part.hitTestPoint(stagePoint, true)) continue;
        permettiMovimento_ = (&part == busto_.get());
        return;
    }
}

void PuppetCtrl::onTouchMove(Code::QNGestureEvent& e)
{
    if (!trasformazioneAttiva_ || !permettiMovimento_ || e.NumeroDita != 1 || !e.DeltaTouchPoint) return;
    const Code::Scena* scena = Code::Core::scenaCorrente();
    const double zoom = scena && scena->scaleX() > 0 ? scena->scaleX() : 1;
    setPosition(x() + e.DeltaTouchPoint->x() / zoom, y() + e.DeltaTouchPoint->y() / zoom);
}

std::vector<double> PuppetCtrl::GetPuppetPosition() const
{
    if (!arm_ || !arm_->root()) return {};
    return platform::ik::readPoseList(*arm_);
}

// The rig's restore walk: limits off joint by joint while the list lasts,
// every flag back once the last joint has moved; non-finite pairs are
// reported and leave their joint in place.
void PuppetCtrl::SetPuppetPosition(const std::vector<double>& pose)
{
    if (!arm_ || !arm_->root()) return;
    const std::size_t covered = std::min(pose.size() / 2, std::size_t(arm_->jointCount())) * 2;
    const auto bad =
        std::count_if(pose.begin(), pose.begin() + std::ptrdiff_t(covered), [](double v) { return !std::isfinite(v); });
    if (bad > 0)
        QN::QNLog::Log(
            QStringLiteral("Pose list with %1 entries that are not numbers: their joints keep their place").arg(bad),
            QN::QNLog::ALARM, QStringLiteral("PuppetCtrl"));
    platform::ik::restorePoseList(*arm_, pose);
}

}  // namespace Components
