#pragma once
// An editor screen for the tests of the menus: it fills the screen, holds a
// menu container and an item-menu layer, and writes down each operation the
// menus ask of it instead of pushing screens.
#include "Components/EditorScreen.h"

#include <QStringList>
#include <functional>

namespace harness {

class FakeEditorScreen : public Components::MessageBoxOwner, public Components::EditorScreen {
public:
    FakeEditorScreen()
        : menuOggetto_(platform::DisplayContainer::create()), menus_(platform::DisplayContainer::create())
    {
        addChild(menuOggetto_);
        addChild(menus_);
    }

    Components::MessageBoxOwner& view() override { return *this; }
    const platform::DisplayContainerPtr& menuOggettoContainer() override { return menuOggetto_; }
    const platform::DisplayContainerPtr& menuContainer() override { return menus_; }

    void SelectPuppet() override { note(QStringLiteral("SelectPuppet")); }
    void SelectBackground() override { note(QStringLiteral("SelectBackground")); }
    void SelectOggetto() override { note(QStringLiteral("SelectOggetto")); }
    void gotoToHelp() override { note(QStringLiteral("gotoToHelp")); }
    void SaveAndGoToGallery() override { note(QStringLiteral("SaveAndGoToGallery")); }
    void acquireImage(bool useCamera, bool perBackground) override
    {
        note(QStringLiteral("acquireImage %1 %2").arg(useCamera).arg(perBackground));
    }
    void sendByEmail() override { note(QStringLiteral("sendByEmail")); }
    void shareToFacebook() override { note(QStringLiteral("shareToFacebook")); }
    void shareToTwitter() override { note(QStringLiteral("shareToTwitter")); }
    void shareAndroid() override { note(QStringLiteral("shareAndroid")); }
    void ProponiRecensione() override { note(QStringLiteral("ProponiRecensione")); }
    void createNewBackground(platform::PixelBufferPtr, int w, int h, bool fromCamera) override
    {
        note(QStringLiteral("createNewBackground %1 %2 %3").arg(w).arg(h).arg(fromCamera));
    }

    QStringList calls;
    // Runs at each call, after it is written down.
    std::function<void()> onCall;

private:
    void note(const QString& call)
    {
        calls << call;
        if (onCall) onCall();
    }

    platform::DisplayContainerPtr menuOggetto_;
    platform::DisplayContainerPtr menus_;
};

}  // namespace harness
