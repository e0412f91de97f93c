#pragma once
// Fixture for the view navigator: a stage of 100 x 200 pixels at density
// 240 (a pixel is a unit), a navigator on it with linear easing (so a
// transition's middle frame is its middle), the log captured, and screens
// that record their notices in one journal.
#include "../../Code/CoreTestEnv.h"
#include "platform/Tweener.h"
#include "platform/display/PixelBuffer.h"
#include "platform/input/Stage.h"
#include "views/navigation/Screen.h"
#include "views/navigation/ViewNavigator.h"

#include <QStringList>
#include <functional>
#include <memory>

// A screen filled with one colour that writes "<name> <notice>" lines.
class JournalScreen : public views::Screen {
public:
    JournalScreen(QString name, QRgb colour, QStringList& journal)
        : name_(std::move(name)), journal_(journal), fill_(platform::DisplayContainer::create())
    {
        ++alive;
        setBackgroundColour(colour);
        addChild(fill_);
    }
    ~JournalScreen() override { --alive; }

    // Paints a rectangle over the whole screen (to change the live look).
    void repaint(QRgb colour)
    {
        fill_->graphics().clear();
        fill_->graphics().beginFill(colour);
        fill_->graphics().drawRect(0, 0, screenSize().width(), screenSize().height());
        fill_->graphics().endFill();
    }

    std::optional<views::ScreenData> lastReturned;
    std::function<void()> onActivated;
    bool takeBackKey = false;
    static inline int alive = 0;

protected:
    void onAdded(const std::optional<views::ScreenData>& returned) override
    {
        lastReturned = returned;
        note(returned ? QStringLiteral("added with %1 keys").arg(returned->size()) : QStringLiteral("added"));
        addEventListener(platform::BackKeyEvent::BACK_KEY, [this](platform::Event& e) {
            note(QStringLiteral("back key"));
            if (takeBackKey) e.preventDefault();
        });
    }
    void onCreationComplete() override { note(QStringLiteral("created")); }
    void onActivate() override
    {
        note(QStringLiteral("activated"));
        if (onActivated) onActivated();
    }
    void onDeactivate() override { note(QStringLiteral("deactivated")); }
    void onRemoved() override { note(QStringLiteral("removed")); }

private:
    void note(const QString& what) { journal_ << name_ + QStringLiteral(" ") + what; }
    QString name_;
    QStringList& journal_;
    platform::DisplayContainerPtr fill_;
};

class NavigatorTestEnv : public CoreTestEnv {
protected:
    using T = Code::ViewTransition;
    static constexpr QRgb kRed = 0xFF0000, kBlue = 0x0000FF, kGreen = 0x00FF00, kYellow = 0xFFFF00;

    void SetUp() override
    {
        CoreTestEnv::SetUp();
        setDensity(240);
        savedEase_ = platform::Tweener::defaultEase();
        platform::Tweener::setDefaultEase(QEasingCurve(QEasingCurve::Linear));
        JournalScreen::alive = 0;
        stage->addChild(navigator);
        for (auto [name, colour] : {std::pair{"A", kRed}, {"B", kBlue}, {"C", kGreen}, {"D", kYellow}})
            registerScreen(QString::fromLatin1(name), colour);
    }
    void TearDown() override
    {
        stage->removeChildren();
        navigator.reset();
        platform::Tweener::setDefaultEase(savedEase_);
        CoreTestEnv::TearDown();
    }

    void registerScreen(const QString& name, QRgb colour)
    {
        navigator->registry().add(name, [this, name, colour](const views::ScreenData&) {
            return std::make_shared<JournalScreen>(name, colour, journal);
        });
    }
    JournalScreen* top() const { return static_cast<JournalScreen*>(navigator->activeView().get()); }

    // The stage as the window would show it.
    platform::PixelBufferPtr frame() const
    {
        auto b = platform::PixelBuffer::create(stage->stageWidth(), stage->stageHeight(), false, 0xFFFFFFFF);
        b->draw(*stage);
        return b;
    }
    static QRgb rgb(const platform::PixelBufferPtr& b, int x, int y) { return b->pixel(x, y) & 0xFFFFFF; }

    // Runs frames until the running transition ends (bounded).
    void settle()
    {
        for (int i = 0; i < 120 && navigator->isTransitioning(); ++i) rt().advanceFrames(1);
        ASSERT_FALSE(navigator->isTransitioning());
    }

    static T slide(T::Direction d, T::Mode m, int ms = 300) { return T{T::Kind::Slide, d, m, true, ms}; }

    platform::StagePtr stage = platform::Stage::create(100, 200);
    std::shared_ptr<views::ViewNavigator> navigator = views::ViewNavigator::create();
    QStringList journal;

private:
    QEasingCurve savedEase_;
};
