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
    journey::Trip trip(app);

    // The editor screen and a balloon.
    ASSERT_TRUE(passTheSplash(trip));
    ASSERT_TRUE(addASpeechBalloonWithText(trip));
    // A puppet, posed; the gallery: saved, opened again, duplicated, one deleted.
    ASSERT_TRUE(addAPuppetByDoubleClick(trip));
    ASSERT_TRUE(poseAHand(trip));
    ASSERT_TRUE(saveAndOpenTheSceneAgain(trip));
    ASSERT_TRUE(changeItAndDuplicate(trip));
    ASSERT_TRUE(deleteOneOfThem(trip));
    // A background framed, two objects, the picture shared.
    ASSERT_TRUE(aBackgroundFromThePicker(trip));
    ASSERT_TRUE(frameItByHoldingAnArrow(trip));
    ASSERT_TRUE(addTwoObjects(trip));
    ASSERT_TRUE(savePictureAndAcceptTheReview(trip));
    ASSERT_TRUE(sendByEmail(trip));
    // A custom puppet from the camera's face.
    ASSERT_TRUE(newPuppetFromTheCamera(trip));
    ASSERT_TRUE(placeThePhotoAndCutTheFace(trip));
    ASSERT_TRUE(dressTheNewPuppet(trip));
    ASSERT_TRUE(thePickerListsItFirst(trip));
    // Saved once more; a new landscape scene, the help opened there and the
    // background picker, first opened in portrait.
    ASSERT_TRUE(saveWithTheQuestionAnsweredYes(trip));
    ASSERT_TRUE(newLandscapeSceneFromTheGallery(trip));
    ASSERT_TRUE(readTheHelpInLandscape(trip));
    ASSERT_TRUE(theBackgroundPickerInLandscape(trip));
    // The end, and a second start: the gallery, the custom puppet and the
    // settings as they were left, the help on its first page.
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
    ASSERT_TRUE(quitAndStartAgain(trip));
    ASSERT_TRUE(theGalleryIsAsLeft(trip));
    ASSERT_TRUE(theCustomPuppetIsAsLeft(trip));
    ASSERT_TRUE(theReviewPromptStaysAway(trip));
    ASSERT_TRUE(theHelpOpensOnItsFirstPageAgain(trip));
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeJourneyRealXTest,
                         ::testing::Values(journey::App::Options{{768, 1024}, 160, {}},
                                           journey::App::Options{{1536, 2048}, 320, {}}),
                         [](const auto& info) { return info.param.screen.width() == 768 ? "Tablet" : "LargeTablet"; });
