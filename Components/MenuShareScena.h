#pragma once
// The share menu: save the scene's picture to the device's photo library,
// e-mail it, post it to a social network or hand it to the share sheet. Its
// panel is chosen once, when the menu is made: `flMenuShareScena_android`
// (save, e-mail, share) on Android, `flMenuShareScena` (save, e-mail,
// Facebook, Twitter) everywhere else; `btClose` closes either.
//
// - Save (`btSalva`): a library that takes no pictures says message 54.
//   Otherwise one save per opening: the snapshot goes to the library (which
//   keeps its own copy, so the snapshot is freed at once); on completion
//   "Immagine salvata." (58) over the editor screen, whose answer leads to
//   the review prompt, and the menu closes. A failed save says nothing and
//   the button does nothing more until the menu opens again.
// - E-mail, Facebook, Twitter, share: the menu closes and the editor
//   screen's action runs on the frame after the hide completed, so the menu
//   is gone before the mail composer or the link opens.
// - When the hide completes for any reason, a save under way is dropped: no
//   confirmation and no review prompt follow.
#include "Components/MenuWindow.h"
#include "platform/Lifetime.h"

#include <QString>
#include <functional>
#include <memory>

namespace Code {
class TastoManager;
}

namespace Components {

class EditorScreen;

class MenuShareScena : public MenuWindow {
public:
    static inline const QString PANEL = QStringLiteral("flMenuShareScena");
    static inline const QString PANEL_ANDROID = QStringLiteral("flMenuShareScena_android");

    MenuShareScena();
    ~MenuShareScena() override;
    static std::shared_ptr<MenuWindow> create() { return std::make_shared<MenuShareScena>(); }

    bool androidPanel() const { return android_; }
    // The panel's button `name`, or null.
    std::shared_ptr<Code::TastoManager> button(const QString& name) const;
    // A save of this opening is under way / has been made or has failed.
    bool saveInProgress() const { return save_ == Save::InProgress; }
    bool saveSpent() const { return save_ == Save::Spent; }

    // What the buttons do.
    void salva();
    void closeThen(void (EditorScreen::*action)());

protected:
    void PrepareData(std::function<void()> done) override;
    void hideMenuComplete() override;

private:
    enum class Save { None, InProgress, Spent };
    void saved();
    void listen(const QString& name, std::function<void()> action);

    bool android_;
    Save save_ = Save::None;
    void (EditorScreen::*funzioneDaChiamare)() = nullptr;
    platform::Lifetime saveRequest_;  // the photo-library request of this opening
    platform::Lifetime lifetime_;
};

}  // namespace Components
