#pragma once
// Fixture for the puppet item: a started Core over a real stage of 1536 x
// 2048 pixels at density 240 (units = pixels), its scene on the stage with
// the puppet factory set, input injected by finger, and helpers that find
// parts of a puppet on the stage.
#include "../Code/CoreTestEnv.h"
#include "Code/InfoPuppet.h"
#include "Code/Scena.h"
#include "Code/StageScreenHost.h"
#include "Code/VLEvent.h"
#include "Components/PuppetCtrl.h"
#include "harness/InputInjector.h"
#include "platform/ik/Rig.h"
#include "platform/input/Stage.h"
#include "rigs/PuppetClip.h"

#include <memory>

class PuppetCtrlTestEnv : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.densityClass = 240;
        platform::DeviceProfile::setCurrent(p);
        stage = platform::Stage::create(1536, 2048);
        injector = std::make_unique<platform::InputInjector>(*stage, platform::InputInjector::Source::Touch);
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks;
        hooks.createScena = [] { return Code::Scena::createForStartup(); };
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        ASSERT_FALSE(Code::Core::scene().empty());
        scenaPtr = Code::Core::scene().front();
        scena = scenaPtr.get();
        scena->setPuppetFactory(Components::PuppetCtrl::factory());
        stage->addChild(scenaPtr);
    }
    void TearDown() override
    {
        scena = nullptr;
        scenaPtr.reset();
        core.reset();
        stageHost.reset();
        injector.reset();
        stage.reset();
        CoreTestEnv::TearDown();
    }

    static std::shared_ptr<Code::InfoPuppet> record(const QString& className)
    {
        auto info = std::make_shared<Code::InfoPuppet>();
        info->className = className;
        return info;
    }

    // A puppet added to the scene as the user adds one, loaded and fitted.
    std::shared_ptr<Components::PuppetCtrl> addPuppet(const QString& className = QStringLiteral("puppet_adamo"))
    {
        auto puppet = std::dynamic_pointer_cast<Components::PuppetCtrl>(scena->AddPuppet(record(className)));
        rt().advanceFrames(1);
        return puppet;
    }

    // The topmost visible part of the puppet's rig clip under a stage point.
    static platform::DisplayObject* topPartAt(const Components::PuppetCtrl& p, QPointF stagePoint)
    {
        const auto& parts = p.rigClip()->children();
        for (auto it = parts.rbegin(); it != parts.rend(); ++it)
            if ((*it)->visible() && (*it)->hitTestPoint(stagePoint, true)) return it->get();
        return nullptr;
    }

    // A stage point inside `part`'s stage bounds where `part` is the topmost
    // visible part; nullopt when there is none.
    static std::optional<QPointF> pointWhereTop(const Components::PuppetCtrl& p, const platform::DisplayObject& part)
    {
        const QRectF b = part.getBounds(nullptr);
        for (int iy = 1; iy < 20; ++iy)
            for (int ix = 1; ix < 20; ++ix) {
                const QPointF pt(b.left() + b.width() * ix / 20, b.top() + b.height() * iy / 20);
                if (topPartAt(p, pt) == &part) return pt;
            }
        return std::nullopt;
    }

    platform::StagePtr stage;
    std::unique_ptr<platform::InputInjector> injector;
    std::unique_ptr<Code::StageScreenHost> stageHost;
    std::shared_ptr<Code::Scena> scenaPtr;
    Code::Scena* scena = nullptr;
};
