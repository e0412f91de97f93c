/*
 * Runs the main bottom menu: seven named items on a library panel, plus an info line. The
 * constructor builds the panel, looks its parts up by name, and sets captions and click listeners.
 * Before each opening, PrepareData matches the share and save items to the current scene. A click
 * on an item hides the menu and passes the request to the scene, the share menu or the editor
 * screen. Parts are looked up whenever needed and may be missing, so their users check for null.
 */
#include "Components/MenuMain.h"

#include "Code/Core.h"
#include "Code/Scena.h"
#include "Components/EditorScreen.h"
#include "QN/Util/MultiLang/ML.h"
#include "QN/Util/QNLog.h"
#include "platform/Runtime.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/input/InputEvents.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"

#include <QDateTime>

namespace Components {

namespace {
const QString kGroup = QStringLiteral("MenuMain");
// The maker's notice and the product's address on the info line.
const QString kMaker = QStringLiteral("Vorlani");
const QString kWebAddress = QStringLiteral("www.vorlani.com");

void captionText(platform::TextField* field, const QString& text)
{
    if (field) field->setText(platform::toUpperText(text));
}
}  // namespace

// The constructor and buildPanel loop over this list for click listeners and caption fitting. A
// new name here also needs a setCaption call in the constructor and a branch in itemClicked.
const std::array<QString, 7>& MenuMain::itemNames()
{
    static const std::array<QString, 7> names = {BT_ADD_OBJECT, BT_ADD_PUPPET, BT_ADD_TEXT, BT_CHANGE_BACKGROUND,
                                                 BT_INFO,       BT_SAVE,       BT_SHARE};
    return names;
}

QString MenuMain::infoLine(std::optional<int> year)
{
    const QString notice =
        year ? QStringLiteral("\u00A9 %1 %2").arg(*year).arg(kMaker) : QStringLiteral("\u00A9 %1").arg(kMaker);
    // The three texts go in through one arg call, so a percent sign in the version text is not
    // taken for a place marker.
    return platform::toUpperText(
        QStringLiteral("%1 - %2 - %3").arg(Code::Core::getAppVersionDesc(), notice, kWebAddress));
}

MenuMain::MenuMain() : MenuWindow(true)
{
    buildPanel();
    setCaption(BT_ADD_OBJECT, 135, QStringLiteral("Aggiungi oggetto"));
    setCaption(BT_ADD_PUPPET, 136, QStringLiteral("Aggiungi marionetta"));
    setCaption(BT_ADD_TEXT, 137, QStringLiteral("Aggiungi fumetto"));
    setCaption(BT_CHANGE_BACKGROUND, 138, QStringLiteral("Cambia sfondo"));
    setCaption(BT_INFO, 104, QStringLiteral("Come si usa"));
    setCaption(BT_SAVE, 140, QStringLiteral("Galleria"));
    setCaption(BT_SHARE, 141, QStringLiteral("Condividi"));

    if (platform::TextField* line = info())
        line->setText(
            infoLine(QDateTime::fromMSecsSinceEpoch(platform::Runtime::instance().wallClockMs()).date().year()));

    // The listeners capture a bare this, and the weak token stops them from being called once the
    // menu is gone.
    const auto guard = lifetime_.weak();
    for (const QString& name : itemNames())
        if (const auto part = item(name))
            part->addEventListener(
                platform::PointerEvent::CLICK, [this, name](platform::Event&) { itemClicked(name); }, 0, guard);
    // The parked tab: opens the menu while no bottom menu is open. Item
    // clicks reach it too, after the item closed the menu: the count has not
    // dropped yet, so it does nothing then.
    addEventListener(
        platform::PointerEvent::CLICK,
        [this](platform::Event&) {
            if (MenuWindow::menuVisibili() == 0) Show();
        },
        0, guard);
}

MenuMain::~MenuMain() = default;

void MenuMain::buildPanel()
{
    platform::ClipPtr panel;
    // A panel that fails to load does not stop the menu from being made. The exception is logged
    // and an empty clip takes the panel's place; item lookups then find nothing, and the loops
    // over the names skip every entry.
    try {
        panel = platform::ClipLibrary::instance().create(PANEL);
    } catch (const std::exception& e) {
        QN::QNLog::traceException(e, kGroup);
    }
    if (!panel) panel = platform::Clip::create();  // a menu without face still counts and closes
    flashControl = panel;
    addChild(panel);
    for (const QString& name : itemNames())
        if (platform::TextField* field = caption(name)) {
            // The text gives up the pointer so that a press on a caption goes to the item and not
            // to its label.
            field->setMouseEnabled(false);
            field->setFit(platform::captionFit(field->format()));
        }
    if (platform::TextField* line = info()) {
        line->setMouseEnabled(false);
        line->setFit(platform::captionFit(line->format()));
    }
}

platform::DisplayContainerPtr MenuMain::item(const QString& name) const
{
    const auto* panel = dynamic_cast<const platform::Clip*>(flashControl.get());
    return panel ? std::dynamic_pointer_cast<platform::DisplayContainer>(panel->findDescendant(name)) : nullptr;
}

// Null when the item is missing or is not a Clip, which is a narrower demand than item() itself
// makes.
platform::DisplayObjectPtr MenuMain::button(const QString& itemName) const
{
    const auto part = std::dynamic_pointer_cast<platform::Clip>(item(itemName));
    return part ? part->findDescendant(QStringLiteral("bottone")) : nullptr;
}

// The plain pointer is kept valid by the panel's tree, not by the caller, so use it at once and do
// not store it.
platform::TextField* MenuMain::caption(const QString& itemName) const
{
    const auto part = std::dynamic_pointer_cast<platform::Clip>(item(itemName));
    return part ? dynamic_cast<platform::TextField*>(part->findDescendant(QStringLiteral("titolo")).get()) : nullptr;
}

platform::TextField* MenuMain::info() const
{
    const auto* panel = dynamic_cast<const platform::Clip*>(flashControl.get());
    return panel ? dynamic_cast<platform::TextField*>(panel->findDescendant(QStringLiteral("info")).get()) : nullptr;
}

void MenuMain::setCaption(const QString& itemName, int id, const QString& italian)
{
    captionText(caption(itemName), QN::ML::Msg(id, italian));
}

void MenuMain::ResetMenuPosition()
{
    // The size has to be set first, as the centring reads MenuSize. A menu 600 wide on a screen of
    // 1000 gets x = 200. The y position puts its origin on the screen's bottom edge.
    SetSize();
    setX((Code::Core::ScreenWidth() - MenuSize.width()) / 2);
    setY(Code::Core::ScreenHeight());
    setVisible(true);
}

void MenuMain::SetSize() { fitTo(kDesignWidth, kDesignHeight); }

void MenuMain::PrepareData(std::function<void()> done)
{
    const Code::Scena* scena = Code::Core::scenaCorrente();
    // Having no scene counts as having an empty one: sharing is off and the save item keeps its
    // gallery caption. The saving caption needs a scene that is both modified and not empty.
    const bool empty = !scena || scena->IsEmpty();
    setShareEnabled(!empty);
    const bool saveCaption = scena && scena->Modificato && !empty;
    // The flag remembers which of the two captions is showing, so the text is set only when the
    // choice changes.
    if (saveCaption != oldScenaModificata) {
        oldScenaModificata = saveCaption;
        if (saveCaption) setCaption(BT_SAVE, 165, QStringLiteral("Salva sulla galleria"));
        else setCaption(BT_SAVE, 140, QStringLiteral("Galleria"));
    }
    // Comes last so that the items are up to date before the base class goes on with the opening
    // and done can run.
    MenuWindow::PrepareData(std::move(done));
}

void MenuMain::setShareEnabled(bool enabled)
{
    shareEnabled_ = enabled;
    // A disabled item takes no press: it goes to the menu, which is open.
    for (const auto& part : {std::static_pointer_cast<platform::DisplayObject>(item(BT_SHARE)), button(BT_SHARE)}) {
        // Either part may be missing from the panel, and the other one is still switched.
        if (!part) continue;
        part->setMouseEnabled(enabled);
    }
    if (const auto part = item(BT_SHARE)) {
        part->setMouseChildren(enabled);
        part->setAlpha(enabled ? 1.0 : kDisabledAlpha);
    }
}

void MenuMain::itemClicked(const QString& name)
{
    // While the menu is parked an item does nothing of its own; the same click goes on to the
    // menu's listener, which opens it.
    if (!Visibile()) return;
    // Backs up the disabled pointer state: a share click that still arrives leaves the menu open
    // and starts nothing.
    if (name == BT_SHARE && !shareEnabled_) return;
    // Hiding comes before the action, so the menu closes even if the action throws or finds no
    // editor screen.
    HideMenu();
    const auto screen = EditorScreen::instance();
    try {
        // The branch order matters. Adding text and sharing need no editor screen, so they are
        // tried before the check for one; the remaining items call the screen and can rely on it
        // being there.
        if (name == BT_ADD_TEXT) {
            if (Code::Scena* scena = Code::Core::scenaCorrente()) scena->AddBallon();
        } else if (name == BT_SHARE) {
            if (MenuWindow* share = MenuWindow::menuShareScena()) share->Show();
            else QN::QNLog::Log(QStringLiteral("The share menu is not built yet"), QN::QNLog::ALARM, kGroup);
        } else if (!screen) {
            QN::QNLog::Log(QStringLiteral("%1: no editor screen").arg(name), QN::QNLog::ERRORE, kGroup);
        } else if (name == BT_ADD_OBJECT) {
            screen->SelectOggetto();
        } else if (name == BT_ADD_PUPPET) {
            screen->SelectPuppet();
        } else if (name == BT_CHANGE_BACKGROUND) {
            screen->SelectBackground();
        } else if (name == BT_INFO) {
            screen->gotoToHelp();
        } else if (name == BT_SAVE) {
            screen->SaveAndGoToGallery();
        }
    } catch (const std::exception& e) {
        // An exception from an action is logged and ends here, so it does not travel on into the
        // event dispatch that delivered the click.
        QN::QNLog::traceException(e, kGroup);
    }
}

}  // namespace Components
