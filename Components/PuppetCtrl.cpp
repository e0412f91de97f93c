// The puppet item: construction, loading (parts, rig, centring), the item
// interface answers and Dispose. The face is in PuppetFace.cpp, pose mode
// and the pose list in PuppetPose.cpp.
#include "Components/PuppetCtrl.h"
#include "Components/PuppetParts.h"

#include "Code/Core.h"
#include "Code/GestureManager.h"
#include "Code/InfoPuppet.h"
#include "Code/QNGestureEvent.h"
#include "Code/VLEvent.h"
#include "Code/VariantePuppet.h"
#include "QN/Util/QNLog.h"
#include "platform/Diagnostics.h"
#include "platform/Runtime.h"
#include "platform/input/Stage.h"
#include "rigs/PuppetClip.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("PuppetCtrl");
}

PuppetCtrl::PuppetCtrl(std::shared_ptr<Code::InfoPuppet> info)
    : infoPuppetRecord(std::move(info)), cont_(platform::DisplayContainer::create())
{
    cont_->setName(QStringLiteral("cont"));
    addChild(cont_);
    // The recogniser hears the whole stage; it needs one to listen on. An
    // item made off stage (tools, pictures) simply has no pose gestures.
    if (auto* stage = dynamic_cast<platform::Stage*>(Code::Core::stage())) {
        gestureManager_ = std::make_unique<Code::GestureManager>(*stage);
        const auto guard = lifetime_.weak();
        const auto listen = [&](const QString& type, void (PuppetCtrl::*handler)(Code::QNGestureEvent&)) {
            gestureListeners_.emplace_back(type, gestureManager_->addEventListener(
                                                     type,
                                                     [this, handler](platform::Event& e) {
                                                         if (auto* g = dynamic_cast<Code::QNGestureEvent*>(&e))
                                                             (this->*handler)(*g);
                                                     },
                                                     0, guard));
        };
        listen(Code::QNGestureEvent::TOUCH_DOWN, &PuppetCtrl::onTouchDown);
        listen(Code::QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE, &PuppetCtrl::onTouchMove);
        // "touchUP" has nothing to do: the next touch-down decides afresh.
    }
}

PuppetCtrl::~PuppetCtrl()
{
    // A variant button may still hold a group; it must not reach a gone item.
    for (const auto& group : varianti_) group->puppet = nullptr;
}

Code::Scena::PuppetFactory PuppetCtrl::factory()
{
    return [](const std::shared_ptr<Code::InfoPuppet>& info) -> std::shared_ptr<platform::DisplayObject> {
        return std::make_shared<PuppetCtrl>(info);
    };
}

void PuppetCtrl::loadPuppet()
{
    if (rigClip_) {
        QN::QNLog::Log(QStringLiteral("loadPuppet called twice: the puppet is already built"), QN::QNLog::ALARM,
                       kGroup);
        return;
    }
    if (!infoPuppetRecord || !infoPuppetRecord->className || infoPuppetRecord->className->isEmpty())
        throw platform::Error(QStringLiteral("A puppet record without a rig class"), kGroup);
    // Throws for a class that does not exist; nothing is kept then.
    rigClip_ = rigs::createPuppet(*infoPuppetRecord->className);
    cont_->addChild(rigClip_);
    findParts();
    findVariantGroups();
    applyPoseMode();
    centreRigClip();
    putFaceOnHead();
}

void PuppetCtrl::findParts()
{
    PuppetParts parts = findPuppetParts(*rigClip_);
    testa_ = std::move(parts.testa);
    busto_ = std::move(parts.busto);
    handles_ = std::move(parts.handles);
    for (const platform::DisplayObjectPtr& h : handles_) h->setVisible(false);
    // Handles above every body part, in their own order.
    for (const platform::DisplayObjectPtr& h : handles_) rigClip_->setChildIndex(h.get(), rigClip_->numChildren() - 1);

    arm_ = rigClip_->rig();
    if (!arm_) return;
    arm_->setTracking(false);
    if (!busto_) busto_ = rigClip_->getChildByName(arm_->root()->part());
    if (testa_) findHeadJoint();
}

// The neck point and the head's handle, from a pre-order walk of the joints.
void PuppetCtrl::findHeadJoint()
{
    const QString headName = testa_->name();
    int headIndex = -1;
    for (int i = 0; i < arm_->jointCount(); ++i) {
        const platform::ik::Joint* j = arm_->jointAt(i);
        if (headIndex < 0) {
            if (j->part() != headName) continue;
            headIndex = i;
            testaOrigPoint_ = rigClip_->mapTo(testa_.get(), j->position());
            continue;
        }
        // Pre-order: the head's subtree ends at the first joint not below it.
        const platform::ik::Joint* up = j->parent();
        while (up && up->index() != headIndex) up = up->parent();
        if (!up) return;
        for (const platform::DisplayObjectPtr& h : handles_) {
            if (h->name() == j->part()) {
                handleTesta_ = h;
                return;
            }
        }
    }
}

void PuppetCtrl::centreRigClip()
{
    rigClip_->setPosition(0, 0);
    const QRectF r = rigClip_->getBounds(cont_.get());  // hidden handles included
    if (r.isEmpty()) return;
    rigClip_->setPosition(-r.left() - r.width() / 2, -r.top() - r.height() / 2);
}

void PuppetCtrl::reportLoadComplete()
{
    if (loadReported_) return;
    loadReported_ = true;
    // Always on the next frame: an owner that listens right after loadPuppet hears it.
    platform::Runtime::instance().callLater(
        [this] {
            Code::VLEvent e(Code::VLEvent::LOAD_COMPLETE);
            dispatchEvent(e);
        },
        lifetime_.weak());
}

void PuppetCtrl::setRiflettiOrizzontale(bool value)
{
    riflettiOrizzontale_ = value;
    cont_->setScaleX(value ? -1 : 1);
}

bool PuppetCtrl::permettiTrascinamento(const QPointF&, bool sceneInEditMode)
{
    return !trasformazioneAttiva_ && !sceneInEditMode;
}

void PuppetCtrl::releaseParts()
{
    if (btTesta_ && btTesta_->buffer()) btTesta_->buffer()->dispose();
    testa_.reset();
    busto_.reset();
    handleTesta_.reset();
    handles_.clear();
    Code::VariantePuppet::DisposeAll(varianti_);
}

void PuppetCtrl::Dispose()
{
    setTrasformazioneAttiva(false);
    if (gestureManager_) {
        for (const auto& [type, id] : gestureListeners_) gestureManager_->removeEventListener(type, id);
        gestureListeners_.clear();
        gestureManager_->Dispose();
    }
    releaseParts();
}

}  // namespace Components
