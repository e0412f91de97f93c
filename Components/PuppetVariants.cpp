// The puppet item's variant groups: found among the rig clip's parts while
// the puppet loads, looked up by name, and saved and restored through the
// scene file by name and current variant.
#include "Code/InfoPuppet.h"
#include "Code/VariantePuppet.h"
#include "Components/PuppetCtrl.h"
#include "rigs/PuppetClip.h"

#include <algorithm>

namespace Components {

namespace {

// A variant part: a drawn clip with several frames, at least one labelled.
platform::ClipPtr asVariantPart(const platform::DisplayObjectPtr& child)
{
    auto clip = std::dynamic_pointer_cast<platform::Clip>(child);
    if (!clip || clip->totalFrames() < 2 || clip->labels().isEmpty()) return nullptr;
    return clip;
}

}  // namespace

std::shared_ptr<Code::VariantePuppet> PuppetCtrl::GetVarianteByName(const QString& name, bool create)
{
    const QString nome = name.toLower();
    for (const auto& group : varianti_)
        if (group->nome == nome) return group;
    if (!create) return nullptr;
    auto group = std::make_shared<Code::VariantePuppet>();
    group->nome = nome;
    group->puppet = this;
    varianti_.push_back(group);
    return group;
}

// Runs right after the parts and the rig are found, so the handles are
// already hidden and the drawn head is still in place for the previews a
// custom puppet draws here.
void PuppetCtrl::findVariantGroups()
{
    for (const platform::DisplayObjectPtr& child : rigClip_->children()) {
        const platform::ClipPtr part = asVariantPart(child);
        if (!part) continue;
        part->gotoAndStop(part->currentFrame());
        const auto group = GetVarianteByName(part->labels().front(), true);
        group->NumeroVarianti = part->totalFrames();
        group->partiCoinvolte.push_back(part);
        if (group->hiddenInPreviews.empty()) group->hiddenInPreviews.assign(handles_.begin(), handles_.end());
        group->VarianteCorrente = part->currentFrame();
    }

    // A custom puppet's face picture replaces the drawn head, so a group that
    // switches the head would switch something nobody sees.
    const bool custom = infoPuppetRecord && infoPuppetRecord->custom();
    for (auto it = varianti_.end(); it != varianti_.begin();) {
        --it;
        const auto& parts = (*it)->partiCoinvolte;
        const bool holdsHead = testa_ && std::any_of(parts.begin(), parts.end(), [this](const platform::ClipPtr& p) {
                                   return p.get() == testa_.get();
                               });
        if (custom && holdsHead) {
            (*it)->Dispose();
            it = varianti_.erase(it);
            continue;
        }
        // The face picture will cover the drawn head: a custom puppet's
        // previews are drawn now, with the drawn body. Others wait until a
        // variant button asks.
        if (custom) (*it)->CreaMiniature();
    }
}

std::vector<Code::IPuppetState::VarianteCorrente> PuppetCtrl::variantiCorrenti() const
{
    std::vector<VarianteCorrente> out;
    out.reserve(varianti_.size());
    for (const auto& group : varianti_) out.push_back({group->nome, group->VarianteCorrente});
    return out;
}

bool PuppetCtrl::setVarianteByName(const QString& name, int cur)
{
    const auto group = GetVarianteByName(name);
    if (!group) return false;
    group->setVariante(cur);
    return true;
}

}  // namespace Components
