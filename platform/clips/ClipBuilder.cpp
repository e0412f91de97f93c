/*
 * Builds live display nodes from a ClipTemplate tree. buildClipNode makes one node by kind, and
 * for a group calls fillClip, which calls back for each child, so the two recurse down the
 * template together. Symbols leave this recursion through ClipLibrary::create, which comes back
 * into fillClip one level deeper. A symbol that cannot be made is reported and left out.
 */
#include "platform/clips/ClipBuilder.h"

#include "platform/Diagnostics.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/clips/StaticShape.h"
#include "platform/display/Bitmap.h"
#include "platform/text/TextField.h"

#include <algorithm>

namespace platform {

namespace {
// Only symbols add to the depth, plain groups pass it on unchanged. A clip that contains itself
// builds at depths 0 to 15, and the symbol met at depth 16 is refused.
constexpr int kMaxSymbolDepth = 16;

void place(DisplayObject& node, const ClipTemplate& t)
{
    node.setName(t.name);
    if (!t.transform.isIdentity()) node.setMatrix(t.transform);
    if (t.alpha != 1) node.setAlpha(t.alpha);
}
}  // namespace

void fillClip(Clip& clip, const ClipTemplate& t, int depth)
{
    for (const auto& child : t.children)
        if (auto node = buildClipNode(*child, depth)) clip.addChild(node);
    // Children must be in place first, since the slot is limited by their real number. With
    // frameSlot 3 and one of three children not built, the frames go to index 2.
    if (!t.frames.empty())
        clip.setFrames(t.frames, t.frameSlot >= 0 ? std::min(t.frameSlot, clip.numChildren()) : clip.numChildren());
}

DisplayObjectPtr buildClipNode(const ClipTemplate& t, int depth)
{
    DisplayObjectPtr node;
    switch (t.kind) {
    case ClipTemplate::Kind::Group: {
        auto clip = std::make_shared<Clip>();
        fillClip(*clip, t, depth);
        node = clip;
        break;
    }
    case ClipTemplate::Kind::Drawing: node = std::make_shared<StaticShape>(t.paths); break;
    case ClipTemplate::Kind::Text: {
        auto field = std::make_shared<TextField>();
        field->setFormat(t.textFormat);
        field->setWidth(t.textWidth);
        field->setHeight(t.textHeight);
        field->setMultiline(t.multiline);
        field->setWordWrap(t.wordWrap);
        field->setText(t.text);
        node = field;
        break;
    }
    case ClipTemplate::Kind::Image: node = std::make_shared<Bitmap>(t.image, true); break;
    case ClipTemplate::Kind::Symbol:
        if (depth >= kMaxSymbolDepth) {
            reportError(
                QStringLiteral("Clip symbol '%1' nests too deeply (a clip that uses itself?)").arg(t.symbolClass));
            return nullptr;
        }
        try {
            node = ClipLibrary::instance().create(t.symbolClass, depth + 1);
        } catch (const Error& e) {
            reportError(QStringLiteral("Clip symbol '%1': %2").arg(t.name, e.message()));
            return nullptr;
        }
        break;
    }
    place(*node, t);
    return node;
}

}  // namespace platform
