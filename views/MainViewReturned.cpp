// What a screen hands back when it returns to the editor screen: read when
// the screen is added (the thumbnail of a scene being opened, the scene
// emptied early), acted on once the screen is active and initialised, after
// the orientation the object names has been restored. One key acts, the
// first present in this order: infoPuppet, infoBackground, infoOggetto,
// createNewPuppet, createNewBackground, createNewBackgroundFromImage,
// infoScena, newScene; without any, or without an object, the main menu opens.
#include "Code/Core.h"
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/InfoPuppet.h"
#include "Code/InfoScena.h"
#include "Code/Scena.h"
#include "Components/IMenuNewPhoto.h"
#include "Components/MenuMain.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/widgets/Picture.h"
#include "views/MainView.h"

namespace views {

namespace {
const QString kGroup = QStringLiteral("MainView");

void closeMainMenu()
{
    if (Components::MenuMain* menu = Components::MenuWindow::menuMain()) menu->HideMenu();
}
}  // namespace

void MainView::onAdded(const std::optional<ScreenData>& returned)
{
    returnedObject_ = returned;
    if (!returned) return;
    if (auto preview = returned->object<platform::PixelBuffer>(QStringLiteral("scenaIconPreview"))) {
        previewScena_->setBitmapData(std::move(preview));
        previewScena_->setVisible(true);
    }
    // Opening a saved scene or a new one: the scene goes empty at once, so the
    // old one never shows on the new screen.
    if (returned->object<Code::InfoScena>(QStringLiteral("infoScena")) || returned->flag(QStringLiteral("newScene")))
        if (Code::Scena* scena = Code::Core::scenaCorrente()) scena->NewScena();
}

void MainView::onActivate() { activationStep(); }

void MainView::activationStep()
{
    // Whether the screen became active before or after Init ended, the
    // returned object is applied only after it.
    if (!initComplete_) {
        platform::Runtime::instance().callLater([this] { activationStep(); }, waiting_.weak());
        return;
    }
    if (!returnedObject_) {
        MostraMainMenu();
        return;
    }
    const bool wanted = returnedObject_->has(QStringLiteral("screenHoriz"))
                            ? returnedObject_->flag(QStringLiteral("screenHoriz"))
                            : Code::Core::IsScreenHorizzontal();
    if (Components::MenuMain* menu = Components::MenuWindow::menuMain()) menu->setVisible(false);
    std::weak_ptr<platform::DisplayObject> self = weak_from_this();
    Code::Core::SetScreenOrientation(wanted, [self](const QVariantList&) {
        if (auto screen = std::static_pointer_cast<MainView>(self.lock())) screen->SetScreenOrientationComplete();
    });
}

void MainView::SetScreenOrientationComplete()
{
    if (Components::MenuMain* menu = Components::MenuWindow::menuMain()) menu->ResetMenuPosition();
    if (!returnedObject_) return;
    const ScreenData returned = std::move(*returnedObject_);
    returnedObject_.reset();
    try {
        applyReturnedObject(returned);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
}

void MainView::applyReturnedObject(const ScreenData& r)
{
    Code::Scena* scena = Code::Core::scenaCorrente();
    if (!scena) return;
    if (auto puppet = r.object<Code::InfoPuppet>(QStringLiteral("infoPuppet"))) {
        scena->AddPuppet(puppet);
        closeMainMenu();
    } else if (auto background = r.object<Code::InfoBackground>(QStringLiteral("infoBackground"))) {
        scena->SetBackground(background);
        closeMainMenu();
        if (!background->file.isEmpty() && background->PermettiRiposizionamento()) openBackgroundPositionMenu();
    } else if (auto object = r.object<Code::InfoOggetto>(QStringLiteral("infoOggetto"))) {
        scena->AddObject(object);
        closeMainMenu();
    } else if (r.flag(QStringLiteral("createNewPuppet"))) {
        openPhotoSourceMenu(false);
    } else if (r.flag(QStringLiteral("createNewBackground"))) {
        openPhotoSourceMenu(true);
    } else if (r.flag(QStringLiteral("createNewBackgroundFromImage"))) {
        createNewBackground(r.object<platform::PixelBuffer>(QStringLiteral("bd")),
                            static_cast<int>(r.number(QStringLiteral("w"))),
                            static_cast<int>(r.number(QStringLiteral("h"))), r.flag(QStringLiteral("fromCamera")));
    } else if (auto saved = r.object<Code::InfoScena>(QStringLiteral("infoScena"))) {
        std::weak_ptr<platform::DisplayObject> self = weak_from_this();
        scena->LoadFromFile(saved->guid, [self] {
            if (auto screen = std::static_pointer_cast<MainView>(self.lock())) screen->loadSceneComplete();
        });
        closeMainMenu();
    } else if (r.flag(QStringLiteral("newScene"))) {
        // Emptied when the screen was added, at the old size; now the white
        // background is drawn again at the size in force.
        scena->NewScena();
        MostraMainMenu();
    } else {
        MostraMainMenu();
    }
}

void MainView::loadSceneComplete()
{
    previewScena_->setVisible(false);
    // The preview is this screen's to free once the scene shows.
    previewScena_->freeBitmap();
}

void MainView::MostraMainMenu()
{
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    if (!menu) return;
    menu->Show();
    menu->setVisible(true);
}

void MainView::openPhotoSourceMenu(bool perBackground)
{
    Components::MenuWindow* menu = Components::MenuWindow::menuNewPhoto();
    if (!menu) {
        notBuiltYet("the photo-source menu");
        return;
    }
    if (auto* photo = dynamic_cast<Components::IMenuNewPhoto*>(menu)) photo->setPerBackground(perBackground);
    menu->Show();
}

void MainView::openBackgroundPositionMenu()
{
    if (Components::MenuWindow* menu = Components::MenuWindow::menuEditBackground()) menu->Show();
    else notBuiltYet("the background-position menu");
}

}  // namespace views
