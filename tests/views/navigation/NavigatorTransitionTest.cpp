// Transitions: pictures of both screens slide or fade on the frame clock
// (the live screens are hidden meanwhile), input is held, and requests and
// the back key during a transition are refused without harm; the journey's
// log of what each transition slides in.
#include "NavigatorTestEnv.h"
#include "harness/InputInjector.h"
#include "views/navigation/TransitionPictureLog.h"

#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

namespace {
class NavigatorTransitionTest : public NavigatorTestEnv {
protected:
    // A on top of the stack, settled; B about to come.
    void startOnA()
    {
        navigator->setFirstView(QStringLiteral("A"));
        rt().advanceFrames(1);
        journal.clear();
    }
    // Frames until the 300 ms transition is half way.
    void halfWay() { rt().advanceTime(150); }
};
}  // namespace

TEST_F(NavigatorTransitionTest, TheJumpSlidesTheNewScreenUpOverTheOld)
{
    startOnA();
    navigator->pushView(QStringLiteral("B"), {}, slide(T::Direction::Up, T::Mode::Cover));
    rt().advanceFrames(1);
    auto f = frame();
    EXPECT_EQ(rgb(f, 50, 150), kRed);  // B has only just begun to rise
    halfWay();
    f = frame();
    EXPECT_EQ(rgb(f, 50, 50), kRed);
    EXPECT_EQ(rgb(f, 50, 150), kBlue);
    settle();
    EXPECT_EQ(rgb(frame(), 50, 50), kBlue);
}

TEST_F(NavigatorTransitionTest, TheReturnSlidesTheOldScreenDownOffTheNew)
{
    startOnA();
    navigator->pushView(QStringLiteral("B"));
    settle();
    navigator->popView(slide(T::Direction::Down, T::Mode::Uncover));
    halfWay();
    const auto f = frame();
    EXPECT_EQ(rgb(f, 50, 50), kRed);    // the new A, uncovered
    EXPECT_EQ(rgb(f, 50, 150), kBlue);  // the old B, on its way down
    settle();
    EXPECT_EQ(rgb(frame(), 50, 150), kRed);
}

TEST_F(NavigatorTransitionTest, APushSlideMovesBothAndACrossFadeOfNoDurationEndsOnTheNextFrame)
{
    startOnA();
    navigator->pushView(QStringLiteral("B"), {}, slide(T::Direction::Left, T::Mode::Push));
    halfWay();
    auto f = frame();
    EXPECT_EQ(rgb(f, 25, 100), kRed);
    EXPECT_EQ(rgb(f, 75, 100), kBlue);
    settle();

    navigator->popView(T{T::Kind::CrossFade, T::Direction::Left, T::Mode::Push, false, 0});
    EXPECT_TRUE(navigator->isTransitioning());
    rt().advanceFrames(1);
    EXPECT_FALSE(navigator->isTransitioning());
    EXPECT_TRUE(journal.endsWith(QStringLiteral("A activated")));
    EXPECT_EQ(rgb(frame(), 50, 100), kRed);
}

TEST_F(NavigatorTransitionTest, TheSlideShowsPicturesTakenAtItsStartNotTheLiveScreens)
{
    startOnA();
    navigator->pushView(QStringLiteral("B"), {}, slide(T::Direction::Up, T::Mode::Cover));
    EXPECT_FALSE(top()->visible());  // hidden while its picture moves
    top()->repaint(kGreen);
    halfWay();
    EXPECT_EQ(rgb(frame(), 50, 150), kBlue);
    settle();
    EXPECT_TRUE(top()->visible());
    EXPECT_EQ(rgb(frame(), 50, 150), kGreen);
}

TEST_F(NavigatorTransitionTest, InputIsHeldWhileATransitionRuns)
{
    startOnA();
    int presses = 0;
    stage->addEventListener(platform::PointerEvent::MOUSE_DOWN, [&](platform::Event&) { ++presses; });
    platform::InputInjector mouse(*stage, platform::InputInjector::Source::Mouse);
    navigator->pushView(QStringLiteral("B"));
    EXPECT_TRUE(stage->inputHeld());
    mouse.tap({50, 50});
    EXPECT_EQ(presses, 0);
    settle();
    EXPECT_FALSE(stage->inputHeld());
    mouse.tap({50, 50});
    EXPECT_EQ(presses, 1);
}

TEST_F(NavigatorTransitionTest, RequestsDuringATransitionAreRefusedAndLogged)
{
    startOnA();
    navigator->pushView(QStringLiteral("B"));
    EXPECT_FALSE(navigator->pushView(QStringLiteral("C")));
    EXPECT_FALSE(navigator->popView());
    EXPECT_FALSE(navigator->replaceView(QStringLiteral("D")));
    EXPECT_EQ(logCount(QStringLiteral("a transition is running")), 3);
    settle();
    EXPECT_EQ(navigator->names(), (QStringList{"A", "B"}));
    EXPECT_EQ(JournalScreen::alive, 1);

    // The screen just shown may navigate at once from its activation.
    top()->onActivated = [this] { navigator->pushView(QStringLiteral("C")); };
    navigator->pushView(QStringLiteral("D"));
    settle();
    top()->onActivated = {};
    EXPECT_EQ(navigator->names(), (QStringList{"A", "B", "D"}));
}

TEST_F(NavigatorTransitionTest, TheBackKeyIsOfferedToTheTopScreenFirstAndOtherwisePops)
{
    startOnA();
    // On the first screen it does nothing and leaves the default alone.
    EXPECT_FALSE(stage->backKey());
    EXPECT_EQ(journal, QStringList{"A back key"});

    navigator->pushView(QStringLiteral("B"));
    // During the transition it is ignored: neither screen hears it.
    journal.clear();
    EXPECT_TRUE(stage->backKey());
    EXPECT_TRUE(journal.isEmpty());
    settle();

    top()->takeBackKey = true;
    EXPECT_TRUE(stage->backKey());
    EXPECT_EQ(navigator->length(), 2);
    top()->takeBackKey = false;
    EXPECT_TRUE(stage->backKey());
    settle();
    EXPECT_EQ(navigator->names(), QStringList{"A"});
}

TEST_F(NavigatorTransitionTest, DestroyingTheNavigatorMidTransitionReleasesTheInput)
{
    startOnA();
    navigator->pushView(QStringLiteral("B"));
    ASSERT_TRUE(stage->inputHeld());
    stage->removeChildren();
    navigator.reset();
    EXPECT_FALSE(stage->inputHeld());
    rt().advanceTime(1000);
    EXPECT_EQ(JournalScreen::alive, 0);
}

TEST_F(NavigatorTransitionTest, ThePictureLogWritesWhatEachTransitionSlidesInOnceAndNothingWithoutAFolder)
{
    startOnA();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    views::TransitionPictureLog log(*navigator, folder.path());
    views::TransitionPictureLog none(*navigator, folder.filePath(QStringLiteral("missing")));
    navigator->pushView(QStringLiteral("B"), {}, slide(T::Direction::Up, T::Mode::Cover));
    settle();
    navigator->popView(slide(T::Direction::Down, T::Mode::Uncover));
    settle();
    EXPECT_EQ(log.written(), 2);
    EXPECT_EQ(none.written(), 0);
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("missing"))));
    // The screen each one brought in, whole: B, then A again.
    for (auto [name, colour] : {std::pair{"transition-1.png", kBlue}, {"transition-2.png", kRed}}) {
        const QImage written(folder.filePath(QString::fromLatin1(name)));
        ASSERT_EQ(written.size(), QSize(100, 200)) << name;
        EXPECT_EQ(written.pixel(5, 5) & 0xFFFFFF, colour) << name;
        EXPECT_EQ(written.pixel(95, 195) & 0xFFFFFF, colour) << name;
    }
    EXPECT_FALSE(QFileInfo::exists(folder.filePath(QStringLiteral("transition-3.png"))));
}
