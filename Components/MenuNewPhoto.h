#pragma once
// The photo-source menu: a new photo from the camera or one from the photo
// library, for a new background or for a new puppet's face. The panel
// `flMenuNewPhoto` holds the purpose `titolo` (message 55 for a background,
// 56 for a face, set at each opening), the two choices `btCamera` and
// `btGalleria` with their captions `lbScattaFoto` (143) and `lbScegliFoto`
// (144), and `btClose`.
//
// A choice the device cannot serve (no camera, a library that cannot be
// browsed) says message 54 in a box over the editor screen and leaves the
// menu open; a desktop run always can (it uses test pictures). Otherwise the
// menu closes and the editor screen opens the photo source screen at once.
#include "Components/IMenuNewPhoto.h"
#include "Components/MenuWindow.h"
#include "platform/Lifetime.h"

#include <memory>

namespace Code {
class TastoManager;
}
namespace platform {
class TextField;
}

namespace Components {

class MenuNewPhoto : public MenuWindow, public IMenuNewPhoto {
public:
    static inline const QString PANEL = QStringLiteral("flMenuNewPhoto");

    MenuNewPhoto();
    ~MenuNewPhoto() override;
    static std::shared_ptr<MenuWindow> create() { return std::make_shared<MenuNewPhoto>(); }

    void setPerBackground(bool forBackground) override { perBackground_ = forBackground; }
    bool perBackground() const override { return perBackground_; }

    const std::shared_ptr<Code::TastoManager>& btCamera() const { return btCamera_; }
    const std::shared_ptr<Code::TastoManager>& btGalleria() const { return btGalleria_; }
    const std::shared_ptr<Code::TastoManager>& btClose() const { return btClose_; }
    platform::TextField* titolo() const { return titolo_; }

    // What the buttons do.
    void choose(bool useCamera);

protected:
    void PrepareData(std::function<void()> done) override;

private:
    bool perBackground_ = false;
    std::shared_ptr<Code::TastoManager> btCamera_, btGalleria_, btClose_;
    platform::TextField* titolo_ = nullptr;
    platform::Lifetime lifetime_;
};

}  // namespace Components
