#pragma once
// Fixture for the gesture recogniser, the button wrapper and the message
// box: a started Core over a real stage (so input goes through the stage's
// hit tests and bubbling), the editor screen on it as message-box owner, and
// a recorder of gesture events.
#include "Code/GestureManager.h"
#include "Code/QNGestureEvent.h"
#include "Code/StageScreenHost.h"
#include "Components/MessageBox.h"
#include "CoreTestEnv.h"
#include "harness/InputInjector.h"
#include "platform/input/Stage.h"
#include "views/MainView.h"

#include <QStringList>
#include <memory>
#include <optional>
#include <vector>

// A copy of every gesture a recogniser reports, in order.
struct GestureRecorder {
    struct Entry {
        QString type;
        std::optional<QPointF> touch, previous, original, delta;
        double zoom = 1, rotation = 0;
        int fingers = 1;
        platform::DisplayObjectPtr object;
    };

    explicit GestureRecorder(Code::GestureManager& gm)
    {
        for (const QString& t : {Code::QNGestureEvent::TOUCH_DOWN, Code::QNGestureEvent::TOUCH_UP,
                                 Code::QNGestureEvent::TAP, Code::QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE}) {
            gm.addEventListener(t, [this](platform::Event& e) {
                auto& g = static_cast<Code::QNGestureEvent&>(e);
                entries.push_back({g.type(), g.TouchPoint, g.PreviousTouchPoint, g.OriginalTouchPoint,
                                   g.DeltaTouchPoint, g.DeltaZoom, g.DeltaRotation, g.NumeroDita, g.objectTouched});
                if (refuseDowns && g.type() == Code::QNGestureEvent::TOUCH_DOWN) g.preventDefault();
            });
        }
    }

    QStringList types() const
    {
        QStringList out;
        for (const Entry& e : entries) out << e.type;
        return out;
    }
    std::vector<Entry> of(const QString& type) const
    {
        std::vector<Entry> out;
        for (const Entry& e : entries)
            if (e.type == type) out.push_back(e);
        return out;
    }
    std::vector<Entry> moves() const { return of(Code::QNGestureEvent::TOUCH_MOVE_ZOOM_ROTATE); }
    double zoomProduct() const
    {
        double z = 1;
        for (const Entry& e : moves()) z *= e.zoom;
        return z;
    }

    std::vector<Entry> entries;
    bool refuseDowns = false;
};

class GestureTestEnv : public CoreTestEnv {
protected:
    void SetUp() override
    {
        CoreTestEnv::SetUp();
        setDensity(240);  // units = pixels unless a test asks otherwise
    }
    void TearDown() override
    {
        view.reset();
        core.reset();
        stageHost.reset();
        stage.reset();
        CoreTestEnv::TearDown();
    }

    // Starts the Core on a stage of the given pixels and puts the editor
    // screen on it. Touch makes the stage a touch device first.
    void startOnStage(platform::InputInjector::Source source, QSize pixels = {1536, 2048})
    {
        stage = platform::Stage::create(pixels.width(), pixels.height());
        injector = std::make_unique<platform::InputInjector>(*stage, source);
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        core = std::make_unique<Code::Core>(*stageHost);
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        view = views::MainView::create();
        stage->addChild(view);
    }

    std::unique_ptr<Code::GestureManager> makeRecogniser() { return std::make_unique<Code::GestureManager>(*stage); }

    platform::StagePtr stage;
    std::unique_ptr<platform::InputInjector> injector;
    std::unique_ptr<Code::StageScreenHost> stageHost;
    std::shared_ptr<views::MainView> view;
};
