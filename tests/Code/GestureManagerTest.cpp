/*
 * Drives simulated mouse, touch and wheel input through a real stage and checks which gesture
 * events come out, in what order and with what numbers. A test that sends input first calls
 * startOnStage, which creates the stage, the injector and a running Core, then builds a recogniser
 * and hangs a GestureRecorder on it before the first press. The recorder copies events as they are
 * dispatched and can refuse downs. Time moves by advanceTime, so the hold and delay limits are hit
 * to the millisecond. Recogniser and recorder share the fixture's stage, so loops that restart it
 * must first take the old objects down.
 */
#include "GestureTestEnv.h"
#include "harness/GlobalStateReset.h"

#include <cmath>

using Code::GestureManager;
using Code::QNGestureEvent;
using Source = platform::InputInjector::Source;

// pressRelease sends no move between down and release, so the whole travel arrives with the
// release and the tap decision rests on the two end points and the hold time.
class GestureManagerTest : public GestureTestEnv {
protected:
    // Down at `from`, release at `to` after `holdMs`, on finger 1 or the mouse.
    void pressRelease(QPointF from, QPointF to, double holdMs)
    {
        injector->press(from);
        rt().advanceTime(holdMs);
        injector->release(to);
    }
};

// One press and release: travel is the offset of the release from the down point, and tap says
// whether a tap event must follow the touchUP.
struct TapCase {
    Source source;
    double holdMs;
    QPointF travel;
    bool tap;
};

TEST_F(GestureManagerTest, TapNeedsUnder500MsAndUnder50UnitsOnEachAxis)
{
    // Both limits are exclusive and the travel is judged per axis, not as a distance: {49, 49} is
    // about 69 units away and still taps, while {50, 0} does not, even after 10 ms. Negative
    // offsets check that the sign plays no part.
    const TapCase cases[] = {
        {Source::Mouse, 499, {49, 49}, true},  {Source::Mouse, 500, {0, 0}, false},
        {Source::Mouse, 10, {50, 0}, false},   {Source::Mouse, 10, {0, -50}, false},
        {Source::Touch, 499, {-49, 49}, true}, {Source::Touch, 500, {0, 0}, false},
        {Source::Touch, 10, {-50, 0}, false},  {Source::Touch, 10, {0, 50}, false},
    };
    for (const TapCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.source == Source::Touch ? "touch " : "mouse ") << c.holdMs << " ms, "
                                        << c.travel.x() << "," << c.travel.y());
        startOnStage(c.source);
        auto gm = makeRecogniser();
        GestureRecorder rec(*gm);
        const QPointF down(300, 400);
        pressRelease(down, down + c.travel, c.holdMs);

        // A tap is reported in addition to the touchUP and after it, never in its place.
        const QStringList expected =
            c.tap ? QStringList{"touchDown", "touchUP", "tap"} : QStringList{"touchDown", "touchUP"};
        EXPECT_EQ(rec.types(), expected);
        ASSERT_EQ(rec.of(QNGestureEvent::TOUCH_UP).size(), 1u);
        EXPECT_EQ(rec.of(QNGestureEvent::TOUCH_UP)[0].touch, down);  // the down point, not the release point
        if (c.tap) {
            EXPECT_EQ(rec.of(QNGestureEvent::TAP)[0].touch, down);
            EXPECT_EQ(rec.of(QNGestureEvent::TAP)[0].original, down);
        }
        // The recogniser goes first because it was built on the stage that the next round
        // replaces. View and Core follow, and the run state is reset last so that startOnStage can
        // start a fresh Core.
        gm.reset();
        view.reset();
        core.reset();
        harness::resetCoreRunState();
    }
}

TEST_F(GestureManagerTest, PointsAreStagePixelsTimesTheScaleFactor)
{
    // SetUp chose 240, where one unit is one pixel. At 480 the press at pixel (200, 300) must be
    // reported as (100, 150).
    setDensity(480);  // factor 0.5
    startOnStage(Source::Mouse);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->tap({200, 300});
    ASSERT_FALSE(rec.entries.empty());
    EXPECT_EQ(rec.entries[0].touch, QPointF(100, 150));
}

TEST_F(GestureManagerTest, MouseMovesWithinTheDelayAreDroppedAndTheFirstReportedCarriesAllTheTravel)
{
    startOnStage(Source::Mouse);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->press({100, 100});
    rt().advanceTime(10);
    injector->move({110, 100});
    rt().advanceTime(10);  // 20 ms: still not strictly more than the delay
    injector->move({120, 105});
    EXPECT_TRUE(rec.moves().empty());
    // Now 25 ms after the press, so this move is reported. The two dropped moves did not shift the
    // previous point, hence a delta of (30, 10) from (100, 100) and not (10, 5) from the last
    // dropped position.
    rt().advanceTime(5);
    injector->move({130, 110});
    // 16 ms is less than the delay, yet the move is reported: the delay runs from the press and is
    // not a minimum gap between reports.
    rt().advanceTime(16);
    injector->move({135, 110});

    const auto moves = rec.moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].previous, QPointF(100, 100));
    EXPECT_EQ(moves[0].delta, QPointF(30, 10));
    EXPECT_EQ(moves[0].original, QPointF(100, 100));
    EXPECT_EQ(moves[0].fingers, 1);
    EXPECT_EQ(moves[1].delta, QPointF(5, 0));
    EXPECT_EQ(moves[1].touch, QPointF(135, 110));
}

TEST_F(GestureManagerTest, ADelayOfZeroReportsTheFirstMoveAtOnce)
{
    startOnStage(Source::Mouse);
    auto gm = makeRecogniser();
    gm->delayMoveMillisec = 0;
    GestureRecorder rec(*gm);
    injector->press({100, 100});
    // The delay must be strictly exceeded, so even a delay of zero needs the clock to move on by 1
    // ms.
    rt().advanceTime(1);
    injector->move({101, 100});
    EXPECT_EQ(rec.moves().size(), 1u);
}

TEST_F(GestureManagerTest, TouchSwallowsFourMovesAndMeasuresTheFifthFromTheStart)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    ASSERT_TRUE(gm->usesTouchSource());
    injector->fingerDown(1, {100, 100});
    // The moves go to x = 110, 120, up to 160. The first four are swallowed by count, though 25 ms
    // is already enough for a mouse move; the fifth, at 150, carries the 50 units since the down,
    // and the sixth its own 10.
    for (int i = 1; i <= 6; ++i) {
        rt().advanceTime(25);
        injector->fingerMove(1, {100.0 + 10 * i, 100});
    }
    const auto moves = rec.moves();
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(moves[0].touch, QPointF(150, 100));
    EXPECT_EQ(moves[0].previous, QPointF(100, 100));
    EXPECT_EQ(moves[0].delta, QPointF(50, 0));
    EXPECT_EQ(moves[1].previous, QPointF(150, 100));
    EXPECT_EQ(moves[1].delta, QPointF(10, 0));
}

TEST_F(GestureManagerTest, SpreadCountsEachOffsetAsAtLeastOne)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->pinch({500, 500}, 100, 200, 10, 25);
    ASSERT_FALSE(rec.moves().empty());
    EXPECT_EQ(rec.moves().back().fingers, 2);
    // The fingers stay level, so the vertical offset is 0 and counts as 1 in the spread. The zooms
    // of successive reports multiply to last spread over first, here sqrt(40001) / sqrt(10001),
    // slightly under 2.
    EXPECT_NEAR(rec.zoomProduct(), std::sqrt(200.0 * 200 + 1) / std::sqrt(100.0 * 100 + 1), 1e-12);
    EXPECT_NEAR(rec.zoomProduct(), 1.999925, 5e-7);
}

TEST_F(GestureManagerTest, PinchingBelowATwentiethHoldsTheScaleAt005)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->fingerDown(1, {400, 500});
    injector->fingerDown(2, {600, 500});
    // Sets the fingers s units apart around x = 500. It makes two moves, so the first two calls
    // use up the four swallowed ones.
    auto spreadTo = [&](double s) {
        rt().advanceTime(25);
        injector->fingerMove(1, {500 - s / 2, 500});
        rt().advanceTime(25);
        injector->fingerMove(2, {500 + s / 2, 500});
    };
    // The start spread is 200, so 20 gives a scale of about 0.1 and 8 would give about 0.04, which
    // is held at 0.05. The product still covers the whole pinch because the first report is
    // measured from the start spread.
    for (double s : {180.0, 140.0, 100.0, 60.0, 20.0, 8.0}) spreadTo(s);
    EXPECT_NEAR(rec.zoomProduct(), 0.05, 1e-12);
    const std::size_t before = rec.moves().size();
    spreadTo(4);
    // Closing further still reports both moves, but the scale stays at its floor from one to the
    // next, so their zoom is 1.
    ASSERT_EQ(rec.moves().size(), before + 2);
    EXPECT_DOUBLE_EQ(rec.moves()[before].zoom, 1);
    EXPECT_DOUBLE_EQ(rec.moves()[before + 1].zoom, 1);
}

TEST_F(GestureManagerTest, TwoFingerDeltaOfAlternatingMovesAddsUpToTheMidpointTravel)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->fingerDown(1, {400, 500});
    injector->fingerDown(2, {600, 500});
    for (int i = 1; i <= 10; ++i) {
        rt().advanceTime(25);
        // Odd steps move finger 1, even steps finger 2. The integer division gives both fingers of
        // a pair the same offset: 10 for steps 1 and 2, 50 for steps 9 and 10.
        injector->fingerMove(i % 2 ? 1 : 2, {(i % 2 ? 400.0 : 600.0) + 10 * ((i + 1) / 2), 500});
    }
    // After the four swallowed moves: six reports. The first is measured from
    // the start points (half the midpoint's travel since the down); from then
    // on the deltas add up to the midpoint's travel, 500 -> 525 -> 550.
    const auto moves = rec.moves();
    ASSERT_EQ(moves.size(), 6u);
    EXPECT_EQ(moves[0].delta, QPointF(12.5, 0));
    QPointF sum(0, 0);
    for (std::size_t i = 1; i < moves.size(); ++i) sum += *moves[i].delta;
    EXPECT_NEAR(sum.x(), 25, 1e-9);
    EXPECT_NEAR(sum.y(), 0, 1e-9);
}

TEST_F(GestureManagerTest, AfterOneFingerOfAPinchLiftsTheOtherReportsNothingUntilANewDown)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->fingerDown(1, {400, 500});
    injector->fingerDown(2, {600, 500});
    injector->fingerUp(2, {600, 500});
    // The count on a touchUP is of the fingers still down, without the one that lifted.
    EXPECT_EQ(rec.of(QNGestureEvent::TOUCH_UP).back().fingers, 1);
    // Eight moves are twice the number swallowed at the start of a touch gesture, so the silence
    // cannot come from that count.
    for (int i = 1; i <= 8; ++i) {
        rt().advanceTime(25);
        injector->fingerMove(1, {400.0 + 10 * i, 500});
    }
    EXPECT_TRUE(rec.moves().empty());

    // The new finger pairs up with finger 1, which never lifted, so the reports resume with two
    // fingers.
    injector->fingerDown(3, {700, 500});
    for (int i = 1; i <= 6; ++i) {
        rt().advanceTime(25);
        injector->fingerMove(3, {700.0 + 10 * i, 500});
    }
    EXPECT_FALSE(rec.moves().empty());
    EXPECT_EQ(rec.moves().back().fingers, 2);
}

TEST_F(GestureManagerTest, AThirdFingerReportsItsDownButIsNotTracked)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->fingerDown(1, {400, 500});
    injector->fingerDown(2, {600, 500});
    injector->fingerDown(3, {500, 800});
    const auto downs = rec.of(QNGestureEvent::TOUCH_DOWN);
    ASSERT_EQ(downs.size(), 3u);
    EXPECT_EQ(downs[0].fingers, 1);
    EXPECT_EQ(downs[1].fingers, 2);
    EXPECT_EQ(downs[2].fingers, 3);
    for (int i = 1; i <= 8; ++i) {
        rt().advanceTime(25);
        injector->fingerMove(3, {500.0 + 10 * i, 800});
    }
    EXPECT_TRUE(rec.moves().empty());
    rt().advanceTime(25);
    // The fifth of these moves is the one reported, which shows that the eight moves of the
    // untracked finger did not use up the four swallowed ones. The report says two fingers
    // although three are down.
    for (int i = 0; i < 5; ++i) injector->fingerMove(1, {401.0 + i, 500});
    ASSERT_EQ(rec.moves().size(), 1u);  // the tracked finger still reports
    EXPECT_EQ(rec.moves()[0].fingers, 2);
}

struct WheelCase {
    int delta;
    platform::Modifiers mods;
    double zoom, rotation;
};

TEST_F(GestureManagerTest, WheelZoomsOrWithAModifierRotates)
{
    startOnStage(Source::Mouse);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    platform::Modifiers ctrl, command;
    ctrl.control = true;
    command.command = true;
    // A wheel step is worth 0.01 of zoom, so 3 gives 1.03 and -3 gives 0.97. With control or
    // command held it is worth 0.1 of rotation instead, and the zoom stays at 1.
    const WheelCase cases[] = {
        {3, {}, 1.03, 0},
        {-3, {}, 0.97, 0},
        {3, ctrl, 1, 0.3},
        {-6, command, 1, -0.6},
    };
    for (const WheelCase& c : cases) {
        rec.entries.clear();
        injector->wheel({300, 300}, c.delta, c.mods);
        ASSERT_EQ(rec.types(), QStringList{"touchMoveZoomRotate"});
        const auto& e = rec.entries[0];
        EXPECT_DOUBLE_EQ(e.zoom, c.zoom);
        EXPECT_DOUBLE_EQ(e.rotation, c.rotation);
        EXPECT_EQ(e.fingers, 2);
        EXPECT_EQ(e.delta, QPointF(0, 0));
        // The wheel has no finger position: the three points are left unset, while the delta is
        // set and zero.
        EXPECT_FALSE(e.touch.has_value());
        EXPECT_FALSE(e.previous.has_value());
        EXPECT_FALSE(e.original.has_value());
    }
}

TEST_F(GestureManagerTest, AngleOfTheLineFromP1ToP2)
{
    struct Case {
        QPointF to;
        double degrees;
    };
    // Straight down is 0, as y grows downwards, and the angle falls through right (-90) and up
    // (-180) to left (-270). Just below left it nears +90, so a full turn's jump lies there. An
    // offset under 1 unit on both axes gives 0: {-0.9, 0.9} would otherwise be 45.
    const Case cases[] = {{{0, 5}, 0},      {{5, 0}, -90},   {{0, -5}, -180}, {{-5, 0}, -270}, {{5, 5}, -45},
                          {{-5, -5}, -225}, {{0.5, 0.5}, 0}, {{-5, 5}, 45},   {{5, -5}, -135}, {{-0.9, 0.9}, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.to.x() << "," << c.to.y());
        EXPECT_NEAR(GestureManager::getAngolo({0, 0}, c.to), c.degrees, 1e-12);
        EXPECT_NEAR(GestureManager::getAngolo({10, 10}, QPointF(10, 10) + c.to), c.degrees, 1e-12);
    }
}

TEST_F(GestureManagerTest, TwistingThroughStraightLeftJumpsByAFullTurn)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    const QPointF centre(500, 500);
    auto onCircle = [&](double deg) {
        const double r = 100, a = deg * M_PI / 180;
        return centre + QPointF(r * std::cos(a), r * std::sin(a));
    };
    // Finger 2 sits on finger 1 (the centre) at 170 degrees screen angle and
    // goes round through 180 (straight left) to 190.
    injector->fingerDown(1, centre);
    injector->fingerDown(2, onCircle(170));
    // Four moves on the spot use up the swallowed ones without turning, so that 172 is the first
    // move reported.
    for (int i = 0; i < 4; ++i) {
        rt().advanceTime(25);
        injector->fingerMove(2, onCircle(170));
    }
    for (double deg = 172; deg <= 190; deg += 4) {
        rt().advanceTime(25);
        injector->fingerMove(2, onCircle(deg));
    }
    // 172 is measured from the start (170); 180 lies straight left: the
    // angle goes from about 86 to -270.
    const auto moves = rec.moves();
    // getAngolo gives 82 at 172 degrees, 86 at 176 and -270 at 180, hence -270 - 86 = -356. The
    // loop's last step is 188, which makes five reports.
    const double expected[] = {2, 4, -356, 4, 4};
    ASSERT_EQ(moves.size(), std::size(expected));
    for (std::size_t i = 0; i < moves.size(); ++i) {
        EXPECT_NEAR(moves[i].rotation, expected[i], 1e-9) << i;
        EXPECT_NEAR(moves[i].zoom, 1, 1e-3) << i;  // the 1-unit floor of a spread offset wobbles it
    }
}

TEST_F(GestureManagerTest, ARefusedDownOpensNoGesture)
{
    for (Source source : {Source::Mouse, Source::Touch}) {
        SCOPED_TRACE(source == Source::Touch ? "touch" : "mouse");
        startOnStage(source);
        auto gm = makeRecogniser();
        GestureRecorder rec(*gm);
        rec.refuseDowns = true;
        injector->press({100, 100});
        for (int i = 1; i <= 8; ++i) {
            rt().advanceTime(30);
            injector->move({100.0 + i, 100});
        }
        injector->release({108, 100});
        // The release comes after 240 ms and 8 units of travel, well within the tap limits, so it
        // is the refusal that keeps the tap away. The touchUP has no point because no down was
        // accepted.
        EXPECT_EQ(rec.types(), (QStringList{"touchDown", "touchUP"}));
        EXPECT_FALSE(rec.of(QNGestureEvent::TOUCH_UP)[0].touch.has_value());
        gm.reset();
        view.reset();
        core.reset();
        harness::resetCoreRunState();
    }
}

TEST_F(GestureManagerTest, ARefusedSecondFingerClosesTheGestureTheFirstOpened)
{
    startOnStage(Source::Touch);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->fingerDown(1, {100, 100});
    // Set after the first down, so finger 1 has opened a gesture by the time finger 2 is refused.
    rec.refuseDowns = true;
    injector->fingerDown(2, {300, 100});
    for (int i = 1; i <= 8; ++i) {
        rt().advanceTime(30);
        injector->fingerMove(1, {100.0 + 10 * i, 100});
    }
    EXPECT_TRUE(rec.moves().empty());
}

TEST_F(GestureManagerTest, ADisabledRecogniserReportsNothing)
{
    startOnStage(Source::Mouse);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    gm->Enabled = false;
    injector->drag({100, 100}, {200, 200}, 5, 30);
    injector->wheel({100, 100}, 3);
    EXPECT_TRUE(rec.entries.empty());
    // Enabling takes effect with the next press; nothing from the silent period is reported late.
    gm->Enabled = true;
    injector->tap({100, 100});
    EXPECT_EQ(rec.types(), (QStringList{"touchDown", "touchUP", "tap"}));
}

TEST_F(GestureManagerTest, AnOpenMessageBoxSilencesEveryRecogniser)
{
    startOnStage(Source::Touch);
    auto scene = makeRecogniser();
    auto puppet = makeRecogniser();
    GestureRecorder a(*scene), b(*puppet);
    auto box = Components::MessageBox::Show(*view, QStringLiteral("Ciao"));
    rt().advanceFrames(1);
    ASSERT_EQ(Components::MessageBox::istanzeAttive(), 1);
    injector->tap({100, 100});
    injector->pinch({500, 500}, 100, 300, 8, 30);
    EXPECT_TRUE(a.entries.empty());
    EXPECT_TRUE(b.entries.empty());

    box->Close();
    // No frame passes between Close and this tap, so input must come through again as soon as the
    // box is closed.
    injector->tap({100, 100});
    EXPECT_EQ(a.types(), (QStringList{"touchDown", "touchUP", "tap"}));
    EXPECT_EQ(b.types(), a.types());
}

TEST_F(GestureManagerTest, AMouseReleaseDroppedUnderABoxLeavesTheDragOpen)
{
    startOnStage(Source::Mouse);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->press({100, 100});
    auto box = Components::MessageBox::Show(*view, QStringLiteral("Ciao"));
    rt().advanceFrames(1);
    injector->release({100, 100});
    box->Close(1, false);
    rt().advanceTime(30);
    injector->move({140, 100});
    // The release never reached the recogniser, so the gesture from the press is still open, and a
    // move without a new press is measured from (100, 100).
    ASSERT_EQ(rec.moves().size(), 1u);
    EXPECT_EQ(rec.moves()[0].delta, QPointF(40, 0));
}

TEST_F(GestureManagerTest, DisposeAndDestructionBothStopTheReports)
{
    startOnStage(Source::Touch);
    auto disposed = makeRecogniser();
    int heard = 0;
    disposed->addEventListener(QNGestureEvent::TOUCH_DOWN, [&](platform::Event&) { ++heard; });
    // The other recogniser goes out of scope without a Dispose call, so its destructor alone has
    // to end the reports.
    disposed->Dispose();
    {
        auto dropped = makeRecogniser();
        dropped->addEventListener(QNGestureEvent::TOUCH_DOWN, [&](platform::Event&) { ++heard; });
        injector->tap({50, 50});
        EXPECT_EQ(heard, 1);  // only the live one
    }
    injector->tap({50, 50});  // the destroyed one's stage listeners must not run
    injector->pinch({500, 500}, 100, 200);
    EXPECT_EQ(heard, 1);
}

TEST_F(GestureManagerTest, TheTouchedObjectIsTheTargetOfTheDown)
{
    startOnStage(Source::Touch);
    auto button = platform::DisplayContainer::create();
    // The filled square gives the hit test something to find at (50, 50). The recogniser sits on
    // the stage, so the button is known to it only as the object touched.
    button->graphics().beginFill(0xff0000);
    button->graphics().drawRect(0, 0, 100, 100);
    view->addChild(button);
    auto gm = makeRecogniser();
    GestureRecorder rec(*gm);
    injector->tap({50, 50});
    ASSERT_EQ(rec.types(), (QStringList{"touchDown", "touchUP", "tap"}));
    EXPECT_EQ(rec.entries[0].object, button);
    EXPECT_EQ(rec.entries[2].object, button);
}

TEST_F(GestureManagerTest, AnOwnerOffTheStageIsLoggedAndReportsNothing)
{
    startOnStage(Source::Mouse);
    // This container is never added to a stage, so the tap on the real one cannot reach the
    // recogniser, and the log entry is the one sign of it.
    auto offStage = platform::DisplayContainer::create();
    Code::GestureManager gm(*offStage);
    GestureRecorder rec(gm);
    injector->tap({10, 10});
    EXPECT_TRUE(rec.entries.empty());
    EXPECT_EQ(logCount(QStringLiteral("not on the stage")), 1);
}
