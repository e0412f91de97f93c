/*
 * Builds the photo-source panel once, in the constructor, and turns its two choice buttons into
 * one call, `choose`, that differs only in the camera flag. `PrepareData` words the title from
 * `perBackground_`, and `choose` passes the same flag to the editor screen, so it has to be set
 * before the menu opens. A choice passes the visibility and device checks before the menu closes
 * and the request goes on.
 */
#include "Components/MenuNewPhoto.h"

#include "Code/Core.h"
#include "Code/TastoManager.h"
#include "Components/EditorScreen.h"
#include "Components/MenuPanel.h"
#include "Components/UnsupportedFunction.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/device/CameraCapture.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/input/InputEvents.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("MenuNewPhoto");

// A desktop run takes test pictures, whatever the device offers.
bool deviceServes(bool useCamera)
{
    if (Code::Core::RunOnComputer()) return true;
    return useCamera ? platform::device::CameraCapture::current().isAvailable()
                     : platform::device::PhotoLibrary::current().canBrowse();
}
}  // namespace

MenuNewPhoto::MenuNewPhoto()
{
    const platform::ClipPtr panel = MenuPanel::make(PANEL, kGroup);
    flashControl = panel;
    addChild(panel);
    titolo_ = MenuPanel::field(*panel, QStringLiteral("titolo"));
    MenuPanel::setCaption(MenuPanel::field(*panel, QStringLiteral("lbScattaFoto")),
                          QN::ML::Msg(143, QStringLiteral("Scatta una nuova foto")));
    MenuPanel::setCaption(MenuPanel::field(*panel, QStringLiteral("lbScegliFoto")),
                          QN::ML::Msg(144, QStringLiteral("Seleziona una foto dalla libreria")));

    btCamera_ = MenuPanel::wrapButton(*panel, QStringLiteral("btCamera"));
    btGalleria_ = MenuPanel::wrapButton(*panel, QStringLiteral("btGalleria"));
    btClose_ = MenuPanel::wrapButton(*panel, QStringLiteral("btClose"));
    const auto guard = lifetime_.weak();
    // A null button gets no listener and the rest still work. The actions capture `this`, so each
    // listener is tied to `guard` and ends with the menu's lifetime.
    const auto onClick = [guard](const std::shared_ptr<Code::TastoManager>& button, std::function<void()> action) {
        if (button)
            button->addEventListener(
                platform::PointerEvent::CLICK, [action = std::move(action)](platform::Event&) { action(); }, 0, guard);
    };
    onClick(btCamera_, [this] { choose(true); });
    onClick(btGalleria_, [this] { choose(false); });
    onClick(btClose_, [this] { HideMenu(); });
}

MenuNewPhoto::~MenuNewPhoto() = default;

void MenuNewPhoto::PrepareData(std::function<void()> done)
{
    // The title depends on the purpose, which can change between openings, so it is set here and
    // not in the constructor with the fixed captions.
    if (perBackground_)
        MenuPanel::setCaption(titolo_,
                              QN::ML::Msg(55, QStringLiteral("Per creare un nuovo sfondo è necessaria una foto.")));
    else
        MenuPanel::setCaption(titolo_, QN::ML::Msg(56, QStringLiteral("Per creare una nuova marionetta è necessaria la "
                                                                      "foto di un volto.")));
    MenuWindow::PrepareData(std::move(done));
}

void MenuNewPhoto::choose(bool useCamera)
{
    // A click that arrives while the menu is not visible is dropped, so it cannot start a request.
    if (!Visibile()) return;
    if (!deviceServes(useCamera)) {
        showUnsupportedFunction();  // the menu stays open for another choice
        return;
    }
    // The menu is closed before the screen is looked up, so without an editor screen the choice
    // ends with a closed menu and a log entry.
    HideMenu();
    const auto screen = EditorScreen::instance();
    if (!screen) {
        QN::QNLog::Log(QStringLiteral("A photo was asked for without an editor screen"), QN::QNLog::ERRORE, kGroup);
        return;
    }
    screen->acquireImage(useCamera, perBackground_);
}

}  // namespace Components
