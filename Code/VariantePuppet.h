#pragma once
// A variant group of a puppet: the parts of its rig clip whose first frame
// label is the same name, always showing the same frame. A variant is a frame
// number from 1. The group keeps one 80 x 80 preview per variant, drawn once
// while the puppet loads; the variant button shows them.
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
    // Entry i shows variant i + 1.
    std::vector<platform::PixelBufferPtr> miniature;

    // The variant after the current one, back to 1 after the last.
    int ProssimaVariante() const { return VarianteCorrente + 1 <= NumeroVarianti ? VarianteCorrente + 1 : 1; }
    // Every part goes to that frame and stays there. A number outside
    // 1..NumeroVarianti is brought into range, with a log entry.
    void setVariante(int variante);
    // The preview of a variant (from 1); null when there is none.
    platform::PixelBufferPtr miniatura(int variante) const;
    // Draws the previews, one per variant, in order; see VariantePuppetPreview.cpp.
    void CreaMiniature();
    // Frees the previews' pixels and forgets previews, parts and puppet.
    void Dispose();
    // Disposes every group of a list and empties it.
    static void DisposeAll(std::vector<std::shared_ptr<VariantePuppet>>& groups);
};

}  // namespace Code
