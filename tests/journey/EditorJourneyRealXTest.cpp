// The user's journey through the real app in a real window, driven by real
// X pointer and key events: start, the splash shows and fades, the main
// menu's tab opens the menu, a speech balloon is added, its text typed and
// confirmed; the balloon keeps the text in capitals (the scene file the
// gallery item saves says so). Later screens extend this journey.
// Run by scripts/run-x-tests.sh under Xvfb; skips itself elsewhere.
#include "Journey.h"

#include <QDir>
#include <QFile>

namespace {

constexpr QRgb kOrangeTab = 0xF5923E, kPurpleTile = 0x9B6BD3, kNavyTile = 0x3F5FA8, kGreenOk = 0x6CC04A;
constexpr QRgb kTitleBlue = 0x4A90D9, kInk = 0x2B2118;

// Where the main menu's parts lie, in units, from its design (544 x 113,
// scaled to the shorter screen side less 20, centred, 10 units above the
// bottom edge when raised; the tab above the design rectangle).
struct MainMenuPlaces {
    explicit MainMenuPlaces(QSizeF screen)
        : s((std::min(screen.width(), screen.height()) - 20) / 544), x0((screen.width() - 544 * s) / 2),
          raisedTop(screen.height() - 113 * s - 10), parkedTop(screen.height())
    {
    }
    // Item k's face (0 = add object ... 6 = share) when raised: a 48-unit tile.
    QRectF face(int k) const
    {
        return {x0 + (k * 544.0 / 7 + (544.0 / 7 - 48) / 2) * s, raisedTop + 6 * s, 48 * s, 48 * s};
    }
    QPointF buttonMiddle(int k) const { return face(k).center(); }
    // The tab's middle (its arrow), and a point of its orange left of the arrow.
    QPointF tab(bool raised) const { return {x0 + 272 * s, (raised ? raisedTop : parkedTop) - 23 * s}; }
    QPointF tabColour() const { return {x0 + 220 * s, parkedTop - 23 * s}; }
    double s, x0, raisedTop, parkedTop;
};

bool bluish(QRgb c) { return qBlue(c) > 200 && qRed(c) < 190; }

// The raised menu shows item k's face in its tile colour.
bool faceShows(const journey::App& app, const MainMenuPlaces& menu, int k, QRgb colour)
{
    return app.findColour(menu.face(k), colour, 30, 100).has_value();
}

}  // namespace

// On the phone-sized tablet the app opens with, and on a large tablet.
class EditorJourneyRealXTest : public ::testing::TestWithParam<journey::App::Options> {};

TEST_P(EditorJourneyRealXTest, AddASpeechBalloonAndTypeItsText)
{
    if (!journey::realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    journey::App app(GetParam());
    ASSERT_TRUE(app.start());
    const QSizeF screen = app.screenUnits();
    const MainMenuPlaces menu(screen);
    const QPointF corner(30, 30), middle(screen.width() / 2, screen.height() / 3);

    ASSERT_TRUE(app.waitFor(QStringLiteral("the splash shows"), [&] { return bluish(app.pixel(corner)); }));
    app.click(middle);  // a tap ends the splash
    ASSERT_TRUE(app.waitFor(QStringLiteral("the splash fades"), [&] { return app.pixel(corner) == 0xFFFFFFFF; }, 4000));
    // Its last, invisible frames still cover the screen and take presses.
    app.pause(300);

    // The main menu opened under the splash; the tap closed it unless it came
    // before the menu rose. A tap on the empty scene closes it too.
    if (faceShows(app, menu, 2, kPurpleTile)) app.click(middle);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the main menu is parked"), [&] {
        return journey::near(app.pixel(menu.tabColour()), kOrangeTab) && !faceShows(app, menu, 2, kPurpleTile);
    }));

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

    // Ok is the green face of the item menu's top row, at the right.
    const QRectF topRight(QPointF(screen.width() * 0.7, 0), QPointF(screen.width(), screen.height() * 0.2));
    std::optional<QPointF> ok;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the item menu offers Ok"), [&] {
        ok = app.findColour(topRight, kGreenOk, 25, 200);
        return ok.has_value();
    }));
    app.click(*ok);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the text edit ends"), [&] {
        return !app.findColour(whole, kTitleBlue, 20, 400) && journey::near(app.pixel(menu.tabColour()), kOrangeTab);
    }));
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
