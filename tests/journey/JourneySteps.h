#pragma once
// The steps of the whole journey through the real app, in the order a user
// takes them; each starts where the one before left the app and returns
// whether it came about. What later steps need is kept in the Trip.
#include "Journey.h"

#include <QImage>
#include <QString>

namespace journey {

struct Trip {
    explicit Trip(App& a)
        : app(a), portrait(a.screenUnits()), iconScale((portrait.width() + portrait.height()) / 2 / 680)
    {
    }
    App& app;
    QSizeF portrait;               // the screen in units, as the app starts (portrait)
    double iconScale = 1;          // Core's ScalaIcone of that start
    QImage galleryAsLeft;          // the gallery just before the first run ends
    QImage pickerFirstCellBefore;  // the puppet picker's first cell before the custom puppet
    QImage pickerAsLeft;           // and after it, as the second start must find it
    QString firstSave;             // the file of the scene's first save
    int cutShortCell = -1;         // the gallery cell whose thumbnail the second start must drop
    QString cutShortThumbnail;     // and that thumbnail's file
};

// The editor screen (JourneyEditorSteps.cpp).
::testing::AssertionResult passTheSplash(Trip& trip);
::testing::AssertionResult addASpeechBalloonWithText(Trip& trip);

// The puppet picker and the gallery (JourneyGallerySteps.cpp).
::testing::AssertionResult addAPuppetByDoubleClick(Trip& trip);
::testing::AssertionResult poseAHand(Trip& trip);
::testing::AssertionResult saveAndOpenTheSceneAgain(Trip& trip);
::testing::AssertionResult changeItAndDuplicate(Trip& trip);
::testing::AssertionResult deleteOneOfThem(Trip& trip);
::testing::AssertionResult saveWithTheQuestionAnsweredYes(Trip& trip);

// The background and object pickers and the share menu (JourneyPickerSteps.cpp).
::testing::AssertionResult aBackgroundFromThePicker(Trip& trip);
::testing::AssertionResult frameItByHoldingAnArrow(Trip& trip);
::testing::AssertionResult addTwoObjects(Trip& trip);
::testing::AssertionResult savePictureAndAcceptTheReview(Trip& trip);
::testing::AssertionResult sendByEmail(Trip& trip);

// The custom puppet (JourneyCustomPuppetSteps.cpp).
::testing::AssertionResult newPuppetFromTheCamera(Trip& trip);
::testing::AssertionResult placeThePhotoAndCutTheFace(Trip& trip);
::testing::AssertionResult dressTheNewPuppet(Trip& trip);
::testing::AssertionResult thePickerListsItFirst(Trip& trip);

// What the scene shows is what it holds (JourneySceneTruthSteps.cpp): from
// the gallery, a new portrait scene with one object, saved; in a landscape
// scene, a balloon's tail dragged while an object lies above the balloon.
::testing::AssertionResult aNewPortraitSceneSavesOnlyItsOwnObject(Trip& trip);
::testing::AssertionResult dragABalloonsTailUnderAnObject(Trip& trip);

// The help, opened in landscape (JourneyHelpSteps.cpp).
::testing::AssertionResult newLandscapeSceneFromTheGallery(Trip& trip);
::testing::AssertionResult readTheHelpInLandscape(Trip& trip);
// The background picker again, in landscape (JourneyPickerSteps.cpp).
::testing::AssertionResult theBackgroundPickerInLandscape(Trip& trip);

// Quitting and the second start (JourneySecondStart.cpp).
::testing::AssertionResult aSecondCopyIsTurnedAway(Trip& trip);
::testing::AssertionResult quitAndStartAgain(Trip& trip);
::testing::AssertionResult theGalleryIsAsLeft(Trip& trip);
::testing::AssertionResult theHelpOpensOnItsFirstPageAgain(Trip& trip);
::testing::AssertionResult theCustomPuppetIsAsLeft(Trip& trip);
::testing::AssertionResult theReviewPromptStaysAway(Trip& trip);

// A run of the real app reports no error and no exception in its log.
::testing::AssertionResult theRunLoggedNoErrors(Trip& trip);

// Shared by the steps (JourneyShared.cpp).
bool mainMenuRaised(const App& app);
// The raised main menu's captions: clear of their cells' dividers, in even
// lines, "how to use it" in two (JourneyEditorSteps.cpp).
::testing::AssertionResult mainMenuCaptionsFit(const App& app);
// Opens the main menu (unless it is up) and presses one of its items.
void useMainMenu(App& app, int item);
// A message box is up: its cream panel in the middle of the screen.
bool messageBoxShows(const App& app, const Trip& trip);
// A picker's or the gallery's yellow title band shows.
bool titleBandShows(const App& app);
bool galleryShows(const App& app, const Trip& trip);
bool helpShowsPage(const App& app, const Trip& trip, int page);
bool editorShowsParkedTab(const App& app);
QImage galleryPicture(const App& app, const Trip& trip);
// Waits (as `step`) for the item menu's Ok and presses it.
::testing::AssertionResult pressItemMenuOk(App& app, const QString& step);
// Waits until the gallery's thumbnails stop changing and keeps the gallery
// as the second start must find it.
::testing::AssertionResult keepTheGalleryAsLeft(Trip& trip);

}  // namespace journey
