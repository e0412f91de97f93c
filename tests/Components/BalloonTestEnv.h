#pragma once
// Fixture for the balloon item: a started Core whose input stage is a real
// stage (so the input injector can drive tail drags), Italian texts (the
// placeholder is then message 53's default) and the log captured.
#include "../Code/CoreTestEnv.h"
#include "Code/StageScreenHost.h"
#include "Components/BalloonCtrl.h"
#include "platform/input/Stage.h"

#include <memory>

class BalloonTestEnv : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        setDevice(QStringLiteral("Android 14"), QStringLiteral("Test"), QStringLiteral("it"));
        core = std::make_unique<Code::Core>(stageHost);
        rt().advanceFrames(1);
    }

    // A new balloon, on the stage when asked.
    std::shared_ptr<Components::BalloonCtrl> makeBalloon(bool onStage = false)
    {
        auto b = std::make_shared<Components::BalloonCtrl>();
        if (onStage) stage->addChild(b);
        return b;
    }

    platform::StagePtr stage = platform::Stage::create(768, 1024);
    Code::StageScreenHost stageHost{stage};
};
