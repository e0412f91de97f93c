#pragma once
// The item menu's variant button: the drawn face `flButtonVariante` (frame 1
// up, 2 pressed) with the preview of its group's next variant in the face's
// `icona`. A tap switches the group to that variant, cycling back to the
// first after the last, and shows the preview of the one after.
//
// The button only shows the group's previews; the group keeps and frees them.
// The menu makes one per group at each rebuild and disposes of it at each
// release; `menuSeams` plugs the class into the menu.
#include "platform/Lifetime.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/display/DisplayContainer.h"

#include <memory>
#include <utility>
#include <vector>

namespace Code {
class VariantePuppet;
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

    // Removes its listeners, forgets the group and lets go of the preview.
    void Dispose();

    // Fills the item menu's variant-button seam with this class.
    static void menuSeams(MenuOggettoSeams& seams);

private:
    void showNextPreview();
    void onTap();

    platform::ClipPtr face_;
    platform::DisplayContainerPtr icona_;
    std::shared_ptr<platform::Bitmap> preview_;
    std::vector<std::pair<QString, platform::ListenerId>> listeners_;
    platform::Lifetime lifetime_;
};

}  // namespace Components
