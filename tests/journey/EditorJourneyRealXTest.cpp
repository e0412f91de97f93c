// The user's journey through the real app in a real window, driven by real
// X pointer and key events: start, the splash shows and fades, the main
// menu's tab opens the menu, a speech balloon is added, its text typed and
// confirmed; the balloon keeps the text in capitals (the scene file the
// gallery item saves says so). Later screens extend this journey.
// Run by scripts/run-x-tests.sh under Xvfb; skips itself elsewhere.
#include "EditorSteps.h"

#include <QDir>
#include <QFile>

using namespace journey;

// On the phone-sized tablet the app opens with, and on a large tablet.
class EditorJourneyRealXTest : public ::testing::TestWithParam<journey::App::Options> {};

TEST_P(EditorJourneyRealXTest, AddASpeechBalloonAndTypeItsText)
{
    if (!journey::realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    journey::App app(GetParam());
    ASSERT_TRUE(app.start());
    const QSizeF screen = app.screenUnits();
    const MainMenuPlaces menu(screen);
    ASSERT_TRUE(passTheSplash(app, menu));

    app.click(menu.tab(false));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the main menu rises"),
                            [&] { return faceShows(app, menu, 2, kPurpleTile); }));

    app.click(menu.buttonMiddle(2));  // add a speech balloon
    const QRectF whole(QPointF(0, 0), screen);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the balloon's text window opens"), [&] {
        return app.findColour(whole, kTitleBlue, 20, 400).has_value() &&
               !faceShows(app, menu, 2, kPurpleTile);
    }));
    app.type(QStringLiteral("ciao mondo"));

    ASSERT_TRUE(pressItemMenuOk(app, menu));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the text window closes"),
                            [&] { return !app.findColour(whole, kTitleBlue, 20, 400); }));
    // The balloon stands in the middle of the scene: a white body drawn in ink.
    const QRectF centre(QPointF(screen.width() / 2 - 200, screen.height() / 2 - 150),
                        QPointF(screen.width() / 2 + 200, screen.height() / 2 + 150));
    EXPECT_TRUE(app.findColour(centre, kInk, 40, 300).has_value()) << app.saveEvidence(QStringLiteral("balloon")).toStdString();

    // The gallery item saves the changed scene first: its new file holds the
    // text (the sample scenes installed at the first start are there too).
    const QDir scenes(app.storageDir() + QStringLiteral("/scene"));
    const QStringList before = scenes.entryList({QStringLiteral("*.xml")}, QDir::Files);
    app.click(menu.tab(false));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the main menu rises again"),
                            [&] { return faceShows(app, menu, 5, kNavyTile); }));
    app.click(menu.buttonMiddle(5));
    QString saved;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the scene is saved"), [&] {
        for (const QString& name : scenes.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
            if (before.contains(name)) continue;
            QFile f(scenes.filePath(name));
            if (f.open(QIODevice::ReadOnly)) saved = QString::fromUtf8(f.readAll());
        }
        return !saved.isEmpty();
    }));
    EXPECT_TRUE(saved.contains(QStringLiteral("CIAO MONDO"))) << saved.toStdString();
    EXPECT_FALSE(saved.contains(QStringLiteral("ciao mondo")));
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorJourneyRealXTest,
                         ::testing::Values(journey::App::Options{{768, 1024}, 160, {}},
                                           journey::App::Options{{1536, 2048}, 320, {}}),
                         [](const auto& info) { return info.param.screen.width() == 768 ? "Tablet" : "LargeTablet"; });
