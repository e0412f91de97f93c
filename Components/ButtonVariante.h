#pragma once
// The item menu's variant button: the drawn face `flButtonVariante` (frame 1
// up, 2 pressed) with the preview of its group's next variant in the face's
// `icona`. A tap switches the group to that variant, cycling back to the
// first after the last, and shows the preview of the one after.
//
// The preview is drawn from the puppet's clip at the pixel size the tile has
// on the screen, inside the tile's outline (rounded corners cut off), so it
// is sharp and never spills past the frame. It is drawn again when the
// button comes onto a stage, after each tap and after each release on the
// stage (a pose may have moved what it shows); the button owns and frees it.
// After a tap the pose handles lying over the switched parts step aside
// (fully transparent, still there to grab) until the next press anywhere, so
// the change shows in the scene rather than under a handle.
// The menu makes one per group at each rebuild and disposes of it at each
// release; `menuSeams` plugs the class into the menu.
#include "platform/Lifetime.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

#include <QRectF>
#include <memory>
#include <utility>
#include <vector>

namespace Code {
class VariantePuppet;
}
namespace platform {
class Stage;
}

namespace Components {

struct MenuOggettoSeams;

class ButtonVariante : public platform::DisplayContainer {
public:
    static inline const QString CLASS_NAME = QStringLiteral("flButtonVariante");
    static constexpr int kFrameUp = 1;
    static constexpr int kFramePressed = 2;

    // Throws platform::Error when the face cannot be made.
    explicit ButtonVariante(std::shared_ptr<Code::VariantePuppet> group);
    static std::shared_ptr<ButtonVariante> create(std::shared_ptr<Code::VariantePuppet> group)
    {
        return std::make_shared<ButtonVariante>(std::move(group));
    }

    // The group it switches; null once disposed.
    std::shared_ptr<Code::VariantePuppet> variante;

    const platform::ClipPtr& face() const { return face_; }
    // The preview bitmap inside `icona` (null once disposed).
    const std::shared_ptr<platform::Bitmap>& preview() const { return preview_; }
    // Where the preview lies on the face, in face units: the tile's inside.
    static QRectF previewArea();
    // The picture a button of `pixels` preview pixels shows for a variant of
    // a group: drawn anew, the corners outside the tile's inside cleared.
    static platform::PixelBufferPtr drawPreview(Code::VariantePuppet& group, int variante, int pixels);
    // The side in pixels the preview takes now (the face's scale on its root).
    int previewPixels() const;

    // Removes its listeners, forgets the group and lets go of the preview.
    void Dispose();

    // Fills the item menu's variant-button seam with this class.
    static void menuSeams(MenuOggettoSeams& seams);

private:
    void showNextPreview();
    void onTap();
    void freePicture();
    void uncoverSwitchedParts();
    void restoreHandles();

    platform::ClipPtr face_;
    platform::DisplayContainerPtr icona_;
    std::shared_ptr<platform::Bitmap> preview_;
    platform::PixelBufferPtr picture_;                                  // what preview_ shows, owned
    const platform::Stage* listenedStage_ = nullptr;                    // compared, never used
    std::vector<std::weak_ptr<platform::DisplayObject>> steppedAside_;  // handles made transparent
    std::vector<std::pair<QString, platform::ListenerId>> listeners_;
    platform::Lifetime lifetime_;
};

}  // namespace Components
