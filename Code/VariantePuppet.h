#pragma once
// A variant group of a puppet: the parts of its rig clip whose first frame
// label is the same name, always showing the same frame. A variant is a frame
// number from 1. The group keeps one 80 x 80 preview per variant, drawn when
// first asked for, so loading a puppet pays for none of them; a custom
// puppet's are drawn while it loads, before its face picture covers the drawn
// head. The variant button draws its own, at its size on the screen
// (`drawPreview`), since an 80-pixel picture blown up to a large button blurs.
//
// Made only by the puppet item (PuppetCtrl, while it loads); the parts belong
// to the rig clip, the previews to the group.
#include "platform/clips/Clip.h"
#include "platform/display/PixelBuffer.h"

#include <QString>
#include <memory>
#include <vector>

namespace Code {

class VariantePuppet {
public:
    // The side of every preview, in pixels.
    static constexpr int MiniaturaSize = 80;

    // The item whose drawing the previews show. Not owned: the group lives
    // inside its puppet and forgets it in Dispose.
    platform::DisplayObject* puppet = nullptr;
    QString nome;  // the parts' first frame label, lower case
    int NumeroVarianti = 1;
    int VarianteCorrente = 1;
    std::vector<platform::ClipPtr> partiCoinvolte;
    // Nodes of the puppet that no preview shows (the pose handles, visible
    // in edit mode, when the variant buttons ask for previews).
    std::vector<std::weak_ptr<platform::DisplayObject>> hiddenInPreviews;
    // Entry i shows variant i + 1; null until drawn.
    std::vector<platform::PixelBufferPtr> miniature;

    // The variant after the current one, back to 1 after the last.
    int ProssimaVariante() const { return VarianteCorrente + 1 <= NumeroVarianti ? VarianteCorrente + 1 : 1; }
    // Every part goes to that frame and stays there. A number outside
    // 1..NumeroVarianti is brought into range, with a log entry.
    void setVariante(int variante);
    // The preview of a variant (from 1), drawn now if it was not yet; null
    // for a variant that does not exist (or without a puppet to draw).
    platform::PixelBufferPtr miniatura(int variante);
    // Draws every preview again, one per variant, in order; see VariantePuppetPreview.cpp.
    void CreaMiniature();
    // A new picture of `pixels` x `pixels` framing a variant as the previews
    // do, drawn from the clip at that size (smoothed); the caller owns it.
    // Null for a variant that does not exist, without a puppet or a size.
    platform::PixelBufferPtr drawPreview(int variante, int pixels);
    // Frees the previews' pixels and forgets previews, parts and puppet.
    void Dispose();
    // Disposes every group of a list and empties it.
    static void DisposeAll(std::vector<std::shared_ptr<VariantePuppet>>& groups);

private:
    // Draws the preview of one variant (the parts back at the current one after).
    platform::PixelBufferPtr creaMiniatura(int variante, int pixels, bool smoothing);
};

}  // namespace Code
