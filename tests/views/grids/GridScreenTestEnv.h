#pragma once
// Fixture for the puppet picker and the gallery: the grid fixture's started
// Core and stage (768 x 1024 pixels, a pixel a unit) with a view navigator
// whose first screen stands in for the editor screen and records what each
// screen hands back.
#include "../../Components/grid/GridTestEnv.h"
#include "Components/MessageBox.h"
#include "QN/Util/UT.h"
#include "platform/Tweener.h"
#include "views/grids/PuppetSelectorView.h"
#include "views/grids/SceneManagerView.h"
#include "views/navigation/ViewNavigator.h"

#include <optional>

// The editor screen's stand-in: it keeps the object each screen returns.
class HomeScreen : public views::Screen {
public:
    explicit HomeScreen(std::vector<std::optional<views::ScreenData>>& returns) : returns_(returns) {}

protected:
    void onAdded(const std::optional<views::ScreenData>& returned) override { returns_.push_back(returned); }

private:
    std::vector<std::optional<views::ScreenData>>& returns_;
};

class GridScreenTestEnv : public GridTestEnv {
protected:
    QSize stagePixels() const override { return {768, 1024}; }

    void SetUp() override
    {
        GridTestEnv::SetUp();
        views::PuppetSelectorView::oldScrollPosition = 0;
        views::SceneManagerView::oldScrollPosition = 0;

        stage->addChild(navigator);
        navigator->registry().add(QStringLiteral("Home"),
                                  [this](const views::ScreenData&) { return std::make_shared<HomeScreen>(returns); });
        navigator->registry().add<views::PuppetSelectorView>(QStringLiteral("PuppetSelectorView"));
        navigator->registry().add<views::SceneManagerView>(QStringLiteral("SceneManagerView"));
        navigator->setFirstView(QStringLiteral("Home"));
        rt().advanceFrames(1);
    }
    void TearDown() override
    {
        stage->removeChildren();
        navigator.reset();
        views::PuppetSelectorView::oldScrollPosition = 0;
        views::SceneManagerView::oldScrollPosition = 0;
        GridTestEnv::TearDown();
    }

    // Pushes a screen as the editor screen does and waits until it is active.
    template <class S>
    S* open(const QString& name)
    {
        returns.clear();
        EXPECT_TRUE(navigator->pushView(name, {}, Code::Core::getJumpTransiction()));
        settle();
        return dynamic_cast<S*>(navigator->activeView().get());
    }
    void settle()
    {
        for (int i = 0; i < 120 && navigator->isTransitioning(); ++i) rt().advanceFrames(1);
        ASSERT_FALSE(navigator->isTransitioning());
    }
    // The screen on top is the home screen again; what it was handed.
    std::optional<views::ScreenData> returned()
    {
        settle();
        EXPECT_TRUE(dynamic_cast<HomeScreen*>(navigator->activeView().get()));
        return returns.empty() ? std::nullopt : returns.back();
    }
    bool onHome() const { return dynamic_cast<HomeScreen*>(navigator->activeView().get()) != nullptr; }

    void click(const platform::DisplayObject& node) { injector->tap(centreOf(node)); }
    // The message box over the top screen, or null.
    std::shared_ptr<Components::MessageBox> openBox() const
    {
        auto* screen = navigator->activeView().get();
        return screen ? QN::UT::FindInnerControl<Components::MessageBox>(screen) : nullptr;
    }
    void answer(int button)
    {
        rt().advanceFrames(1);
        auto box = openBox();
        ASSERT_TRUE(box);
        click(*box->button(button - 1));
        rt().advanceFrames(1);
    }

    std::shared_ptr<views::ViewNavigator> navigator = views::ViewNavigator::create();
    std::vector<std::optional<views::ScreenData>> returns;
};
