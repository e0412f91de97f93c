// The desktop window on the screens people have, in a real window under a
// real X server with a window manager (a title bar, a border, a panel's
// strip kept free): scripts/run-x-tests.sh runs these on screens of
// 1366 x 768, 1920 x 1080 and 3840 x 2160 (there at a device-pixel ratio of
// 2, as a high-density desktop runs). Driven by real X pointer events,
// checked on pictures of the window and the files the app writes.
//
// - The window opens whole on the screen's available area, frame included,
//   as large as fits and never more than one device pixel to one screen
//   pixel; its main-menu tab and the help's close button work.
// - Resized by hand to 500 x 900 and 1200 x 700 while the main menu, the
//   share menu and the help are open, it shows the whole device screen
//   with dark bars beside it, and real clicks land on the buttons.
#include "JourneyPlaces.h"
#include "JourneySteps.h"
#include "JourneyX11.h"
#include "platform/host/HostWindow.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>

namespace journey {
namespace {

QRect availableArea()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect();
}

// A high-density desktop: the app runs at a device-pixel ratio of 2 there.
bool highDensityScreen()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->geometry().width() >= 3000;
}

// Every point of the window outside the device screen is the bars' dark
// colour, and the device screen lies inside the window in its own shape.
::testing::AssertionResult drawnWhole(const App& app)
{
    const QImage window = app.grabWindow();
    const QRect area = app.fit().area();
    if (window.isNull() || !QRect(QPoint(0, 0), window.size()).contains(area))
        return ::testing::AssertionFailure() << "the device screen is not inside the window";
    for (int y = 0; y < window.height(); y += 6)
        for (int x = 0; x < window.width(); x += 6)
            if (!area.contains(x, y) && !near(window.pixel(x, y), platform::HostWindow::kBarColour, 6))
                return ::testing::AssertionFailure() << "the bar is not plain at " << x << "," << y;
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult openTheMainMenu(App& app)
{
    if (mainMenuRaised(app)) return ::testing::AssertionSuccess();
    app.click(MainMenuPlaces(app.screenUnits()).tab(false));
    return app.waitFor(QStringLiteral("a click on the tab raises the main menu"), [&] { return mainMenuRaised(app); });
}

::testing::AssertionResult openAndCloseTheHelp(App& app, const Trip& trip)
{
    if (auto r = openTheMainMenu(app); !r) return r;
    app.click(MainMenuPlaces(app.screenUnits()).buttonMiddle(MainMenuPlaces::Info));
    if (auto r = app.waitFor(QStringLiteral("the help opens"), [&] { return helpShowsPage(app, trip, 0); }); !r)
        return r;
    app.pause(400);  // its transition has ended
    app.click(HelpPlaces(app.screenUnits(), trip.iconScale).closeButton);
    return app.waitFor(QStringLiteral("a click on the help's close button closes it"),
                       [&] { return !helpShowsPage(app, trip, 0) && mainMenuRaised(app); });
}

struct Tablet {
    const char* name;
    QSize screen;
    int density;
};
// Failure lines name the case, not its bytes.
void PrintTo(const Tablet& run, std::ostream* os) { *os << run.name; }

class WindowFitRealXTest : public ::testing::TestWithParam<Tablet> {};

TEST_P(WindowFitRealXTest, TheWholeWindowLiesOnTheScreenAndTheMenuTabAndTheHelpWork)
{
    if (!realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    App::Options options{GetParam().screen, GetParam().density, {}, {}};
    const int ratio = highDensityScreen() ? 2 : 1;
    if (ratio == 2) options.environment << QStringLiteral("QT_SCREEN_SCALE_FACTORS=2");
    App app(options);
    ASSERT_TRUE(app.start());
    const QRect available = availableArea();
    const QRect outer = app.windowRect().marginsAdded(app.frame());
    const QSize device = app.devicePixels(), inside = app.windowSize();
    const QString where = QStringLiteral("%1x%2 on %3x%4")
                              .arg(device.width())
                              .arg(device.height())
                              .arg(available.width())
                              .arg(available.height());
    EXPECT_TRUE(available.contains(outer)) << where.toStdString() << ": the window, frame included, leaves the area";
    EXPECT_LE(inside.width(), device.width()) << where.toStdString() << ": more than one to one";
    // As large as fits: one to one, or one side of the frame along the room's.
    const bool largest = inside == device || std::abs(outer.height() - available.height()) <= ratio ||
                         std::abs(outer.width() - available.width()) <= ratio;
    EXPECT_TRUE(largest) << where.toStdString() << ": the window could be larger";
    if (ratio == 2) {
        EXPECT_EQ(inside, device) << "a high-density screen shows the tablet one to one, sharp";
    }

    Trip trip(app);
    ASSERT_TRUE(passTheSplash(trip));
    ASSERT_TRUE(openTheMainMenu(app));
    ASSERT_TRUE(drawnWhole(app));
    app.saveEvidence(QStringLiteral("fit-%1-%2x%3").arg(QString::fromLatin1(GetParam().name)).arg(available.width()).arg(available.height()));
    ASSERT_TRUE(openAndCloseTheHelp(app, trip));
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
}

INSTANTIATE_TEST_SUITE_P(Tablets, WindowFitRealXTest,
                         ::testing::Values(Tablet{"Tablet", {768, 1024}, 160}, Tablet{"LargeTablet", {1536, 2048}, 320}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowResizeRealXTest, TheMenusAndTheHelpStayWholeAndClickableInAWindowOfAnyShape)
{
    if (!realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    App app;
    ASSERT_TRUE(app.start());
    Trip trip(app);
    ASSERT_TRUE(passTheSplash(trip));
    ASSERT_TRUE(addASpeechBalloonWithText(trip));  // the share item wants a scene that is not empty
    const QSize tall(500, 900), wide(1200, 700);
    const BottomMenuPlaces share(app.screenUnits(), 640, 300);
    const auto shareShown = [&] { return near(app.pixel(share.at(320, 200)), kCream, 12); };
    const auto evidence = [&](const QString& what) {
        app.saveEvidence(QStringLiteral("resize-%1-%2x%3").arg(what).arg(app.windowSize().width()).arg(app.windowSize().height()));
    };

    // The main menu open, the window made tall and narrow, then wide and low.
    ASSERT_TRUE(openTheMainMenu(app));
    for (const QSize size : {tall, wide}) {
        ASSERT_TRUE(app.resizeWindow(size));
        ASSERT_TRUE(app.waitFor(QStringLiteral("the main menu shows whole"), [&] { return drawnWhole(app) && mainMenuRaised(app); }));
        evidence(QStringLiteral("menu"));
    }
    app.click(MainMenuPlaces(app.screenUnits()).buttonMiddle(MainMenuPlaces::Share));
    ASSERT_TRUE(app.waitFor(QStringLiteral("a click on the share item raises the share menu"), shareShown));

    // The share menu open: wide, then tall, where its save button saves the
    // picture at the tablet's own pixels.
    for (const QSize size : {wide, tall}) {
        if (app.windowSize() != size) {
            ASSERT_TRUE(app.resizeWindow(size));
        }
        ASSERT_TRUE(app.waitFor(QStringLiteral("the share menu shows whole"), [&] { return drawnWhole(app) && shareShown(); }));
        evidence(QStringLiteral("share"));
    }
    const QDir library(app.picturesDir() + QStringLiteral("/Vorlani"));
    app.click(share.at(92.75, 160));
    ASSERT_TRUE(app.waitFor(QStringLiteral("a click on save writes the picture"), [&] {
        return library.entryList({QStringLiteral("*.jpg")}, QDir::Files).size() == 1;
    }));
    const QString saved = library.filePath(library.entryList({QStringLiteral("*.jpg")}, QDir::Files).first());
    EXPECT_EQ(QImage(saved).size(), app.devicePixels()) << "the picture is the tablet's, not the window's";
    ASSERT_TRUE(app.waitFor(QStringLiteral("\"Picture saved\" shows"), [&] { return messageBoxShows(app, trip); }));
    app.click(MessageBoxPlaces(app.screenUnits(), trip.iconScale).button(0, 1));
    // The review prompt follows; the back key answers it.
    ASSERT_TRUE(app.waitFor(QStringLiteral("the review prompt asks"), [&] { return messageBoxShows(app, trip); }));
    app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the main menu is back"), [&] { return !messageBoxShows(app, trip) && mainMenuRaised(app); }));

    // The help open: wide, then tall, where its close button closes it.
    app.click(MainMenuPlaces(app.screenUnits()).buttonMiddle(MainMenuPlaces::Info));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the help opens"), [&] { return helpShowsPage(app, trip, 0); }));
    for (const QSize size : {wide, tall}) {
        ASSERT_TRUE(app.resizeWindow(size));
        ASSERT_TRUE(app.waitFor(QStringLiteral("the help shows whole"), [&] { return drawnWhole(app) && helpShowsPage(app, trip, 0); }));
        evidence(QStringLiteral("help"));
    }
    app.pause(400);
    app.click(HelpPlaces(app.screenUnits(), trip.iconScale).closeButton);
    ASSERT_TRUE(app.waitFor(QStringLiteral("a click on the help's close button closes it"),
                            [&] { return !helpShowsPage(app, trip, 0) && mainMenuRaised(app); }));
    EXPECT_TRUE(theRunLoggedNoErrors(trip));
}

}  // namespace
}  // namespace journey
