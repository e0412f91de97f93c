// Taps on the scene: selection, and the double taps that start and end item
// edit mode.
#include "ScenaInputTestEnv.h"

namespace {

// Drives the scene with simulated taps on a fresh stage for each test and checks three results:
// the selection, item edit mode and the recorded scene events. The setup starts the scene before
// adding its items, because they go into the scene's container. Simulated time decides which taps
// pair up, so tests let 1000 ms or more pass where an earlier tap must not join the next pair.
class ScenaInputTapTest : public ScenaInputTestEnv {
protected:
    void SetUp() override
    {
        ScenaInputTestEnv::SetUp();
        start();
        // With 60-unit sides the puppet covers 50 to 110 on both axes and the other item 250 to
        // 310 across, so the tap points hit their centres and kEmpty misses both.
        puppet = addSquare<FakePuppet>({50, 50});
        other = addSquare({250, 50});
    }
    static constexpr QPointF kOnPuppet{80, 80}, kOnOther{280, 80}, kEmpty{200, 400};
    std::shared_ptr<FakePuppet> puppet;
    std::shared_ptr<RectItem> other;
};

}  // namespace

TEST_F(ScenaInputTapTest, DoubleTapOnAPuppetStartsEditModeAndADoubleTapElsewhereEndsIt)
{
    tapTwice(kOnPuppet, kOnPuppet);
    EXPECT_TRUE(scena->inEditObject());
    EXPECT_EQ(scena->selezione(), puppet);
    EXPECT_EQ(events, (QStringList{"scenaChanged", "aggiornaInterfaccia"}));

    events.clear();
    rt().advanceTime(1000);
    tapTwice(kEmpty, kEmpty);
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_EQ(scena->selezione(), puppet);  // ending edit mode keeps the selection
    EXPECT_EQ(events, (QStringList{"scenaChanged", "aggiornaInterfaccia"}));
}

struct DoubleTapCase {
    const char* name;
    // Measured from release to release; at least 10, since tapTwice takes the second tap's 10 ms
    // hold out of the wait.
    double gapMs;
    // Ignored when otherItem is set.
    QPointF offset;  // of the second tap from the first
    bool otherItem;
    bool doppio;
};

TEST_F(ScenaInputTapTest, ADoubleTapNeedsUnder800MsUnder50UnitsAndTheSameItem)
{
    const DoubleTapCase cases[] = {
        {"799 ms, 49 units", 799, {49, 49}, false, true}, {"800 ms", 800, {0, 0}, false, false},
        {"50 units across", 200, {50, 0}, false, false},  {"50 units down", 200, {0, -50}, false, false},
        {"another item", 200, {0, 0}, true, false},
    };
    // A wide puppet so that 50 units away is still on it.
    puppet->graphics().beginFill(0xFF0000);
    // Covers 50 to 250 on both axes, so the offset taps at (169, 169), (170, 120) and (120, 70)
    // all stay on the puppet.
    puppet->graphics().drawRect(0, 0, 200, 200);
    puppet->graphics().endFill();
    other->setPosition(300, 300);
    const QPointF first(120, 120);
    for (const DoubleTapCase& c : cases) {
        SCOPED_TRACE(c.name);
        rt().advanceTime(2000);
        // The limit holds per axis: 49 by 49 is about 69 units diagonally, yet still counts. For
        // 799 ms the clock moves 789, then the hold adds 10.
        tapTwice(first, c.otherItem ? QPointF(330, 330) : first + c.offset, c.gapMs);
        EXPECT_EQ(scena->inEditObject(), c.doppio);
        // Edit mode left on by a passing case would carry into the next one.
        scena->EditObjectEnd();
    }
}

TEST_F(ScenaInputTapTest, AThirdQuickTapIsASingleTapAndDoesNothingInEditMode)
{
    tapTwice(kOnPuppet, kOnPuppet);
    ASSERT_TRUE(scena->inEditObject());
    events.clear();
    // The third release comes 110 ms after the second, well inside the limit, so only the
    // completed pair keeps it from counting as another double tap.
    rt().advanceTime(100);
    tapAt(kOnPuppet);
    EXPECT_TRUE(scena->inEditObject());
    EXPECT_TRUE(events.isEmpty());
    // Nor does a single tap elsewhere, even on another item.
    rt().advanceTime(100);
    tapAt(kOnOther);
    EXPECT_TRUE(scena->inEditObject());
    EXPECT_EQ(scena->selezione(), puppet);
}

TEST_F(ScenaInputTapTest, ADoubleTapOnAnotherItemEndsEditModeAndKeepsTheSelection)
{
    tapTwice(kOnPuppet, kOnPuppet);
    ASSERT_TRUE(scena->inEditObject());
    rt().advanceTime(1000);
    tapTwice(kOnOther, kOnOther);
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_EQ(scena->selezione(), puppet);
}

TEST_F(ScenaInputTapTest, ADoubleTapOnAnObjectSelectsItWithoutEditMode)
{
    tapTwice(kOnOther, kOnOther);
    EXPECT_EQ(scena->selezione(), other);
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ScenaInputTapTest, ADoubleTapOnABalloonStartsItsTextEditing)
{
    auto balloon = addSquare<FakeBalloon>({50, 300});
    tapTwice({80, 330}, {80, 330});
    EXPECT_EQ(scena->selezione(), balloon);
    EXPECT_TRUE(scena->inEditObject());
}

TEST_F(ScenaInputTapTest, ATapOnEmptySpaceClearsTheSelectionAndADoubleTapThereStartsNothing)
{
    // Something must be selected first, or the null check below would pass without any clearing.
    tapAt(kOnOther);
    ASSERT_EQ(scena->selezione(), other);
    rt().advanceTime(1000);
    tapTwice(kEmpty, kEmpty);
    EXPECT_EQ(scena->selezione(), nullptr);
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_TRUE(events.isEmpty());
}

TEST_F(ScenaInputTapTest, ReleasedControlsHearNothingUntilStartedAgain)
{
    scena->RilasciaControlli();
    tapAt(kOnOther);
    EXPECT_EQ(scena->selezione(), nullptr);
    scena->InizializzaControlli();
    rt().advanceTime(1000);
    tapAt(kOnOther);
    EXPECT_EQ(scena->selezione(), other);
}
