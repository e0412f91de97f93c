// The whole journey through the real app in a real window, as one test:
// from a fresh storage folder, every step a user takes, in one run, then
// the window closed and a second start that finds what the first left.
// Driven by real X pointer and key events (xdotool), checked on pictures of
// the window and on the files the app writes. The steps live in
// Journey*Steps.cpp, one part of the app each.
// Run by scripts/run-x-tests.sh under Xvfb; skips itself elsewhere.
#include "JourneyPlaces.h"
#include "JourneySteps.h"

// On the tablet the app opens with and on a large tablet (one to one on the
// large screen scripts/run-x-tests.sh gives them), and the large tablet in
// a window that shows it at about 0.6, on a screen too small for it (the
// script runs that one on such a screen; elsewhere it skips itself).
struct JourneyRun {
    const char* name;
    journey::App::Options options;
    bool scaled;  // the window shows the device screen at about 0.6
};
// Failure lines name the case, not its bytes.
void PrintTo(const JourneyRun& run, std::ostream* os) { *os << run.name; }

class WholeJourneyRealXTest : public ::testing::TestWithParam<JourneyRun> {};

TEST_P(WholeJourneyRealXTest, FromAFreshStartToASecondStart)
{
    if (!journey::realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    journey::App app(GetParam().options);
    ASSERT_TRUE(app.start());
    const double scale = app.fit().scaleX();
    if (GetParam().scaled && (scale < 0.5 || scale > 0.7))
        GTEST_SKIP() << "the window shows the tablet at " << scale << ", not about 0.6: run scripts/run-x-tests.sh";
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
    // Saved once more (a second copy on the same storage is turned away); a
    // new portrait scene with one object shows and saves that object alone;
    // a new landscape scene, the help opened there and the background picker,
    // first opened in portrait; a balloon's tail dragged while an object lies
    // above it.
    ASSERT_TRUE(saveWithTheQuestionAnsweredYes(trip));
    ASSERT_TRUE(aSecondCopyIsTurnedAway(trip));
    ASSERT_TRUE(aNewPortraitSceneSavesOnlyItsOwnObject(trip));
    ASSERT_TRUE(newLandscapeSceneFromTheGallery(trip));
    ASSERT_TRUE(readTheHelpInLandscape(trip));
    ASSERT_TRUE(theBackgroundPickerInLandscape(trip));
    ASSERT_TRUE(dragABalloonsTailUnderAnObject(trip));
    // The end, and a second start: the gallery, the custom puppet and the
    // settings as they were left (but for a thumbnail a save cut short would
    // have left, which goes), the help on its first page.
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
    ASSERT_TRUE(quitAndStartAgain(trip));
    ASSERT_TRUE(theGalleryIsAsLeft(trip));
    ASSERT_TRUE(theCustomPuppetIsAsLeft(trip));
    ASSERT_TRUE(theReviewPromptStaysAway(trip));
    ASSERT_TRUE(theHelpOpensOnItsFirstPageAgain(trip));
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
}

INSTANTIATE_TEST_SUITE_P(Screens, WholeJourneyRealXTest,
                         ::testing::Values(JourneyRun{"Tablet", {{768, 1024}, 160, {}, {}}, false},
                                           JourneyRun{"LargeTablet", {{1536, 2048}, 320, {}, {}}, false},
                                           JourneyRun{"ScaledLargeTablet", {{1536, 2048}, 320, {}, {}}, true}),
                         [](const auto& info) { return std::string(info.param.name); });
