#pragma once
// The background-position menu: open while the user frames the background.
// The panel `flEditBackgroundBox` holds the caption `titolo` (message 152),
// `btOk`, which closes the menu, and six hold-to-repeat buttons that act on
// every frame while held, from the first frame after the press:
//   btMoveLeft / btMoveRight   4 units left / right
//   btMoveUp / btMoveDown      4 units up / down
//   btZoomIn / btZoomOut       the scale times 1.01 / 0.99
// (the scene keeps a library picture covering the screen, at most at 3).
//
// While open the scene is in background edit mode, from PrepareData until
// the hide completes. The menu hears every stage press but never closes on
// one outside it: those reach the scene, which drags or pinches the
// background. A hold ends on release anywhere, when the pointer slides off
// the button, on a new press and when the hide completes.
#include "Components/HoldToRepeat.h"
#include "Components/MenuWindow.h"
#include "platform/Lifetime.h"

#include <QString>
#include <array>
#include <memory>

namespace Code {
class TastoManager;
}

namespace Components {

class MenuEditBackground : public MenuWindow {
public:
    static inline const QString PANEL = QStringLiteral("flEditBackgroundBox");
    static inline const QString BT_OK = QStringLiteral("btOk");
    static constexpr double kMoveStep = 4;       // units a frame
    static constexpr double kZoomInStep = 1.01;  // scale factor a frame
    static constexpr double kZoomOutStep = 0.99;

    // One hold button: its part and what each frame of the hold does.
    struct HoldButton {
        QString name;
        double dx, dy, zoom;
    };
    static const std::array<HoldButton, 6>& holdButtons();

    MenuEditBackground();
    ~MenuEditBackground() override;
    static std::shared_ptr<MenuWindow> create() { return std::make_shared<MenuEditBackground>(); }

    // The button being held, or null.
    const platform::DisplayObject* btAction() const { return hold_.heldControl(); }
    // The panel's button `name` (one of the six, or btOk); null when missing.
    std::shared_ptr<Code::TastoManager> button(const QString& name) const;

protected:
    void PrepareData(std::function<void()> done) override;
    void stageMouseDown(platform::PointerEvent& press) override;
    void hideMenuComplete() override;

private:
    const HoldButton* holdButtonAt(const platform::DisplayObject* node) const;

    std::array<std::shared_ptr<Code::TastoManager>, 6> holdFaces_;
    std::shared_ptr<Code::TastoManager> btOk_;
    HoldToRepeat hold_{HoldToRepeat::kEveryFrame};
    platform::Lifetime lifetime_;
};

}  // namespace Components
