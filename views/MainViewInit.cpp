// Init: waits frame by frame for the catalogue and the scene, then attaches
// the singletons that outlive every editor screen (the scene, the item menu,
// the main menu); the interface refresh; and removal, which detaches them.
#include "Code/Core.h"
#include "Code/Scena.h"
#include "Code/VLEvent.h"
#include "Components/ButtonVariante.h"
#include "Components/MenuMain.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuTextWindow.h"
#include "Components/workingCtrl.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/Runtime.h"
#include "platform/input/Stage.h"
#include "platform/widgets/Group.h"
#include "views/MainView.h"

namespace views {

namespace {
// The catalogue has settled once it loaded or failed (start-up then goes on
// with the built-in texts, so the screen must not wait for it for good), or
// once Core has started, which it does only after that.
bool catalogueSettled() { return QN::ML::IsXMLLoaded() || QN::ML::LoadFailed() || Code::Core::isStarted(); }
}  // namespace

void MainView::Init()
{
    if (initComplete_) return;
    if (!catalogueSettled() || !Code::Core::scenaCorrente() || !scenaCont_) {
        platform::Runtime::instance().callLater([this] { Init(); }, waiting_.weak());
        return;
    }
    setInstance(std::static_pointer_cast<MainView>(shared_from_this()));
    if (platform::Stage* s = stage()) s->setMultitouchMode(platform::Stage::MultitouchMode::TouchPoint);
    attachScene();
    attachItemMenu();
    Code::Core::scenaCorrente()->InizializzaControlli();
    if (Code::Core* core = Code::Core::instance()) {
        for (const QString& type : {Code::VLEvent::AGGIORNA_INTERFACCIA, Code::VLEvent::WORKING_CHANGE})
            core->addEventListener(
                type, [this](platform::Event&) { refreshInterface(); }, 0, coreListening_.weak());
    }
    attachMainMenu();
    initComplete_ = true;
    refreshInterface();
}

void MainView::attachScene()
{
    const auto scene = Code::Core::scenaCorrente()->shared_from_this();
    if (scene->parent() == scenaCont_.get()) return;
    scenaCont_->removeChildren();
    scenaCont_->addChild(scene);
}

void MainView::attachItemMenu()
{
    const auto menu = Components::MenuOggetto::menu();
    if (!menu || menu->parent() == menuOggettoContainer_.get()) return;
    Components::MenuOggettoSeams seams;
    seams.makeTextWindow = [] { return Components::MenuTextWindow::make(); };
    Components::ButtonVariante::menuSeams(seams);
    menu->setSeams(std::move(seams));
    menuOggettoContainer_->addChild(menu);
}

void MainView::attachMainMenu()
{
    // Reading it makes it at first use (into menuContainer); then it comes
    // onto the screen itself, above the layout, the splash above it.
    Components::MenuMain* menu = Components::MenuWindow::menuMain();
    if (!menu) return;
    if (menu->parent() != this) addChild(menu->shared_from_this());
    if (grpSplash_->visible()) addChild(grpSplash_);
    menu->ResetMenuPosition();
}

void MainView::refreshInterface()
{
    working_->setVisible(Code::Core::working());
    Components::MenuMain* menu = Components::MenuWindow::madeMenuMain();
    const Code::Scena* scena = Code::Core::scenaCorrente();
    if (!menu || !scena) return;
    const int open = Components::MenuWindow::menuVisibili();
    menu->setVisible(!scena->inEditObject() && (open == 0 || (open == 1 && menu->Visibile())));
}

void MainView::onRemoved() { detach(); }

void MainView::detach()
{
    waiting_.expire();
    splashTimer_.expire();
    if (instance().get() == this) setInstance(nullptr);
    if (Code::Scena* scena = Code::Core::scenaCorrente()) {
        scena->ResetScenaZoom();
        scena->RilasciaControlli();
        scena->setSelezione(nullptr);
    }
    menuOggettoContainer_->removeChildren();
    coreListening_.expire();
    scenaCont_->removeChildren();
    // Left open (a screen pushed without its item), the main menu would stay
    // counted open for good and never rise again: it closes with the screen.
    if (Components::MenuMain* menu = Components::MenuWindow::madeMenuMain(); menu && menu->Visibile()) menu->HideMenu();
}

}  // namespace views
