#pragma once
// Fixture for the bottom menus: a started Core with its scene over a real
// stage of 768 x 1024 pixels at density 240 (a pixel is a unit), a stand-in
// editor screen that writes down what the menus ask of it, and the mouse.
#include "../views/ScreensTestEnv.h"
#include "Code/Scena.h"
#include "Code/VLEvent.h"
#include "Components/BalloonCtrl.h"
#include "Components/MenuMain.h"
#include "harness/FakeEditorScreen.h"
#include "harness/RecordingMenu.h"

#include <memory>

using PlainMenu = harness::RecordingMenu;

class MenuWindowTestEnv : public ScreensTestEnv {
protected:
    void start(QSize pixels = {768, 1024})
    {
        makeStage(pixels);
        Code::StartupHooks hooks;
        hooks.createScena = [] {
            auto scena = Code::Scena::createForStartup();
            scena->setBalloonFactory([] { return Components::BalloonCtrl::createForScene(); });
            return scena;
        };
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        scena = Code::Core::scenaCorrente();
        screen = std::make_shared<harness::FakeEditorScreen>();
        screen->addChildAt(scena->shared_from_this(), 0);
        stage->addChild(screen);
        Components::EditorScreen::setInstance(screen);
    }

    // The main menu on the screen, parked as the editor screen's set-up leaves it.
    Components::MenuMain& parkedMainMenu()
    {
        Components::MenuMain* menu = Components::MenuWindow::menuMain();
        EXPECT_NE(menu, nullptr);
        screen->addChild(menu->shared_from_this());
        menu->ResetMenuPosition();
        return *menu;
    }
    // The stage point in the middle of a part of the main menu.
    QPointF centreOf(const platform::DisplayObject& part) const { return part.getBounds(stage.get()).center(); }
    double raisedY(const Components::MenuWindow& m) const
    {
        return Code::Core::ScreenHeight() - m.MenuSize.height() - m.bordi;
    }

    Code::Scena* scena = nullptr;
    std::shared_ptr<harness::FakeEditorScreen> screen;
};
