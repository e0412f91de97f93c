/*
 * Puts the editor screen on the stage once the scene exists. The view is returned at once, still
 * empty and off the stage; a per-frame callback later scales it, adds the scene and then the item
 * menu, and makes it the live instance.
 */
#include "views/EditorScreenSetup.h"

#include "Code/Core.h"
#include "Code/Scena.h"
#include "Components/ButtonVariante.h"
#include "Components/MenuOggetto.h"
#include "Components/MenuTextWindow.h"
#include "platform/Lifetime.h"
#include "platform/Runtime.h"
#include "platform/input/Stage.h"
#include "views/MainView.h"

namespace views {

std::shared_ptr<MainView> attachEditorScreenWhenReady(const std::shared_ptr<platform::Stage>& stage)
{
    auto view = MainView::create();
    auto waiting = std::make_shared<platform::Lifetime>();
    // Held weakly, so the waiting callback does not keep alive a screen its caller has dropped.
    std::weak_ptr<MainView> weakView = view;
    platform::Runtime::instance().onEnterFrame(
        [weakView, stage, waiting] {
            auto screen = weakView.lock();
            Code::Scena* scena = Code::Core::scenaCorrente();
            if (!screen || !scena) return;
            // Ends the per-frame callback: the steps below must run once only.
            waiting->expire();
            screen->setScale(1.0 / Code::Core::curScaleFactor());
            stage->addChild(screen);
            screen->addChild(scena->shared_from_this());
            MainView::setInstance(screen);
            stage->setMultitouchMode(platform::Stage::MultitouchMode::TouchPoint);
            if (auto menu = Components::MenuOggetto::menu()) {
                Components::MenuOggettoSeams seams;
                seams.makeTextWindow = [] { return Components::MenuTextWindow::make(); };
                Components::ButtonVariante::menuSeams(seams);
                menu->setSeams(std::move(seams));
                screen->menuOggettoContainer()->addChild(menu);
            }
            // Comes last, when the scene is on the stage and the menu has its seams.
            scena->InizializzaControlli();
        },
        waiting->weak());
    return view;
}

}  // namespace views
