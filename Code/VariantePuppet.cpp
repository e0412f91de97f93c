/*
 * Switches the parts of a variant group to one frame and hands out pictures of its variants.
 * Previews are drawn on demand through creaMiniatura and kept in `miniature`, while drawPreview
 * passes its picture on without storing it. After Dispose both picture methods return null,
 * because the puppet and the stored previews are gone.
 */
#include "Code/VariantePuppet.h"

#include "QN/Util/QNLog.h"

#include <algorithm>

namespace Code {

namespace {
const QString kGroup = QStringLiteral("VariantePuppet");
}

// With three variants, 0 becomes 1 and 7 becomes 3. The upper bound is kept at 1 or more because
// std::clamp is undefined for reversed bounds.
void VariantePuppet::setVariante(int variante)
{
    // Scene files written by hand (or by a different body) may hold any
    // number; an out-of-range one would leave the button without a preview.
    const int inRange = std::clamp(variante, 1, std::max(1, NumeroVarianti));
    if (inRange != variante)
        QN::QNLog::Log(QStringLiteral("Variant %1 of group \"%2\" does not exist (1 to %3); showing %4")
                           .arg(variante)
                           .arg(nome)
                           .arg(NumeroVarianti)
                           .arg(inRange),
                       QN::QNLog::ALARM, kGroup);
    VarianteCorrente = inRange;
    for (const platform::ClipPtr& part : partiCoinvolte) part->gotoAndStop(VarianteCorrente);
}

platform::PixelBufferPtr VariantePuppet::miniatura(int variante)
{
    // Without a puppet nothing can be drawn, but a preview already stored is still returned.
    if (variante < 1 || variante > NumeroVarianti || !puppet) {
        return variante >= 1 && variante <= static_cast<int>(miniature.size()) ? miniature[variante - 1] : nullptr;
    }
    if (static_cast<int>(miniature.size()) < NumeroVarianti) miniature.resize(NumeroVarianti);
    platform::PixelBufferPtr& picture = miniature[variante - 1];
    // `picture` refers to the slot itself, so the new drawing is stored for the next call.
    if (!picture || picture->isDisposed()) picture = creaMiniatura(variante, MiniaturaSize, false);
    return picture;
}

platform::PixelBufferPtr VariantePuppet::drawPreview(int variante, int pixels)
{
    if (variante < 1 || variante > NumeroVarianti || !puppet || pixels < 1) return nullptr;
    return creaMiniatura(variante, pixels, true);
}

void VariantePuppet::Dispose()
{
    for (const platform::PixelBufferPtr& picture : miniature)
        if (picture) picture->dispose();
    miniature.clear();
    partiCoinvolte.clear();
    hiddenInPreviews.clear();
    puppet = nullptr;
}

void VariantePuppet::DisposeAll(std::vector<std::shared_ptr<VariantePuppet>>& groups)
{
    for (const auto& group : groups)
        if (group) group->Dispose();
    groups.clear();
}

}  // namespace Code
