#pragma once
// Fixture for the scene's input: a started Core on a real touch stage, the
// editor screen on it (scaled so its coordinates are units, as in the app)
// holding the scene, and helpers to add stand-in items and to read the
// scene's events. Points given to the injector are stage pixels; at the
// default density they equal units.
#include "Code/InfoBackground.h"
#include "Code/Scena.h"
#include "Code/ScenaInputBalloonTail.h"
#include "Components/MenuWindow.h"
#include "GestureTestEnv.h"
#include "ScenaTestItems.h"

// A balloon whose tail handle is the square `handle` (item coordinates):
// presses there may not drag the balloon; the scene starts its tail drag.
class TailBalloon : public FakeBalloon, public Code::IBalloonTailScena {
public:
    TailBalloon(QRgb colour, QRectF body, QRectF handle) : FakeBalloon(colour, body), handle_(handle) {}
    bool permettiTrascinamento(const QPointF& stagePoint, bool sceneInEditMode) override
    {
        return !sceneInEditMode && !handle_.contains(globalToLocal(stagePoint));
    }
    void startTailDrag() override { ++tailDrags; }
    int tailDrags = 0;

private:
    QRectF handle_;
};

// A bottom menu drawn as a rectangle, shown where it is drawn (scale 1, no
// margin); presses outside do not close it, as the background-position
// menu's do not; its hiding can end background edit mode.
class TestMenu : public Components::MenuWindow {
public:
    explicit TestMenu(QRectF panel)
    {
        bordi = 0;
        graphics().beginFill(0x808080);
        graphics().drawRect(panel.x(), panel.y(), panel.width(), panel.height());
        graphics().endFill();
    }
    std::function<void()> onHidden;

protected:
    void SetSize() override
    {
        setScale(1);
        const QRectF r = getBounds(this);
        MenuSize = r.size();
    }
    void stageMouseDown(platform::PointerEvent&) override {}
    void hideMenuComplete() override
    {
        MenuWindow::hideMenuComplete();
        if (onHidden) onHidden();
    }
};

class ScenaInputTestEnv : public GestureTestEnv {
protected:
    static constexpr QSize kStage{400, 600};

    void TearDown() override
    {
        Components::MenuWindow::setMenuFactory(Components::MenuWindow::Singleton::EditBackground, {});
        views::MainView::setInstance(nullptr);
        scena.reset();
        GestureTestEnv::TearDown();
    }

    // The app's layout: the editor screen in units, the scene its only child.
    void start(int density = 240)
    {
        setDensity(density);
        startOnStage(platform::InputInjector::Source::Touch, kStage);
        view->setScale(1.0 / Code::Core::curScaleFactor());
        scena = std::make_shared<Code::Scena>();
        view->scenaCont()->addChild(scena);
        views::MainView::setInstance(view);
        for (const QString& type : {Code::VLEvent::SCENA_CHANGED, Code::VLEvent::AGGIORNA_INTERFACCIA})
            Code::Core::instance()->addEventListener(type, [this](platform::Event& e) { events << e.type(); });
    }

    // A square of `side` units with its top-left corner at `at`, on top.
    template <class T = RectItem>
    std::shared_ptr<T> addSquare(QPointF at, double side = 60, QRgb colour = 0xFF0000)
    {
        auto item = std::make_shared<T>(colour, QRectF(0, 0, side, side));
        item->setPosition(at.x(), at.y());
        scena->container()->addChild(item);
        return item;
    }

    static QPointF pos(const platform::DisplayObject& o) { return {o.x(), o.y()}; }
    QPointF px(QPointF units) const { return units / Code::Core::curScaleFactor(); }
    void tapAt(QPointF units, double holdMs = 10) { injector->tap(px(units), holdMs); }
    // Two taps whose releases lie `gapMs` apart.
    void tapTwice(QPointF first, QPointF second, double gapMs = 200)
    {
        tapAt(first);
        rt().advanceTime(gapMs - 10);
        tapAt(second);
    }
    void dragBy(QPointF fromUnits, QPointF byUnits) { injector->drag(px(fromUnits), px(fromUnits + byUnits)); }

    std::shared_ptr<Code::Scena> scena;
    QStringList events;
};
