/*
 * Runs the share menu: it wires the panel's buttons, writes their captions and carries out the
 * chosen action. Saving works while the menu is open and goes through the save_ state, with
 * saveRequest_ tying the library's answer to the current opening. The other buttons store an
 * editor-screen action and hide the menu; hideMenuComplete() picks the action up, clears the state
 * of this opening and queues the action for later.
 */
#include "Components/MenuShareScena.h"

#include "Code/Core.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/EditorScreen.h"
#include "Components/MenuPanel.h"
#include "Components/MessageBox.h"
#include "Components/UnsupportedFunction.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/device/PhotoLibrary.h"
#include "platform/input/InputEvents.h"

namespace Components {

namespace {
const QString kGroup = QStringLiteral("MenuShareScena");

// Gives null when the display object is null or is not a clip.
platform::Clip* panelOf(const platform::DisplayObjectPtr& flash) { return dynamic_cast<platform::Clip*>(flash.get()); }
}  // namespace

MenuShareScena::MenuShareScena() : android_(Code::Core::IsAndroid())
{
    // The panel must be in flashControl before the listen() calls, since listen() looks its
    // buttons up there.
    const platform::ClipPtr panel = MenuPanel::make(android_ ? PANEL_ANDROID : PANEL, kGroup);
    flashControl = panel;
    addChild(panel);
    listen(QStringLiteral("btSalva"), [this] { salva(); });
    listen(QStringLiteral("btEmail"), [this] { closeThen(&EditorScreen::sendByEmail); });
    if (android_) {
        listen(QStringLiteral("btShare"), [this] { closeThen(&EditorScreen::shareAndroid); });
    } else {
        listen(QStringLiteral("btFacebook"), [this] { closeThen(&EditorScreen::shareToFacebook); });
        listen(QStringLiteral("btTwitter"), [this] { closeThen(&EditorScreen::shareToTwitter); });
    }
    listen(QStringLiteral("btClose"), [this] { closeThen(nullptr); });
}

MenuShareScena::~MenuShareScena() = default;

// Wraps the named part and ties its click to the action. A part missing from the panel is skipped,
// so an empty fallback panel leaves the menu without buttons but still able to open.
void MenuShareScena::listen(const QString& name, std::function<void()> action)
{
    const auto button = MenuPanel::wrapButton(*panelOf(flashControl), name);
    if (!button) return;
    button->addEventListener(
        platform::PointerEvent::CLICK,
        [this, action = std::move(action)](platform::Event&) {
            // HideMenu() clears this flag at once but the menu leaves the screen later, so a
            // second click in between must not start another action.
            if (Visibile()) action();
        },
        0, lifetime_.weak());
}

std::shared_ptr<Code::TastoManager> MenuShareScena::button(const QString& name) const
{
    const platform::Clip* panel = panelOf(flashControl);
    return panel ? std::dynamic_pointer_cast<Code::TastoManager>(panel->getChildByName(name)) : nullptr;
}

// Captions are written at each opening, so they follow the texts ML::Msg gives at that time. The
// base call comes last because it schedules `done`, which raises the menu.
void MenuShareScena::PrepareData(std::function<void()> done)
{
    const platform::Clip& panel = *panelOf(flashControl);
    const auto caption = [&panel](const char* field, int id, const QString& italian) {
        MenuPanel::setCaption(MenuPanel::field(panel, QString::fromLatin1(field)), QN::ML::Msg(id, italian));
    };
    caption("titolo", 59, QStringLiteral("CONDIVIDI L'IMMAGINE CREATA"));
    caption("lbSalvaFoto", 60, QStringLiteral("SALVA SULLA LIBRERIA DEL DISPOSITIVO"));
    caption("lbInviaEmail", 61, QStringLiteral("INVIA VIA E-MAIL"));
    if (android_) {
        caption("lbShare", 141, QStringLiteral("Condividi"));
    } else {
        caption("lbFacebook", 62, QStringLiteral("POSTA SU FACEBOOK"));
        caption("lbTwitter", 170, QStringLiteral("POSTA SU TWITTER"));
    }
    MenuWindow::PrepareData(std::move(done));
}

void MenuShareScena::salva()
{
    if (!platform::device::PhotoLibrary::current().acceptsAddedPictures()) {
        showUnsupportedFunction();
        return;
    }
    // One save per opening: quick second clicks, and clicks after a failure, do nothing.
    if (save_ != Save::None) return;
    Code::Scena* scena = Code::Core::scenaCorrente();
    const platform::PixelBufferPtr snapshot = scena ? scena->getSnapShot() : nullptr;
    // save_ is still None here, so a missing snapshot does not use up the opening and a later
    // click can try again.
    if (!snapshot) {
        QN::QNLog::Log(QStringLiteral("No picture of the scene to save"), QN::QNLog::ERRORE, kGroup);
        return;
    }
    // Set before the request goes out: if a handler ran inside addPicture(), setting it afterwards
    // would overwrite Spent with InProgress.
    save_ = Save::InProgress;
    // Ends any earlier request's token, so the handlers below are heard only for this request.
    saveRequest_.expire();
    platform::device::AddPictureHandlers handlers;
    handlers.added = [this](const QString&) { saved(); };
    handlers.failed = [this](const QString&) { save_ = Save::Spent; };  // the library has logged why
    platform::device::PhotoLibrary::current().addPicture(*snapshot, std::move(handlers), saveRequest_.weak());
    // The library keeps its own copy: the screen-sized snapshot goes at once.
    snapshot->dispose();
}

// The state goes None, InProgress, Spent over one successful save. Without an editor screen there
// is no confirmation, but the menu still closes.
void MenuShareScena::saved()
{
    save_ = Save::Spent;
    if (const auto screen = EditorScreen::instance()) {
        MessageBox::Show(
            screen->view(), QN::ML::Msg(58, QStringLiteral("Immagine salvata.")),
            [](int) {
                // Any answer, the back key too, leads to the review prompt.
                if (const auto now = EditorScreen::instance()) now->ProponiRecensione();
            },
            MessageBox::TIPO_VISTO, MessageBox::TIPO_BOTT_OK);
    }
    HideMenu();
}

void MenuShareScena::closeThen(void (EditorScreen::*action)())
{
    // Stored before hiding, because hideMenuComplete() reads it when the hide finishes. Null means
    // that the menu just closes.
    funzioneDaChiamare = action;
    HideMenu();
}

// Overrides the base step to reset the opening: the next one starts with save_ at None and may
// save again.
void MenuShareScena::hideMenuComplete()
{
    // A save still under way is dropped: its completion is no longer heard.
    saveRequest_.expire();
    save_ = Save::None;
    MenuWindow::hideMenuComplete();
    // Taken and cleared in one step, so a later close by a press outside does not repeat the
    // action.
    const auto action = std::exchange(funzioneDaChiamare, nullptr);
    if (!action) return;
    // The lambda holds only the member pointer, not this menu, and has no lifetime token, so it
    // runs even if the menu is gone by then. The screen is looked up again at that moment because
    // it may have gone as well.
    platform::Runtime::instance().callLater([action] {
        const auto screen = EditorScreen::instance();
        if (!screen) {
            QN::QNLog::Log(QStringLiteral("A share action without an editor screen"), QN::QNLog::ERRORE, kGroup);
            return;
        }
        try {
            (screen.get()->*action)();
        } catch (const std::exception& e) {
            QN::QNLog::traceException(e, kGroup);
        }
    });
}

}  // namespace Components
