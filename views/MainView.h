#pragma once
// The editor screen, the hub of the app: the first screen of the run, made
// anew each time a screen pushed from it returns. It shows the one scene,
// hosts the item menu, the bottom menus and the busy overlay, pushes every
// other screen and applies what each hands back.
//
// Files, one job each:
//   MainView.cpp           layout parts, the live instance, the seam's plumbing
//   MainViewSplash.cpp     the one-time splash (5000 ms or a tap, 1 s fade)
//   MainViewInit.cpp       Init (waits, attaches the singletons), the
//                          interface refresh, removal
//   MainViewReturned.cpp   the returned object: preview and early emptying,
//                          activation, the orientation step, the nine keys
//   MainViewActions.cpp    the push operations, the save before the gallery,
//                          the custom background
//   MainViewSharing.cpp    e-mail, social posting, the share sheet, the
//                          review prompt
#include "Code/CoreTransitions.h"
#include "Components/EditorScreen.h"
#include "platform/Lifetime.h"
#include "platform/TestAccess.h"
#include "views/navigation/Screen.h"

#include <QString>
#include <memory>
#include <optional>

namespace platform {
class Group;
class Label;
class Picture;
class Shape;
}  // namespace platform

namespace Components {
class workingCtrl;
}

namespace views {

class MainView : public Screen, public Components::EditorScreen {
public:
    static constexpr double kSplashMs = 5000;
    static constexpr double kSplashFadeSeconds = 1;
    static constexpr QRgb kVersionCard = 0xFFF8EA;  // the house cream
    // The splash picture, relative to the application directory.
    static inline const QString SPLASH_PICTURE = QStringLiteral("assets/splash.jpg");

    explicit MainView(ScreenData data = {});
    ~MainView() override;
    static std::shared_ptr<MainView> create() { return std::make_shared<MainView>(); }

    // The live editor screen (null while another screen is on top).
    static std::shared_ptr<MainView> instance();
    static void setInstance(const std::shared_ptr<MainView>& view);
    // Editor screens made in this run; the splash shows at the first only.
    static int Apparizioni();

    // Components::EditorScreen -------------------------------------------------
    Components::MessageBoxOwner& view() override { return *this; }
    const platform::DisplayContainerPtr& menuOggettoContainer() override { return menuOggettoContainer_; }
    const platform::DisplayContainerPtr& menuContainer() override;
    void SelectPuppet() override;
    void SelectBackground() override;
    void SelectOggetto() override;
    void gotoToHelp() override;
    void SaveAndGoToGallery() override;
    void acquireImage(bool useCamera, bool perBackground) override;
    void sendByEmail() override;
    void shareToFacebook() override;
    void shareToTwitter() override;
    void shareAndroid() override;
    void ProponiRecensione() override;
    void createNewBackground(platform::PixelBufferPtr bd, int w, int h, bool fromCamera) override;

    // Set-up: waits (frame by frame) for the catalogue and the scene, then
    // attaches the scene, the item menu and the main menu. Once.
    void Init();
    bool initComplete() const { return initComplete_; }
    // Opens the main menu: raised two frames later, its bar drawn at once.
    void MostraMainMenu();

    // Layout parts, by their names.
    const platform::DisplayContainerPtr& scenaCont() const { return scenaCont_; }
    const std::shared_ptr<platform::Picture>& previewScena() const { return previewScena_; }
    const std::shared_ptr<Components::workingCtrl>& working() const { return working_; }
    const std::shared_ptr<platform::Group>& grpSplash() const { return grpSplash_; }
    const std::shared_ptr<platform::Picture>& imgSplash() const { return imgSplash_; }
    const std::shared_ptr<platform::Label>& lbVersion() const { return lbVersion_; }
    const std::shared_ptr<platform::Shape>& versionCard() const { return versionCard_; }
    // The object handed back by the screen that has just closed, until applied.
    const std::optional<ScreenData>& returnedObject() const { return returnedObject_; }
    // The splash is on screen with its picture (for the start-up marker).
    bool splashShowing() const;

protected:
    void onAdded(const std::optional<ScreenData>& returned) override;
    void layoutScreen(const QSizeF& size) override;
    void onCreationComplete() override;
    void onActivate() override;
    void onRemoved() override;

private:
    template <typename>
    friend struct ::harness::Access;
    // A new run: no editor screen made yet (the next one shows the splash).
    static void resetRunState();

    void buildLayout();
    // Splash.
    void showSplash();
    void closeSplash();
    void splashFaded();
    // Init, refresh, removal.
    void attachScene();
    void attachItemMenu();
    void attachMainMenu();
    void refreshInterface();
    void detach();
    // The returned object.
    void activationStep();
    void SetScreenOrientationComplete();
    void applyReturnedObject(const ScreenData& returned);
    void loadSceneComplete();
    void openPhotoSourceMenu(bool perBackground);
    void openBackgroundPositionMenu();
    // Pushes a screen by name with the jump transition, or the one given.
    void pushScreen(const QString& name, ScreenData data = {}, std::optional<Code::ViewTransition> transition = {});
    void saveThenGoToGallery(int answer);
    void reviewAnswered(int answer);
    void notBuiltYet(const char* operation) const;

    platform::DisplayContainerPtr scenaCont_;
    platform::DisplayContainerPtr menuOggettoContainer_;
    platform::DisplayContainerPtr menuContainer_;
    std::shared_ptr<platform::Picture> previewScena_;
    std::shared_ptr<Components::workingCtrl> working_;
    std::shared_ptr<platform::Group> grpSplash_;
    std::shared_ptr<platform::Picture> imgSplash_;
    std::shared_ptr<platform::Label> lbVersion_;
    std::shared_ptr<platform::Shape> versionCard_;  // under lbVersion: it reads on any part of the picture

    std::optional<ScreenData> returnedObject_;
    bool initComplete_ = false;
    platform::Lifetime splashTimer_;  // expired when the timer is stopped
    platform::Lifetime waiting_;      // Init's and activation's per-frame waits
    platform::Lifetime coreListening_;
    platform::Lifetime lifetime_;
};

}  // namespace views
