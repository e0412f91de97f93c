// The view navigator's stack: only the top screen exists, the one below is
// made anew when the top pops and receives its returned object, replace
// swaps the top, the notices come in their order, and failures leave the
// navigator as it was.
#include "NavigatorTestEnv.h"

#include <stdexcept>

namespace {
// Adds nothing to the base fixture. GoogleTest builds a new fixture object for each test, so
// stack, journal and registered screens A to D start fresh and a screen registered in one test is
// unknown to the next.
class ViewNavigatorTest : public NavigatorTestEnv {};
}  // namespace

// The first screen has no transition to wait for: its added and created notices come inside
// setFirstView, its activation only with a frame.
TEST_F(ViewNavigatorTest, TheFirstScreenIsCreatedAtOnceAndActiveFromTheNextFrame)
{
    ASSERT_TRUE(navigator->setFirstView(QStringLiteral("A")));
    EXPECT_EQ(journal, (QStringList{"A added", "A created"}));
    EXPECT_TRUE(top()->visible());
    EXPECT_FALSE(top()->isActive());
    rt().advanceFrames(1);
    EXPECT_EQ(journal.last(), QStringLiteral("A activated"));
    // Refused because the stack already has a screen; A stays on top, and the size check below
    // reads it.
    EXPECT_FALSE(navigator->setFirstView(QStringLiteral("B")));
    // The screen is in units: at density 240 a pixel is a unit.
    EXPECT_EQ(top()->screenSize(), QSizeF(100, 200));
}

TEST_F(ViewNavigatorTest, APushShowsTheNewScreenAndThenRemovesTheOneBelow)
{
    navigator->setFirstView(QStringLiteral("A"));
    rt().advanceFrames(1);
    // Held weakly so the test itself does not keep A alive; a shared pointer here would make the
    // expired and alive checks below fail.
    std::weak_ptr<views::Screen> first = navigator->activeView();
    journal.clear();

    ASSERT_TRUE(navigator->pushView(QStringLiteral("B"), views::ScreenData().set(QStringLiteral("k"), 1)));
    // B is fully built before A hears that it is deactivated, so a B that cannot be built leaves A
    // active.
    EXPECT_EQ(journal, (QStringList{"B added", "B created", "A deactivated"}));
    EXPECT_EQ(top()->data().number(QStringLiteral("k")), 1);
    EXPECT_EQ(JournalScreen::alive, 2);  // both until the transition ends
    settle();
    // A is removed before B is activated, so B's activation already finds the old screen gone.
    EXPECT_EQ(journal, (QStringList{"B added", "B created", "A deactivated", "A removed", "B activated"}));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(JournalScreen::alive, 1);
    EXPECT_EQ(navigator->names(), (QStringList{"A", "B"}));
    EXPECT_EQ(navigator->numChildren(), 2);  // the screen and the transition layer
}

TEST_F(ViewNavigatorTest, APopMakesTheScreenBelowAnewWithItsDataAndHandsItTheReturnedObject)
{
    navigator->setFirstView(QStringLiteral("A"), views::ScreenData().set(QStringLiteral("first"), true));
    navigator->pushView(QStringLiteral("B"));
    settle();
    // Must be set before the pop: popView makes the new A and passes it this object at once. Its
    // two keys give the notice "added with 2 keys".
    top()->setResult(views::ScreenData().set(QStringLiteral("newScene"), true).set(QStringLiteral("x"), 2));
    journal.clear();

    ASSERT_TRUE(navigator->popView());
    EXPECT_EQ(journal, (QStringList{"A added with 2 keys", "A created", "B deactivated"}));
    EXPECT_TRUE(top()->lastReturned->flag(QStringLiteral("newScene")));
    EXPECT_TRUE(top()->data().flag(QStringLiteral("first")));
    settle();
    // Skips the three notices checked before the transition ended and looks at what the end added.
    EXPECT_EQ(journal.mid(3), (QStringList{"B removed", "A activated"}));
    EXPECT_EQ(JournalScreen::alive, 1);

    // A screen that returns nothing hands over none, not an empty object.
    navigator->pushView(QStringLiteral("B"));
    settle();
    navigator->popView();
    // Readable before settle, since the remade A is already the active view while B is still
    // leaving.
    EXPECT_FALSE(top()->lastReturned.has_value());
    settle();
    // The first screen never pops.
    EXPECT_FALSE(navigator->popView());
    EXPECT_EQ(navigator->length(), 1);
}

TEST_F(ViewNavigatorTest, AReplaceSwapsTheTopSoItsPopReturnsToTheScreenBelowIt)
{
    navigator->setFirstView(QStringLiteral("A"));
    navigator->pushView(QStringLiteral("B"));
    settle();
    ASSERT_TRUE(navigator->replaceView(QStringLiteral("C"), views::ScreenData().set(QStringLiteral("w"), 640)));
    settle();
    EXPECT_EQ(navigator->names(), (QStringList{"A", "C"}));
    EXPECT_EQ(top()->data().number(QStringLiteral("w")), 640);
    // The journal was not cleared in this test, so it is searched for the notice instead of
    // compared whole.
    EXPECT_TRUE(journal.contains(QStringLiteral("B removed")));
    top()->setResult(views::ScreenData().set(QStringLiteral("from"), QStringLiteral("C")));
    navigator->popView();
    settle();
    EXPECT_EQ(navigator->names(), QStringList{"A"});
    EXPECT_EQ(top()->lastReturned->text(QStringLiteral("from")), QStringLiteral("C"));
}

TEST_F(ViewNavigatorTest, AScreenThatCannotBeMadeIsLoggedAndTheNavigatorStaysUsable)
{
    navigator->setFirstView(QStringLiteral("A"));
    rt().advanceFrames(1);
    const auto first = navigator->activeView();
    // The four names fail at different points: the factory throws, the factory returns null, the
    // screen throws once it is built, and the name has no factory.
    navigator->registry().add(QStringLiteral("Throws"), [](const views::ScreenData&) -> views::ScreenPtr {
        throw std::runtime_error("no memory for the picker");
    });
    navigator->registry().add(QStringLiteral("Null"), [](const views::ScreenData&) { return views::ScreenPtr(); });
    // Fails latest of the four, in its creation notice, when the navigator already holds a screen
    // that it has to take off again.
    struct BrokenScreen : views::Screen {
        using Screen::Screen;
        void onCreationComplete() override { throw std::runtime_error("layout failed"); }
    };
    navigator->registry().add<BrokenScreen>(QStringLiteral("Broken"));

    for (const char* name : {"Throws", "Null", "Broken", "NotRegistered"}) {
        EXPECT_FALSE(navigator->pushView(QString::fromLatin1(name))) << name;
        EXPECT_FALSE(navigator->isTransitioning());
        // Compares pointers, so it proves that the very same A is still there and not one made
        // anew.
        EXPECT_EQ(navigator->activeView(), first);
        EXPECT_TRUE(first->isActive());
        EXPECT_EQ(navigator->length(), 1);
        EXPECT_FALSE(stage->inputHeld());
    }
    // One entry for each failed push, carrying the exception's own text where there was one.
    EXPECT_EQ(logCount(QStringLiteral("no memory for the picker")), 1);
    EXPECT_EQ(logCount(QStringLiteral("layout failed")), 1);
    EXPECT_EQ(logCount(QStringLiteral("made no screen")), 1);
    EXPECT_EQ(logCount(QStringLiteral("\"NotRegistered\"")), 1);
    EXPECT_EQ(navigator->numChildren(), 2);  // nothing of the broken screens left behind

    EXPECT_TRUE(navigator->pushView(QStringLiteral("B")));
    settle();
    EXPECT_EQ(navigator->names(), (QStringList{"A", "B"}));
}

TEST_F(ViewNavigatorTest, WhenTheScreenBelowCannotBeMadeAgainThePopIsRefusedAndTheTopStays)
{
    bool fail = false;
    // Captures the flag by reference, so the one registered factory can be switched between
    // working and throwing during the test.
    navigator->registry().add(QStringLiteral("Fragile"), [&](const views::ScreenData&) -> views::ScreenPtr {
        if (fail) throw std::runtime_error("cannot come back");
        return std::make_shared<JournalScreen>(QStringLiteral("F"), kRed, journal);
    });
    navigator->setFirstView(QStringLiteral("Fragile"));
    navigator->pushView(QStringLiteral("B"));
    settle();
    fail = true;
    // A pop has to make the lower screen again, so the throwing factory stops it before B is
    // deactivated or taken off the stack.
    EXPECT_FALSE(navigator->popView());
    EXPECT_EQ(navigator->names(), (QStringList{"Fragile", "B"}));
    EXPECT_TRUE(top()->isActive());
    fail = false;
    // The refused pop left nothing half done: the same request now succeeds and the stack goes
    // from two names to one.
    EXPECT_TRUE(navigator->popView());
    settle();
    EXPECT_EQ(navigator->length(), 1);
}
