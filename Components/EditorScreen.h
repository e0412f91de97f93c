#pragma once
// The editor screen as the engine sees it. The screen itself lives with the
// other screens, above the engine; the items, the item menu, the balloon text
// window and the bottom menus reach it only through this class: the live
// screen (null while another screen is on top), the owner of their message
// boxes, the parent they place themselves in, the space they convert touch
// points with, and the operations the bottom menus call. The screen fills
// the stage; its own coordinates are application units from the top-left
// corner.
//
// An interface: the screen is a navigator screen too, and `view()` is the
// one display node and message-box owner that both roles share.
#include "Components/MessageBoxOwner.h"
#include "platform/display/PixelBuffer.h"

#include <memory>

namespace Components {

class EditorScreen {
public:
    virtual ~EditorScreen();

    // The live editor screen: set when its set-up has attached the scene,
    // null again once it is removed.
    static std::shared_ptr<EditorScreen> instance();
    static void setInstance(const std::shared_ptr<EditorScreen>& screen);

    // The screen as a display node: the parent, the space and the
    // message-box owner the engine uses.
    virtual MessageBoxOwner& view() = 0;

    // The layer of the item menu: a plain child above the scene at the
    // screen's origin and scale 1, so the menu's coordinates are the
    // screen's application units.
    virtual const platform::DisplayContainerPtr& menuOggettoContainer() = 0;
    // Where the main menu is put when it is first made; the screen's set-up
    // then takes it onto the screen itself.
    virtual const platform::DisplayContainerPtr& menuContainer() = 0;

    // What the bottom menus ask of the screen --------------------------------
    // The pickers, the help pages and the gallery (after saving the scene).
    virtual void SelectPuppet() = 0;
    virtual void SelectBackground() = 0;
    virtual void SelectOggetto() = 0;
    virtual void gotoToHelp() = 0;
    virtual void SaveAndGoToGallery() = 0;
    // The photo source screen: a new photo or one from the library, for a
    // new background or a puppet's face.
    virtual void acquireImage(bool useCamera, bool perBackground) = 0;
    // Sharing the scene's picture, and the review prompt after a picture
    // was saved to the photo library.
    virtual void sendByEmail() = 0;
    virtual void shareToFacebook() = 0;
    virtual void shareToTwitter() = 0;
    virtual void shareAndroid() = 0;
    virtual void ProponiRecensione() = 0;
    // A custom background from a photo (its pixels, size in pixels, and
    // whether the camera took it).
    virtual void createNewBackground(platform::PixelBufferPtr bd, int w, int h, bool fromCamera) = 0;
};

}  // namespace Components
