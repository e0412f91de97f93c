#pragma once
// The backdrop of a container (DisplayContainer::setBackdrop): its own
// drawing and its first children composed into one picture of the screen,
// so that a frame shows what lies still under live content with one copy
// instead of drawing each of those layers again (a scaled photo, a veil, a
// full-screen layer).
//
// The picture is valid for one signature: the container's device transform
// and colour, its own drawing's revision, and the tree revision of each
// backdrop child with the pixel revision of every bitmap in it. A frame
// whose signature matches shows the picture. A changed signature composes
// the picture again. Where it can be composed in parallel bands (bitmaps and
// empty containers: the scene's photo and layers) that is always cheaper than
// painting the layers directly; otherwise, while it changes from frame to
// frame (a zoom, a framing gesture), the layers are painted directly and the
// stale picture is dropped until the content comes to rest. A picture that
// covers the screen opaquely is kept opaque (copied without blending).
//
// Live screen only (RenderContext::snapCachedPictures): buffers, snapshots
// and thumbnails paint the layers themselves, exactly as before.
#include "platform/display/ColorTransform.h"

#include <QImage>
#include <QRect>
#include <QTransform>
#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

class DisplayContainer;
struct RenderContext;

class Backdrop {
public:
    explicit Backdrop(int count) : count_(count) {}
    int count() const { return count_; }

    enum class Use { Picture, Compose, Direct };
    struct Signature {
        QTransform world;
        QSize device;
        ColorTransform ct;
        bool smoothing = false;
        std::uint64_t ownDrawing = 0;
        std::vector<std::uintptr_t> layers;  // per child: identity, tree revision, bitmaps' buffers and revisions
        bool operator==(const Signature&) const = default;
    };

    Signature signatureOf(const DisplayContainer& owner, const QTransform& world, const QRect& deviceRect,
                          const ColorTransform& ct, const RenderContext& ctx) const;
    // What a paint with this signature does in runtime frame `frame`;
    // `inBands`: the composition can be painted in parallel bands.
    Use decide(const Signature& signature, std::uint64_t frame, bool inBands) const;
    // After the paint: what it did (and the picture it composed).
    void painted(Use use, Signature signature, std::uint64_t frame, QImage composed = {});

    const QImage& picture() const { return picture_; }
    // Hands the present picture over (to be composed into again, in place:
    // no second screen-sized picture while the new one is made).
    QImage takePicture() { return std::move(picture_); }
    // For tests and diagnostics.
    std::uint64_t compositions() const { return compositions_; }
    std::int64_t bytes() const { return picture_.sizeInBytes(); }

private:
    int count_;
    QImage picture_;
    Signature pictureSignature_;
    Signature lastSignature_;
    std::optional<std::uint64_t> lastChangeFrame_;  // the frame of the last paint that saw a change
    bool painted_ = false;
    std::uint64_t compositions_ = 0;
};

}  // namespace platform
