#pragma once
// What the fixtures of the menus and of the editor screen share: a real
// stage at density 240 (a pixel is a unit) with Core's view of it and the
// mouse, and the screens' run state reset before and after each test.
#include "../Code/CoreTestEnv.h"
#include "Code/StageScreenHost.h"
#include "Components/MenuOggetto.h"
#include "harness/GlobalStateReset.h"
#include "harness/InputInjector.h"
#include "platform/input/Stage.h"

#include <memory>

class ScreensTestEnv : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        setDensity(240);
        harness::resetScreensRunState();
    }
    void TearDown() override
    {
        if (stage) stage->removeChildren();
        dropScreens();
        harness::resetScreensRunState();
        Components::MenuOggetto::releaseMenu();
        core.reset();
        CoreTestEnv::TearDown();
    }
    // Lets go of what the fixture put on the stage, before the run state goes.
    virtual void dropScreens() {}

    void makeStage(QSize pixels)
    {
        stage = platform::Stage::create(pixels.width(), pixels.height());
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        mouse = std::make_unique<platform::InputInjector>(*stage, platform::InputInjector::Source::Mouse);
    }

    platform::StagePtr stage;
    std::unique_ptr<Code::StageScreenHost> stageHost;
    std::unique_ptr<platform::InputInjector> mouse;
};
