#pragma once
// The steps of the whole journey through the real app, in the order a user
// takes them; each starts where the one before left the app and returns
// whether it came about. What later steps need is kept in the Trip.
#include "Journey.h"

#include <QImage>
#include <QString>

namespace journey {

struct Trip {
    App& app;
    QSizeF portrait;      // the screen in units, as the app starts (portrait)
    double iconScale = 1;  // Core's ScalaIcone of that start
    QImage galleryAsLeft;  // the gallery just before the first run ends
};

// The editor screen (JourneyEditorSteps.cpp).
::testing::AssertionResult passTheSplash(Trip& trip);
::testing::AssertionResult addASpeechBalloonWithText(Trip& trip);
::testing::AssertionResult saveToTheGallery(Trip& trip);

// The help, opened in landscape (JourneyHelpSteps.cpp).
::testing::AssertionResult newLandscapeSceneFromTheGallery(Trip& trip);
::testing::AssertionResult readTheHelpInLandscape(Trip& trip);

// Quitting and the second start (JourneySecondStart.cpp).
::testing::AssertionResult quitAndStartAgain(Trip& trip);
::testing::AssertionResult theGalleryIsAsLeft(Trip& trip);
::testing::AssertionResult theHelpOpensOnItsFirstPageAgain(Trip& trip);

// A run of the real app reports no error and no exception in its log.
::testing::AssertionResult theRunLoggedNoErrors(Trip& trip);

// Shared by the steps.
bool galleryShows(const App& app, const Trip& trip);
bool helpShowsPage(const App& app, const Trip& trip, int page);
bool editorShowsParkedTab(const App& app);
QImage galleryPicture(const App& app, const Trip& trip);

}  // namespace journey
