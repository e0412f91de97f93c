/*
 * Chooses for each paint between the stored picture, a new composition and direct painting. The
 * caller builds a signature, asks decide(), paints, and then reports to painted(), which records
 * the history that the next decide() reads. decide() changes nothing itself, so a paint that is
 * not reported leaves no trace in later choices.
 */
#include "platform/display/Backdrop.h"

#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"
#include "platform/display/RenderContext.h"

namespace platform {

namespace {
// Bitmaps change their pixels without a change of their node.
void addBitmaps(const DisplayObject& node, std::vector<std::uintptr_t>& out)
{
    if (const auto* bitmap = dynamic_cast<const Bitmap*>(&node)) {
        const PixelBuffer* buffer = bitmap->buffer().get();
        out.push_back(reinterpret_cast<std::uintptr_t>(buffer));
        // A missing buffer still adds two entries, both zero.
        out.push_back(buffer ? static_cast<std::uintptr_t>(buffer->revision()) : 0);
    } else if (const auto* c = dynamic_cast<const DisplayContainer*>(&node)) {
        for (const auto& child : c->children()) addBitmaps(*child, out);
    }
}
}  // namespace

Backdrop::Signature Backdrop::signatureOf(const DisplayContainer& owner, const QTransform& world,
                                          const QRect& deviceRect, const ColorTransform& ct,
                                          const RenderContext& ctx) const
{
    Signature s;
    s.world = world;
    s.device = deviceRect.size();
    s.ct = ct;
    s.smoothing = ctx.smoothing;
    s.ownDrawing = owner.graphics().revision();
    const auto& children = owner.children();
    for (int i = 0; i < count_ && i < static_cast<int>(children.size()); ++i) {
        s.layers.push_back(reinterpret_cast<std::uintptr_t>(children[i].get()));
        s.layers.push_back(static_cast<std::uintptr_t>(children[i]->treeRevision()));
        addBitmaps(*children[i], s.layers);
    }
    return s;
}

Backdrop::Use Backdrop::decide(const Signature& s, std::uint64_t frame, bool inBands) const
{
    if (!picture_.isNull() && s == pictureSignature_) return Use::Picture;
    // Bands skip the history test below, so even content that changes on each frame is composed.
    if (inBands) return Use::Compose;
    // Compose when the content has come to rest, or on a change that does
    // not follow one of the frame before; paint directly while it goes on
    // changing from frame to frame.
    const bool resting = painted_ && s == lastSignature_;
    // After a change in frame 10, another in frame 11 is painted directly (11 <= 10 + 1). If frame
    // 12 brings the same signature as 11, the content is resting and is composed. A next change in
    // frame 20 is composed at once.
    const bool changingEveryFrame = lastChangeFrame_ && frame <= *lastChangeFrame_ + 1;
    return resting || !changingEveryFrame ? Use::Compose : Use::Direct;
}

void Backdrop::painted(Use use, Signature s, std::uint64_t frame, QImage composed)
{
    // Must run before lastSignature_ is overwritten below. The first paint has nothing to compare
    // with and does not count as a change.
    if (painted_ && !(s == lastSignature_)) lastChangeFrame_ = frame;
    painted_ = true;
    if (use == Use::Compose) {
        picture_ = std::move(composed);
        pictureSignature_ = s;
        ++compositions_;
    } else if (use == Use::Direct) {
        picture_ = QImage();
    }
    lastSignature_ = std::move(s);
}

}  // namespace platform
