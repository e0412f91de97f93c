#pragma once
// Fixture for the editor screen: the app's own set-up on a real stage
// (768 x 1024 pixels at density 240, so a pixel is a unit): a navigator
// with the editor screen as its first screen, made before Core as in the
// app, stand-ins registered for the screens later issues build, and Core
// started with the app's scene (puppets and balloons) but no catalogue
// files.
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Components/AppStartup.h"
#include "Components/MenuMain.h"
#include "support/RecordingMenu.h"
#include "ScreensTestEnv.h"
#include "views/AppScreens.h"
#include "views/MainView.h"
#include "views/ScreenNames.h"
#include "views/navigation/ScreenTransition.h"
#include "views/navigation/ViewNavigator.h"

#include <memory>

// What a push opens until the screen's own issue builds it: it keeps the
// data it was pushed with and hands back whatever the test sets.
class StandInScreen : public views::Screen {
public:
    using Screen::Screen;
};

using RecordingMenu = testsupport::RecordingMenu;

class EditorScreenTestEnv : public ScreensTestEnv {
protected:
    using Singleton = Components::MenuWindow::Singleton;

    void dropScreens() override { navigator.reset(); }

    // The app's start: the navigator and its first screen, then Core.
    void start(QSize pixels = {768, 1024})
    {
        makeStage(pixels);
        navigator = views::ViewNavigator::create();
        navigator->setDefaultPushTransition(Code::Core::getJumpTransiction());
        navigator->setDefaultPopTransition(Code::Core::getReturnTransiction());
        views::registerAppScreens(navigator->registry());
        for (const QString& name : {views::ScreenNames::PuppetSelectorView, views::ScreenNames::BackgroundSelectorView,
                                    views::ScreenNames::ObjectSelectorView, views::ScreenNames::HelpView,
                                    views::ScreenNames::SceneManagerView, views::ScreenNames::LoadPhotoView})
            navigator->registry().add<StandInScreen>(name);
        stage->addChild(navigator);
        ASSERT_TRUE(navigator->setFirstView(views::ScreenNames::MainView));
        if (startCoreToo) startCoreNow();
    }
    // The app's start-up, without the message catalogue's file and (unless
    // a fixture wants it) without the catalogue's files.
    virtual Code::StartupHooks startupHooks() const
    {
        Code::StartupHooks hooks = Components::AppStartup::hooks();
        hooks.startLibreria = {};
        return hooks;
    }
    void startCoreNow()
    {
        Code::StartupHooks hooks = startupHooks();
        hooks.initCatalogue = {};
        hooks.catalogueState = {};
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        scena = Code::Core::scenaCorrente();
        rt().advanceFrames(3);  // Init, activation, the menu rises
    }

    std::shared_ptr<views::MainView> editor() const
    {
        return std::dynamic_pointer_cast<views::MainView>(navigator->activeView());
    }
    Components::MenuMain& mainMenu() const { return *Components::MenuWindow::menuMain(); }
    double raisedY() const
    {
        const auto& m = mainMenu();
        return Code::Core::ScreenHeight() - m.MenuSize.height() - m.bordi;
    }
    bool mainMenuRaised() const { return mainMenu().Visibile() && mainMenu().visible() && mainMenu().y() == raisedY(); }

    void settle()
    {
        for (int i = 0; i < 200 && navigator->isTransitioning(); ++i) rt().advanceFrames(1);
        ASSERT_FALSE(navigator->isTransitioning());
    }
    // Opens a stand-in from the editor screen and lets its transition end.
    void openFromEditor(void (views::MainView::*operation)())
    {
        ((*editor()).*operation)();
        settle();
    }
    // The stand-in on top returns `result` with the return transition;
    // runs until the editor screen is back and active.
    void returnWith(std::optional<views::ScreenData> result)
    {
        navigator->activeView()->setResult(std::move(result));
        ASSERT_TRUE(navigator->popView(Code::Core::getReturnTransiction()));
        settle();
    }
    // Ends this run of the app, so that start() can begin another (on
    // another screen) within one test.
    void endRun()
    {
        stage->removeChildren();
        navigator.reset();
        testsupport::resetScreensRunState();
        Components::MenuOggetto::releaseMenu();
        core.reset();
    }
    // Frames until the main menu is raised (bounded); -1 if it never is.
    int framesUntilMainMenuRaised(int limit = 20)
    {
        for (int i = 0; i <= limit; ++i) {
            if (editor() && mainMenuRaised()) return i;
            rt().advanceFrames(1);
        }
        return -1;
    }
    std::shared_ptr<RecordingMenu> registerMenu(Singleton which)
    {
        auto m = std::make_shared<RecordingMenu>();
        Components::MenuWindow::setMenuFactory(which, [m] { return m; });
        return m;
    }
    static std::shared_ptr<Code::InfoPuppet> puppetRecord(const QString& className = QStringLiteral("puppet_boy"))
    {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->className = className;
        info->nome = className.mid(7);
        return info;
    }

    bool startCoreToo = true;
    std::shared_ptr<views::ViewNavigator> navigator;
    Code::Scena* scena = nullptr;
};
