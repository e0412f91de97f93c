// The user's journey through the real app in a real window, driven by real
// X pointer and key events: start, the splash shows and fades, the main
// menu's tab opens the menu, a speech balloon is added, its text typed and
// confirmed; the balloon keeps the text in capitals (the scene file the
// gallery item saves says so). Then the background becomes a built-in
// picture chosen in the background picker, framed by holding an arrow of
// the background-position menu (it moves while held and stops when the
// pointer slides off), Ok; two objects come from the object picker; the
// share menu saves the picture to the Pictures folder ("Picture saved", then
// the review prompt) and e-mails it (a "mailto:" link reaches the URL
// opener). Later screens extend this journey.
// Run by scripts/run-x-tests.sh under Xvfb; skips itself elsewhere.
#include "EditorSteps.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

using namespace journey;

namespace {

// The pickers' title band (and the beach's sun, and the message box's buttons).
constexpr QRgb kYellow = 0xFFD23F, kRedTile = 0xE8483B, kCatOrange = 0xD68038, kDogBrown = 0xD9A066;
// The icon scale of the pickers and the size of a bottom menu's panel, as
// the app computes them.
double iconScale(QSizeF screen) { return (screen.width() + screen.height()) / 2 / 680; }

// A bottom menu's panel of `design` size: scaled so its longer side is the
// shorter screen side less 20, centred, raised 10 units above the bottom.
struct PanelPlaces {
    PanelPlaces(QSizeF screen, QSizeF design)
        : s((std::min(screen.width(), screen.height()) - 20) / std::max(design.width(), design.height())),
          x0((screen.width() - design.width() * s) / 2), top(screen.height() - design.height() * s - 10)
    {
    }
    QPointF at(double x, double y) const { return {x0 + x * s, top + y * s}; }
    double s, x0, top;
};

// Cell `index` of a picker's grid whose cells aim at `target` x ScalaIcone
// units and lose `shrink` to the gaps, in the frame of the pickers (title
// band 110, margin 14 and inset 12, all x ScalaIcone).
QPointF pickerCell(QSizeF screen, double target, double gap, int index)
{
    const double s = iconScale(screen);
    const double width = screen.width() - 2 * 14 * s;
    const int columns = std::max(1, int(std::floor(width / (target * s) + 0.5)));
    const double cell = width / columns - gap;
    const int c = index % columns, r = index / columns;
    return {14 * s + c * (cell + gap) + cell / 2, 110 * s + 12 * s + r * (cell + gap) + cell / 2};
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
    // The gallery opened after the save (its yellow title band); once its
    // transition has ended, its back key leaves it, and the editor screen
    // comes back with its main menu raised.
    const QRectF titleBand(QPointF(0, 0), QSizeF(screen.width() * 0.6, 100 * iconScale(screen)));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the gallery opens"),
                            [&] { return app.findColour(titleBand, kYellow, 20, 400).has_value(); }));
    app.pause(600);
    app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the gallery closes"), [&] { return faceShows(app, menu, 2, kPurpleTile); }));

    // A built-in background from the background picker: the beach, with its
    // sun in the sky (the catalogue lists four gradients, two patterns, then
    // the pictures by name: the eighth cell).
    const auto openFromMenu = [&](int item, QRgb face, const QString& step) {
        app.click(menu.tab(false));
        EXPECT_TRUE(app.waitFor(step + QStringLiteral(": the main menu rises"),
                                [&] { return faceShows(app, menu, item, face); }));
        app.click(menu.buttonMiddle(item));
    };
    const QRectF band(QPointF(0, 0), QSizeF(screen.width() * 0.6, 100 * iconScale(screen)));
    const auto pickerShows = [&] { return app.findColour(band, kYellow, 20, 400).has_value(); };
    openFromMenu(3, kGreenOk, QStringLiteral("change background"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the background picker opens"), pickerShows));
    app.pause(800);  // the thumbnails arrive
    app.doubleClick(pickerCell(screen, 160, 10, 7));

    // The background-position menu opens over the picture.
    const PanelPlaces framing(screen, {660, 176});
    const QRectF sky(QPointF(0, 0), QSizeF(screen.width(), screen.height() * 0.3));
    std::optional<QPointF> sun;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the beach shows with the position menu"), [&] {
        sun = app.findColour(sky, kYellow, 20, 400);
        return sun && journey::near(app.pixel(framing.at(32, 144)), 0x4A90D9, 50);  // the arrow's blue tile
    }));

    // Held, the left arrow moves the picture left, frame after frame...
    app.press(framing.at(58, 120));
    app.pause(400);
    std::optional<QPointF> held;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the background moves while the arrow is held"), [&] {
        held = app.findColour(sky, kYellow, 20, 400);
        return held && held->x() < sun->x() - 20;
    }));
    // ... and stops the moment the pointer slides off the button.
    app.moveTo(QPointF(screen.width() / 2, screen.height() * 0.45));
    app.pause(200);  // the move reaches the app, which may still be in the frame it started
    const auto slid = app.findColour(sky, kYellow, 20, 400);
    app.pause(600);
    const auto after = app.findColour(sky, kYellow, 20, 400);
    app.release();
    ASSERT_TRUE(slid && after);
    EXPECT_NEAR(after->x(), slid->x(), 1.5) << app.saveEvidence(QStringLiteral("slide-off")).toStdString();
    EXPECT_LT(after->x(), sun->x() - 20);
    app.click(framing.at(602, 120));  // Ok
    ASSERT_TRUE(app.waitFor(QStringLiteral("the position menu closes"), [&] {
        return journey::near(app.pixel(menu.tabColour()), kOrangeTab);
    }));

    // Two objects from the object picker, each with one tap; the first is
    // dragged aside so both show.
    const QRectF right(QPointF(screen.width() * 0.6, screen.height() * 0.4),
                       QPointF(screen.width() * 0.95, screen.height() * 0.65));
    const QRectF centreBox(QPointF(screen.width() * 0.35, screen.height() * 0.35),
                           QPointF(screen.width() * 0.65, screen.height() * 0.65));
    EXPECT_FALSE(app.findColour(right, kCatOrange, 25, 300)) << "no cat there before";
    for (int n = 0; n < 2; ++n) {
        openFromMenu(0, kOrangeTab, QStringLiteral("add object"));
        ASSERT_TRUE(app.waitFor(QStringLiteral("the object picker opens"), pickerShows));
        app.pause(500);
        app.click(pickerCell(screen, 140, 10 * iconScale(screen), 2 + n));  // the cat, then the dog
        ASSERT_TRUE(app.waitFor(QStringLiteral("the object is added"), [&] {
            return !pickerShows() && app.findColour(centreBox, n == 0 ? kCatOrange : kDogBrown, 25, 300).has_value();
        }));
        if (n == 0) {
            app.press(QPointF(screen.width() / 2, screen.height() / 2));
            for (int k = 1; k <= 6; ++k)
                app.moveTo(QPointF(screen.width() * (0.5 + 0.05 * k), screen.height() * (0.5 + 0.005 * k)));
            app.release();
            ASSERT_TRUE(app.waitFor(QStringLiteral("the cat is dragged aside"),
                                    [&] { return app.findColour(right, kCatOrange, 25, 300).has_value(); }));
        }
    }
    EXPECT_TRUE(app.findColour(right, kCatOrange, 25, 300)) << app.saveEvidence(QStringLiteral("objects")).toStdString();

    // The share menu saves the picture into the Pictures folder, says so,
    // and then asks for a review; the back key on it answers "Ok".
    const PanelPlaces share(screen, {640, 300});
    const auto card = [&](int k) { return share.at(24 + k * 151.5 + 68.75, 92 + 94); };
    // A point of card k's tile above its icon: the tile's own colour.
    const auto tileOf = [&](int k) { return share.at(24 + k * 151.5 + 68.75, 92 + 30); };
    const QDir library(app.picturesDir() + QStringLiteral("/Vorlani"));
    openFromMenu(6, kRedTile, QStringLiteral("share"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the share menu rises"),
                            [&] { return journey::near(app.pixel(tileOf(1)), kRedTile, 50); }));
    app.click(card(0));
    ASSERT_TRUE(app.waitFor(QStringLiteral("a JPEG lands in the Pictures folder"), [&] {
        return library.entryList({QStringLiteral("*.jpg")}, QDir::Files).size() == 1;
    }));
    const QString picture = library.filePath(library.entryList({QStringLiteral("*.jpg")}, QDir::Files).first());
    EXPECT_EQ(QImage(picture).size(), GetParam().screen) << "the scene at the screen's pixels";
    const QRectF boxIcon(QPointF(screen.width() * 0.05, screen.height() * 0.3),
                         QPointF(screen.width() * 0.35, screen.height() * 0.5));
    const QRectF boxButtons(QPointF(screen.width() * 0.1, screen.height() * 0.55),
                            QPointF(screen.width() * 0.9, screen.height() * 0.72));
    std::optional<QPointF> okButton;
    ASSERT_TRUE(app.waitFor(QStringLiteral("\"Picture saved\" shows"), [&] {
        okButton = app.findColour(boxButtons, kYellow, 25, 400);
        return okButton && app.findColour(boxIcon, kGreenOk, 25, 400).has_value();
    }));
    app.click(*okButton);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the review prompt asks"), [&] {
        return app.findColour(boxIcon, kOrangeTab, 25, 400).has_value();
    }));
    app.key(QStringLiteral("Escape"));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the main menu comes back after the prompt"),
                            [&] { return faceShows(app, menu, 2, kPurpleTile); }));
    QFile setup(app.storageDir() + QStringLiteral("/stores/vlSetup.json"));
    ASSERT_TRUE(setup.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QJsonDocument::fromJson(setup.readAll()).object().value(QStringLiteral("DisattivaProponiRecensione")).toBool())
        << "the prompt never comes again";

    // E-mail: the menu goes, the share picture is written, and the
    // "mailto:" link reaches the URL opener.
    app.click(menu.buttonMiddle(6));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the share menu rises again"),
                            [&] { return journey::near(app.pixel(tileOf(1)), kRedTile, 50); }));
    app.click(card(1));
    ASSERT_TRUE(app.waitFor(QStringLiteral("a mailto: link is opened"), [&] { return !app.openedUrls().isEmpty(); }));
    const QUrl link(app.openedUrls().first(), QUrl::StrictMode);
    EXPECT_EQ(link.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(QUrlQuery(link).queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded),
              QStringLiteral("A new picture I made with Vorlani"));
    EXPECT_TRUE(app.openedUrls().first().contains(QStringLiteral("%0D%0A"))) << "line breaks as CR LF";
    EXPECT_EQ(QImage(app.documentsDir() + QStringLiteral("/vorlani_creation.jpg")).size(), GetParam().screen);
    EXPECT_FALSE(journey::near(app.pixel(tileOf(1)), kRedTile, 50)) << "the share menu has gone";
}

INSTANTIATE_TEST_SUITE_P(Screens, EditorJourneyRealXTest,
                         ::testing::Values(journey::App::Options{{768, 1024}, 160, {}},
                                           journey::App::Options{{1536, 2048}, 320, {}}),
                         [](const auto& info) { return info.param.screen.width() == 768 ? "Tablet" : "LargeTablet"; });
