#pragma once
// Fixture for the face outline: a started Core on a real stage (so injected
// pointer events reach the outline's handles and the stage listeners), and
// the editor's outline layer: a box placed and scaled on the stage holding
// the outline fitted to 60 % of it, as the custom-puppet editor makes it.
#include "../Code/CoreTestEnv.h"
#include "Code/StageScreenHost.h"
#include "Components/FaceMask.h"
#include "Components/PhotoPlacement.h"
#include "Components/PuntoControlloFaccia.h"
#include "harness/InputInjector.h"
#include "platform/input/Stage.h"

#include <memory>

class FaceMaskTestEnv : public CoreTestEnv {
protected:
    // A phone (not a large screen) unless a test starts another screen.
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        startScreen({480, 800}, 240);
    }

    void startScreen(QSize pixels, int density)
    {
        mask.reset();
        core.reset();
        harness::resetCoreRunState();
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.densityClass = density;
        platform::DeviceProfile::setCurrent(p);
        stage = platform::Stage::create(pixels.width(), pixels.height());
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        core = std::make_unique<Code::Core>(*stageHost);
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());

        box = platform::DisplayContainer::create();
        box->setPosition(20, 40);
        box->setScale(0.8);  // the box is not at the stage's scale: conversions must hold
        stage->addChild(box);
        mask = Components::FaceMask::create(box);
        const auto fit = Components::PhotoPlacement::outlineFit(kBox);
        mask->SetRect(fit.dx, fit.dy, fit.scale);
        mask->Aggiorna();
        input = std::make_unique<platform::InputInjector>(*stage, platform::InputInjector::Source::Mouse);
    }

    void editMode(bool on = true)
    {
        mask->editAttivo = on;
        mask->Aggiorna();
    }

    // A point of the outline's coordinates on the stage, and back.
    QPointF toStage(QPointF outlinePoint) const { return mask->localToGlobal(outlinePoint); }
    QPointF fromStage(QPointF stagePoint) const { return mask->globalToLocal(stagePoint); }

    // Presses on handle i (off its centre by `grab` outline units), moves the
    // pointer to `to` (outline units) and releases there.
    void drag(int i, QPointF to, QPointF grab = {})
    {
        input->press(toStage(mask->punto(i) + grab));
        input->move(toStage(to));
        input->release(toStage(to));
    }

    int shownHandles() const
    {
        int n = 0;
        for (const auto& h : mask->puntiControllo()) n += h->visible() ? 1 : 0;
        return n;
    }

    const QSizeF kBox{400, 500};
    platform::StagePtr stage;
    std::unique_ptr<Code::StageScreenHost> stageHost;
    platform::DisplayContainerPtr box;
    std::shared_ptr<Components::FaceMask> mask;
    std::unique_ptr<platform::InputInjector> input;
};
