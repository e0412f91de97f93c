#pragma once
// Fixture for the item menu: a started Core with its scene over a real
// stage (1 pixel = 1 unit, so stage points are screen units), the editor
// screen holding the scene and the menu's layer, and the menu in that layer.
#include "../Code/GestureTestEnv.h"
#include "../Code/ScenaTestItems.h"
#include "Code/Scena.h"
#include "Code/TastoManager.h"
#include "Components/MenuOggetto.h"
#include "platform/clips/Clip.h"

#include <stdexcept>

// An item whose capabilities a test chooses; it records flips.
class CapabilityItem : public RectItem {
public:
    CapabilityItem(bool zoom, bool rotate, bool flip, bool del)
        : RectItem(0xFF3366CC, QRectF(0, 0, 100, 100)), zoom_(zoom), rotate_(rotate), flip_(flip), del_(del)
    {
    }
    bool supportaZoom() const override { return zoom_; }
    bool supportaRotazione() const override { return rotate_; }
    bool supportaFlipOriz() const override { return flip_; }
    bool supportaDelete() const override { return del_; }

private:
    bool zoom_, rotate_, flip_, del_;
};

// An object that keeps its mirrored flag.
class MirrorItem : public RectItem {
public:
    MirrorItem() : RectItem(0xFF3366CC, QRectF(0, 0, 100, 100)) {}
    bool RiflettiOrizzontale() const override { return mirrored; }
    void setRiflettiOrizzontale(bool v) override { mirrored = v; }
    bool mirrored = false;
};

// A puppet with `n` variant groups (the groups themselves are not needed here).
class VariantPuppet : public FakePuppet {
public:
    explicit VariantPuppet(int n) : FakePuppet(0xFF3366CC, QRectF(0, 0, 100, 100)), groups(n) {}
    const Code::VariantiPuppet* getVarianti() const override { return &groups; }
    Code::VariantiPuppet groups;
};

// A text window that records what the menu asks of it.
class FakeTextWindow : public Components::IMenuTextWindow {
public:
    platform::DisplayObjectPtr view() override { return node; }
    void setBaloon(const platform::DisplayObjectPtr& b) override { balloons.push_back(b); }
    void ApplicaVariazioni() override { ++applied; }
    void selectAllAndFocus() override
    {
        ++focused;
        throw std::runtime_error("no focus on this platform");
    }
    platform::DisplayContainerPtr node = platform::DisplayContainer::create();
    std::vector<platform::DisplayObjectPtr> balloons;
    int applied = 0, focused = 0;
};

// A balloon answers as the balloon item does: no zoom, rotation or flip.
class MenuBalloon : public FakeBalloon {
public:
    MenuBalloon() : FakeBalloon(0xFFFFFFFF, QRectF(0, 0, 100, 100)) {}
    bool supportaZoom() const override { return false; }
    bool supportaRotazione() const override { return false; }
    bool supportaFlipOriz() const override { return false; }
};

class MenuOggettoTestEnv : public GestureTestEnv {
protected:
    using M = Components::MenuOggetto;

    void TearDown() override
    {
        views::MainView::setInstance(nullptr);
        Components::MenuOggetto::releaseMenu();
        GestureTestEnv::TearDown();
    }

    // Starts on a stage of `pixels` (units at density 240) and attaches the
    // scene and the menu as the editor screen's set-up does.
    void startEditor(QSize pixels = {560, 800},
                     platform::InputInjector::Source source = platform::InputInjector::Source::Touch)
    {
        stage = platform::Stage::create(pixels.width(), pixels.height());
        injector = std::make_unique<platform::InputInjector>(*stage, source);
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks;
        hooks.createScena = [] { return Code::Scena::createForStartup(); };
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        scena = Code::Core::scenaCorrente();
        ASSERT_NE(scena, nullptr);
        view = views::MainView::create();
        stage->addChild(view);
        view->scenaCont()->addChild(Code::Core::scene().front());
        views::MainView::setInstance(view);
        menu = M::menu();
        ASSERT_TRUE(menu);
        view->menuOggettoContainer()->addChild(menu);
    }

    // Puts an item in the scene at `at` (units) and, by default, selects it.
    template <class T>
    std::shared_ptr<T> place(std::shared_ptr<T> item, QPointF at = {200, 300}, bool select = true)
    {
        item->setPosition(at.x(), at.y());
        scena->container()->addChild(item);
        if (select) scena->setSelezione(item);
        return item;
    }
    std::shared_ptr<RectItem> placeObject(QPointF at = {200, 300})
    {
        return place(std::make_shared<RectItem>(0xFF3366CC, QRectF(0, 0, 100, 100)), at);
    }

    // The shown buttons as `Bottone` values (-1 for anything else).
    std::vector<int> shown() const
    {
        std::vector<int> out;
        for (const auto& node : menu->bottoniUsati()) {
            int id = -1;
            for (int b = 0; b < M::kBottoni; ++b)
                if (menu->bottone(M::Bottone(b)) == node) id = b;
            out.push_back(id);
        }
        return out;
    }

    std::shared_ptr<Code::TastoManager> button(M::Bottone b) const { return menu->bottone(b); }
    // The centre of a shown button, in stage points.
    QPointF centreOf(M::Bottone b) const
    {
        auto t = button(b);
        return t->localToGlobal(QPointF(40, 40));
    }
    int deleteFrame() const
    {
        auto face = std::dynamic_pointer_cast<platform::Clip>(button(M::btDelete)->bottone());
        return face ? face->currentFrame() : 0;
    }

    Code::Scena* scena = nullptr;
    std::shared_ptr<M> menu;
};
