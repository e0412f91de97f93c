// The whole journey through the real app in a real window, as one test:
// from a fresh storage folder, every step a user takes, in one run, then
// the window closed and a second start that finds what the first left.
// Driven by real X pointer and key events (xdotool), checked on pictures of
// the window and on the files the app writes. The steps live in
// Journey*Steps.cpp, one part of the app each.
// Run by scripts/run-x-tests.sh under Xvfb; skips itself elsewhere.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

// On the tablet the app opens with, and on a large tablet.
class WholeJourneyRealXTest : public ::testing::TestWithParam<journey::App::Options> {};

TEST_P(WholeJourneyRealXTest, FromAFreshStartToASecondStart)
{
    if (!journey::realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    journey::App app(GetParam());
    ASSERT_TRUE(app.start());
    journey::Trip trip{app, app.screenUnits(), journey::iconScaleOf(app.screenUnits()), {}};

    // The editor screen.
    ASSERT_TRUE(passTheSplash(trip));
    ASSERT_TRUE(addASpeechBalloonWithText(trip));
    ASSERT_TRUE(saveToTheGallery(trip));
    // The help, opened in landscape.
    ASSERT_TRUE(newLandscapeSceneFromTheGallery(trip));
    ASSERT_TRUE(readTheHelpInLandscape(trip));
    // The end, and a second start.
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
    ASSERT_TRUE(quitAndStartAgain(trip));
    ASSERT_TRUE(theGalleryIsAsLeft(trip));
    ASSERT_TRUE(theHelpOpensOnItsFirstPageAgain(trip));
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeJourneyRealXTest,
                         ::testing::Values(journey::App::Options{{768, 1024}, 160, {}},
                                           journey::App::Options{{1536, 2048}, 320, {}}),
                         [](const auto& info) { return info.param.screen.width() == 768 ? "Tablet" : "LargeTablet"; });
