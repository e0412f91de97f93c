// The main road through the real app in a real window, driven by real X
// events: a puppet is added from the puppet picker by a double click, posed
// by dragging its hand, the gallery saves the scene (its cell first), the
// scene is opened again and changed, the gallery asks whether to save it
// (message 121) and "Duplica" makes a second entry, one is deleted after
// message 126, and a new landscape scene turns the window. The storage
// folder is checked at each step.
// Run by scripts/run-x-tests.sh under Xvfb; skips itself elsewhere.
#include "EditorSteps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cmath>

using namespace journey;

namespace {

constexpr QRgb kBand = 0xFFD23F;        // the pickers' title band
constexpr QRgb kPillYellow = 0xFFD23F;  // the message box's buttons
constexpr QRgb kDeleteRed = 0xE8483B, kNewBlue = 0x4A90D9, kShirtRed = 0xE74C3C;

// Where the grids' cells lie, in units, from the pickers' frame: the grid
// area 14 x s from the sides and 110 x s from the top, the cells 12 x s
// lower; s is the icon scale of the start-up screen.
struct GridPlaces {
    GridPlaces(QSizeF screen, double iconScale, double target, double shrink, double ratio)
        : s(iconScale), width(screen.width() - 28 * s)
    {
        columns = std::max(1, static_cast<int>(std::floor(width / (target * s) + 0.5)));
        cellW = width / columns - shrink;
        cellH = cellW * ratio;
    }
    QPointF cell(int i) const
    {
        const int c = i % columns, r = i / columns;
        return {14 * s + std::trunc(c * (cellW + 10)) + cellW / 2, 122 * s + std::trunc(r * (cellH + 10)) + cellH / 2};
    }
    QRectF cellRect(int i) const { return {cell(i) - QPointF(cellW / 2, cellH / 2), QSizeF(cellW, cellH)}; }
    double s, width, cellW = 0, cellH = 0;
    int columns = 1;
};

double iconScale(QSizeF screen) { return (screen.width() + screen.height()) / 2 / 680; }

QStringList sceneFiles(const App& app)
{
    return QDir(app.storageDir() + QStringLiteral("/scene")).entryList({QStringLiteral("*.xml")}, QDir::Files);
}

// The pixels of the window within `rect` (units) that `keep` accepts: their
// count and middle.
struct Blob {
    int count = 0;
    QPointF middle;
};
template <class Keep>
Blob pixelsWhere(const App& app, const QRectF& rect, Keep keep)
{
    const QImage image = app.grab();
    const QRect area = QRect(app.toWindow(rect.topLeft()), app.toWindow(rect.bottomRight())).intersected(image.rect());
    Blob b;
    double sx = 0, sy = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (keep(image.pixel(x, y))) sx += x, sy += y, ++b.count;
    if (b.count) b.middle = QPointF(sx / b.count * app.unitsPerPixel(), sy / b.count * app.unitsPerPixel());
    return b;
}

// The pose handles' yellow (their fill over the parts and their rims).
bool handleYellow(QRgb c) { return qRed(c) > 185 && qGreen(c) > 140 && qBlue(c) < 130 && qRed(c) - qBlue(c) > 90; }

// A thumbnail of the puppet on white: mostly white, unlike the samples.
bool mostlyWhite(const App& app, const QRectF& r)
{
    const Blob white = pixelsWhere(app, r, [](QRgb c) { return isWhite(c); });
    const double area = r.width() * r.height() / (app.unitsPerPixel() * app.unitsPerPixel());
    return white.count > area * 0.45;
}

// The three (or two) buttons of an open message box: the row of its yellow
// pills in the middle of the screen, split evenly.
std::vector<QPointF> boxButtons(const App& app, int count)
{
    const QSizeF screen = app.screenUnits();
    const QImage image = app.grab();
    const QRect area = QRect(app.toWindow({0, screen.height() * 0.3}), app.toWindow({screen.width(), screen.height() * 0.75}))
                           .intersected(image.rect());
    int left = image.width(), right = -1;
    double sy = 0;
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (near(image.pixel(x, y), kPillYellow, 12)) left = std::min(left, x), right = std::max(right, x), sy += y, ++n;
    std::vector<QPointF> out;
    if (n < 300 || right <= left) return out;
    const double width = (right - left) / static_cast<double>(count);
    for (int i = 0; i < count; ++i)
        out.emplace_back((left + width * (i + 0.5)) * app.unitsPerPixel(), sy / n * app.unitsPerPixel());
    return out;
}

bool pickerShows(const App& app) { return near(app.pixel({app.screenUnits().width() / 2, 20}), kBand, 12); }

}  // namespace

class GalleryJourneyRealXTest : public ::testing::TestWithParam<App::Options> {};

TEST_P(GalleryJourneyRealXTest, PickPoseSaveReopenDuplicateDeleteAndStartALandscapeScene)
{
    if (!realDisplay()) GTEST_SKIP() << "needs a real X display (run scripts/run-x-tests.sh)";
    App app(GetParam());
    ASSERT_TRUE(app.start());
    const QSizeF portrait = app.screenUnits();
    const double s = iconScale(portrait);
    const MainMenuPlaces menu(portrait);
    ASSERT_TRUE(passTheSplash(app, menu));
    const QStringList samples = sceneFiles(app);

    // The puppet picker, and the first puppet by a double click.
    ASSERT_TRUE(chooseFromMainMenu(app, menu, 1, 0x4A90D9));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the puppet picker opens"), [&] { return pickerShows(app); }));
    const GridPlaces puppets(portrait, s, 180, 12, 1.2);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the first puppet's thumbnail shows"),
                            [&] { return pixelsWhere(app, puppets.cellRect(0), [](QRgb c) { return near(c, kShirtRed, 30); }).count > 200; }));
    app.doubleClick(puppets.cell(0));
    const QRectF stageMiddle(QPointF(portrait.width() * 0.15, portrait.height() * 0.12),
                             QPointF(portrait.width() * 0.85, portrait.height() * 0.8));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the puppet stands in the scene"), [&] {
        return !pickerShows(app) && pixelsWhere(app, stageMiddle, [](QRgb c) { return near(c, kShirtRed, 30); }).count > 2000;
    }));

    // Pose mode by a double click on its shirt; the left hand is dragged up.
    app.pause(500);  // the puppet has just been scaled and shown
    const Blob shirt = pixelsWhere(app, stageMiddle, [](QRgb c) { return near(c, kShirtRed, 30); });
    app.doubleClick(shirt.middle);
    Blob leftHand;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the pose handles show"), [&] {
        const QRectF leftHalf(stageMiddle.topLeft(), QPointF(shirt.middle.x(), shirt.middle.y() + portrait.height() * 0.12));
        leftHand = pixelsWhere(app, leftHalf, handleYellow);
        return leftHand.count > 80;
    })) << app.log().toStdString();
    const QPointF raisedTo = leftHand.middle + QPointF(-0.06 * portrait.width(), -0.12 * portrait.height());
    app.drag(leftHand.middle, raisedTo);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the hand follows the finger"), [&] {
        const QRectF around(raisedTo - QPointF(60 * s, 60 * s), QSizeF(120 * s, 120 * s));
        return pixelsWhere(app, around, handleYellow).count > 80;
    }));
    ASSERT_TRUE(pressItemMenuOk(app, menu));  // the pose ends

    // The gallery: the scene is saved first and its cell leads the grid.
    ASSERT_TRUE(chooseFromMainMenu(app, menu, 5, kNavyTile));
    const GridPlaces gallery(portrait, s, 150, 10, 1);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the gallery opens with the saved scene first"), [&] {
        return pickerShows(app) && mostlyWhite(app, gallery.cellRect(0)) && !mostlyWhite(app, gallery.cellRect(1));
    }));
    QStringList ours = sceneFiles(app);
    for (const QString& f : samples) ours.removeAll(f);
    ASSERT_EQ(ours.size(), 1) << "one new scene file";
    const QString firstSave = ours.front();
    {
        QFile f(app.storageDir() + QStringLiteral("/scene/") + firstSave);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QString xml = QString::fromUtf8(f.readAll());
        EXPECT_TRUE(xml.contains(QStringLiteral("className=\"puppet_"))) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("puppetstate")));
    }
    EXPECT_TRUE(QFileInfo::exists(app.storageDir() + QStringLiteral("/scene/") +
                                  QString(firstSave).replace(QStringLiteral(".xml"), QStringLiteral("_icon.jpg"))));

    // Opened again by a double click: the zoom, then the editor with the scene.
    app.doubleClick(gallery.cell(0));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the scene opens again"), [&] {
        return !pickerShows(app) && pixelsWhere(app, stageMiddle, [](QRgb c) { return near(c, kShirtRed, 30); }).count > 2000 &&
               near(app.pixel(menu.tabColour()), kOrangeTab);
    }));

    // Changed: a speech balloon joins it.
    ASSERT_TRUE(chooseFromMainMenu(app, menu, 2, kPurpleTile));
    ASSERT_TRUE(app.waitFor(QStringLiteral("the balloon's text window opens"),
                            [&] { return app.findColour(QRectF(QPointF(0, 0), portrait), kTitleBlue, 20, 400).has_value(); }));
    app.type(QStringLiteral("hello"));
    ASSERT_TRUE(pressItemMenuOk(app, menu));

    // The gallery item asks first (message 121): "Duplica" saves a copy.
    ASSERT_TRUE(chooseFromMainMenu(app, menu, 5, kNavyTile));
    std::vector<QPointF> answers;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the save question appears"), [&] {
        answers = boxButtons(app, 3);
        return answers.size() == 3 && !pickerShows(app);
    }));
    app.click(answers[2]);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the gallery shows both entries first"), [&] {
        return pickerShows(app) && mostlyWhite(app, gallery.cellRect(0)) && mostlyWhite(app, gallery.cellRect(1)) &&
               !mostlyWhite(app, gallery.cellRect(2));
    }));
    ours = sceneFiles(app);
    for (const QString& f : samples) ours.removeAll(f);
    ASSERT_EQ(ours.size(), 2) << "the copy is a new entry";
    EXPECT_TRUE(ours.contains(firstSave)) << "the first entry stays as it was";

    // Delete one after message 126.
    app.click(gallery.cell(0));
    const QRectF bar(QPointF(0, portrait.height() - 118 * s), QPointF(portrait.width(), portrait.height()));
    std::optional<QPointF> del;
    ASSERT_TRUE(app.waitFor(QStringLiteral("Delete is active"), [&] {
        del = app.findColour(bar, kDeleteRed, 12, 400);
        return del.has_value();
    }));
    app.click(*del);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the delete question appears"), [&] {
        answers = boxButtons(app, 2);
        return answers.size() == 2;
    }));
    app.click(answers[0]);
    ASSERT_TRUE(app.waitFor(QStringLiteral("one entry is gone"), [&] {
        QStringList left = sceneFiles(app);
        for (const QString& f : samples) left.removeAll(f);
        return left.size() == 1;
    }));
    app.pause(800);  // the cells behind slide back
    EXPECT_TRUE(mostlyWhite(app, gallery.cellRect(0))) << app.saveEvidence(QStringLiteral("after-delete")).toStdString();
    EXPECT_FALSE(mostlyWhite(app, gallery.cellRect(1)));

    // A new landscape scene: the window turns and shows the empty scene.
    const QRectF barRight(QPointF(portrait.width() * 0.75, bar.top()), bar.bottomRight());
    std::optional<QPointF> landscape;
    ASSERT_TRUE(app.waitFor(QStringLiteral("the new-landscape button shows"), [&] {
        landscape = app.findColour(barRight, kNewBlue, 12, 300);
        return landscape.has_value();
    }));
    app.click(*landscape);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the window turns"), [&] {
        const QSize w = app.readWindowSize();
        return w.width() > w.height();
    }));
    const QSizeF turned = app.screenUnits();
    const MainMenuPlaces landscapeMenu(turned);
    ASSERT_TRUE(app.waitFor(QStringLiteral("the empty landscape scene fills the window"), [&] {
        return !pickerShows(app) && app.pixel({turned.width() * 0.9, turned.height() * 0.4}) == 0xFFFFFFFF &&
               app.pixel({turned.width() * 0.1, turned.height() * 0.4}) == 0xFFFFFFFF;
    }));
    EXPECT_TRUE(app.waitFor(QStringLiteral("the main menu is back"), [&] {
        return faceShows(app, landscapeMenu, 5, kNavyTile) || near(app.pixel(landscapeMenu.tabColour()), kOrangeTab);
    }));
}

INSTANTIATE_TEST_SUITE_P(Screens, GalleryJourneyRealXTest,
                         ::testing::Values(App::Options{{768, 1024}, 160, {}}, App::Options{{1536, 2048}, 320, {}}),
                         [](const auto& info) { return info.param.screen.width() == 768 ? "Tablet" : "LargeTablet"; });
