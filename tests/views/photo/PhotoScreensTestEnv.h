#pragma once
// Fixture for the photo source screen and the custom-puppet editor: a
// started Core over a real stage (a phone of 480 x 800 pixels at density
// 240 unless a test starts another screen), a navigator on it whose first
// screen is a stand-in editor screen that keeps what comes back, the photo
// screens registered by their names, an empty catalogue the test fills, and
// input injected by mouse.
#include "../../Code/CoreTestEnv.h"
#include "Code/Core.h"
#include "Code/CoreStartupHooks.h"
#include "Code/InfoPuppet.h"
#include "Code/Libreria.h"
#include "Code/StageScreenHost.h"
#include "Components/grid/IconCells.h"
#include "harness/InputInjector.h"
#include "platform/AppPaths.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"
#include "views/navigation/Screen.h"
#include "views/navigation/ViewNavigator.h"
#include "views/photo/NewPuppetView.h"
#include "views/photo/PhotoScreens.h"

#include <QDir>
#include <QImage>
#include <memory>
#include <optional>

// The editor screen's stand-in: it keeps the object each screen hands back.
class HubScreen : public views::Screen {
public:
    static inline std::optional<views::ScreenData> lastReturned;
    static inline int made = 0;
    explicit HubScreen(const views::ScreenData& = {}) { ++made; }

protected:
    void onAdded(const std::optional<views::ScreenData>& returned) override { lastReturned = returned; }
};

class PhotoScreensTestEnv : public CoreTestEnv {
protected:
    static inline const QString kHub = QStringLiteral("MainView");

    void SetUp() override
    {
        CoreTestEnv::SetUp();
        startScreen({480, 800}, 240);
    }
    void TearDown() override
    {
        stopScreen();
        CoreTestEnv::TearDown();
    }

    void stopScreen()
    {
        if (stage) stage->removeChildren();
        navigator.reset();
        Components::IconPuppet::cacheIcone().clear();
        core.reset();
        stageHost.reset();
        injector.reset();
        stage.reset();
    }

    // A new run on a stage of `pixels` at `density`.
    void startScreen(QSize pixels, int density)
    {
        stopScreen();
        harness::resetCoreRunState();
        platform::DeviceProfile p = platform::DeviceProfile::current();
        p.densityClass = density;
        p.screenPixels = pixels;
        platform::DeviceProfile::setCurrent(p);
        stage = platform::Stage::create(pixels.width(), pixels.height());
        injector = std::make_unique<platform::InputInjector>(*stage, platform::InputInjector::Source::Mouse);
        stageHost = std::make_unique<Code::StageScreenHost>(stage);
        Code::StartupHooks hooks;
        hooks.startLibreria = [] { return std::make_shared<Code::Libreria>(); };
        core = std::make_unique<Code::Core>(*stageHost, std::move(hooks));
        rt().advanceFrames(1);
        ASSERT_TRUE(Code::Core::isStarted());
        QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("puppets")));
        navigator = views::ViewNavigator::create();
        navigator->registry().add<HubScreen>(kHub);
        views::PhotoScreens::registerScreens(navigator->registry());
        stage->addChild(navigator);
        HubScreen::lastReturned.reset();
        HubScreen::made = 0;
        ASSERT_TRUE(navigator->setFirstView(kHub));
        rt().advanceFrames(1);
    }

    // Runs frames until `done` holds (bounded); false when it never did.
    template <class Pred>
    bool runUntil(Pred done, int maxFrames = 400)
    {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            rt().advanceFrames(1);
        }
        return done();
    }
    void settle()
    {
        ASSERT_TRUE(runUntil([&] { return !navigator->isTransitioning(); }));
    }

    // A photo of `size`: a skin-coloured disc on blue, so the cut shows.
    static platform::PixelBufferPtr photo(QSize size = {400, 300})
    {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(0xFF3366CC);
        return platform::PixelBuffer::fromImage(image);
    }

    // The editor as the photo source screen leaves it, set up and ready.
    views::NewPuppetView* openEditor(platform::PixelBufferPtr picture = photo(), const QString& tipo = "chose")
    {
        const int w = picture ? picture->width() : 0;
        const int h = picture ? picture->height() : 0;
        EXPECT_TRUE(navigator->pushView(views::PhotoScreens::NewPuppetView,
                                        views::ScreenData()
                                            .set(QStringLiteral("width"), w)
                                            .set(QStringLiteral("height"), h)
                                            .set(QStringLiteral("bitmapData"), std::move(picture))
                                            .set(QStringLiteral("tipo"), tipo),
                                        Code::Core::getJumpTransiction()));
        settle();
        auto* editor = this->editor();
        EXPECT_NE(editor, nullptr);
        if (editor) {
            EXPECT_TRUE(runUntil([&] { return editor->isReady(); }));
        }
        return editor;
    }
    views::NewPuppetView* editor() const { return dynamic_cast<views::NewPuppetView*>(navigator->activeView().get()); }

    // A click in the middle of a node.
    void click(const platform::DisplayObject& node)
    {
        const QPointF c = node.getRect(nullptr).center();
        injector->press(c);
        injector->release(c);
    }

    // A body the grid can list (a shipped puppet class and icon).
    static std::shared_ptr<Code::InfoPuppet> body(const QString& name = QStringLiteral("adamo"))
    {
        auto p = std::make_shared<Code::InfoPuppet>();
        p->nome = name;
        p->className = QStringLiteral("puppet_") + name;
        p->fileMiniatura = QStringLiteral("assets/puppets/%1_icon.png").arg(name);
        return p;
    }

    platform::StagePtr stage;
    std::unique_ptr<Code::StageScreenHost> stageHost;
    std::unique_ptr<platform::InputInjector> injector;
    std::shared_ptr<views::ViewNavigator> navigator;
};
