// The custom puppet in the journey: the picker's new-puppet button, the
// photo-source menu's camera (a computer shows its test face), the photo
// dragged and zoomed, two outline points dragged, the cut, the body grid
// inside its frame, a body by a double click, the face moved with a held
// arrow, Move up off while nothing is selected, two accessories put on and
// moved, Next (baked), a hand of the pose tried, Ok: the puppet stands
// in the scene and the picker lists it first. Where the editor's parts lie
// comes from its own layout rule (views/photo/NewPuppetLayout.h).
#include "JourneyPlaces.h"
#include "JourneySteps.h"
#include "views/photo/NewPuppetLayout.h"

namespace journey {

namespace {

constexpr QRgb kFairSkin = 0xF2C4A0, kOutlinePoint = 0xFFFF00, kStripCream = 0xFFF4DC;

views::NewPuppetLayout::Layout editorLayout(const App& app, const Trip& trip)
{
    return views::NewPuppetLayout::compute(app.screenUnits(), trip.iconScale);
}

// The puppet picker's first cell, as it shows now.
QImage firstPickerCell(const App& app, const Trip& trip)
{
    const QRectF cell = GridPlaces::puppets(app.screenUnits(), trip.iconScale).cell(0);
    return app.grab(cell.adjusted(8, 8, -8, -8));
}

::testing::AssertionResult openThePuppetPicker(App& app)
{
    useMainMenu(app, MainMenuPlaces::AddPuppet);
    if (auto r =
            app.waitFor(QStringLiteral("the puppet picker opens"),
                        [&] { return near(app.pixel(QPointF(app.screenUnits().width() * 0.3, 20)), kBandYellow, 30); });
        !r)
        return r;
    app.pause(1500);  // the thumbnails come
    return ::testing::AssertionSuccess();
}

// In the screen's column at `x` (units), the lowest drawing (not white)
// is the ink of a frame line: nothing runs past the frame. A window scaled
// below one to one softens the line's lower edge, so the darkest of the
// line's lowest pixels is the one compared.
bool columnEndsOnInk(const App& app, double x)
{
    const QImage screen = app.grab();
    const int px = app.toPixel(QPointF(x, 0)).x();
    if (screen.isNull() || px < 0 || px >= screen.width()) return false;
    int y = screen.height() - 1;
    while (y > 0 && isWhite(screen.pixel(px, y))) --y;
    QRgb darkest = screen.pixel(px, y);
    for (int up = 1; up <= 3 && y - up >= 0; ++up) {
        const QRgb c = screen.pixel(px, y - up);
        if (qGray(c) < qGray(darkest)) darkest = c;
    }
    return near(darkest, kInk, 60);
}

// The pixels of `colour` inside `area` (device pixels) of a screenshot.
int pixelsOf(const QImage& shot, const QRect& area, QRgb colour)
{
    int n = 0;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) n += near(shot.pixel(x, y), colour, 40);
    return n;
}

// A step of the editor by its Next button; `changed` tells that it came.
::testing::AssertionResult next(App& app, const Trip& trip, const QString& step, const std::function<bool()>& changed)
{
    app.click(editorLayout(app, trip).nextButton.center());
    return app.waitFor(step, changed);
}

}  // namespace

::testing::AssertionResult newPuppetFromTheCamera(Trip& trip)
{
    App& app = trip.app;
    const QSizeF screen = app.screenUnits();
    if (auto r = openThePuppetPicker(app); !r) return r;
    trip.pickerFirstCellBefore = firstPickerCell(app, trip);
    const auto newPuppet = app.findColour(buttonBar(screen, trip.iconScale), kOrangeTab, 30, 200);
    if (!newPuppet)
        return ::testing::AssertionFailure()
               << "no new-puppet button; " << app.saveEvidence(QStringLiteral("new-puppet")).toStdString();
    app.click(*newPuppet);
    // The photo-source menu (620 x 300) for a face; its camera on the left.
    const BottomMenuPlaces source(screen, 620, 300);
    if (auto r = app.waitFor(QStringLiteral("the photo-source menu opens"),
                             [&] { return near(app.pixel(source.at(310, 200)), kCream, 12); });
        !r)
        return r;
    // Every screenshot from the click until the editor shows the face at
    // rest (its Next button in place), one after another. The editor comes in from below: a page still without its
    // content shows as white rows at the foot of the screen, more of them
    // than the editor at rest has below its tools. The face's wait is
    // bounded; the blank page is looked for in every screenshot taken, so
    // the check does not hang on when they are taken.
    const auto layout = editorLayout(app, trip);
    const QRectF box = layout.box;
    const QRect next(app.toPixel(layout.nextButton.topLeft()), app.toPixel(layout.nextButton.bottomRight()));
    const QRect middle(app.toPixel(box.topLeft() + QPointF(box.width() * 0.3, box.height() * 0.3)),
                       app.toPixel(box.bottomRight() - QPointF(box.width() * 0.3, box.height() * 0.3)));
    int screenshots = 0, mostWhite = 0;
    QImage whitest;
    if (auto r = app.clickAndWatch(source.at(162, 186), QStringLiteral("the editor shows the test face"),
                                   [&](const QImage& shot) {
                                       ++screenshots;
                                       if (const int rows = whiteRowsAtFoot(shot); rows > mostWhite)
                                           mostWhite = rows, whitest = shot;
                                       return pixelsOf(shot, middle, kFairSkin) >= 400 &&
                                              pixelsOf(shot, next, kGreenOk) >= 200;
                                   });
        !r)
        return r;
    app.pause(300);  // the last frames of the slide
    const QImage rest = app.grab();
    const int slack = rest.height() / 30;
    if (mostWhite > whiteRowsAtFoot(rest) + slack) {
        QString saved = app.saveEvidence(QStringLiteral("blank-page"));
        saved.replace(QStringLiteral(".png"), QStringLiteral("-seen.png"));
        whitest.save(saved);
        return ::testing::AssertionFailure()
               << "of " << screenshots << " screenshots after the camera, one showed " << mostWhite
               << " white rows at its foot (a page without its content), the editor at rest " << whiteRowsAtFoot(rest)
               << "; saved as " << saved.toStdString();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult placeThePhotoAndCutTheFace(Trip& trip)
{
    App& app = trip.app;
    const auto layout = editorLayout(app, trip);
    const QRectF box = layout.box;
    QImage before = app.grab(box);
    app.drag(box.center(), box.center() + QPointF(40, 30), 16);
    if (differingShare(app.grab(box), before) < 0.05)
        return ::testing::AssertionFailure()
               << "the photo did not follow; " << app.saveEvidence(QStringLiteral("photo-drag")).toStdString();
    // The wheel zooms it, as two fingers do.
    before = app.grab(box);
    app.moveTo(box.center());
    app.wheel(3);
    if (differingShare(app.grab(box), before) < 0.05)
        return ::testing::AssertionFailure()
               << "the photo did not zoom; " << app.saveEvidence(QStringLiteral("photo-zoom")).toStdString();

    std::vector<QPointF> points;
    if (auto r = next(app, trip, QStringLiteral("the outline step shows its points"),
                      [&] {
                          points = app.findPatches(box, kOutlinePoint, 40, 6);
                          return points.size() >= 6;
                      });
        !r)
        return r;
    // Two points on the right dragged out; mirror editing moves their twins.
    for (int i : {int(points.size()) - 1, int(points.size()) - 2}) {
        before = app.grab(box);
        app.drag(points[std::size_t(i)], points[std::size_t(i)] + QPointF(20, 10), 12);
        if (differingShare(app.grab(box), before) < 0.002)
            return ::testing::AssertionFailure()
                   << "an outline point did not follow; " << app.saveEvidence(QStringLiteral("outline")).toStdString();
    }
    // Next cuts the face: the body grid takes the box's place.
    if (auto r = next(app, trip, QStringLiteral("the body step shows the grid"),
                      [&] {
                          return app.findColour(layout.gridArea.adjusted(0, 0, 0, -layout.gridArea.height() / 2), kInk,
                                                30, 300)
                                     .has_value() &&
                                 app.findPatches(box, kOutlinePoint, 40, 6).empty();
                      });
        !r)
        return r;
    // It ends inside a frame of its own, below the box and the tool band.
    const GridPlaces bodies(layout.gridArea, 180 * trip.iconScale, 12, 1.2, 10);
    return app.waitFor(QStringLiteral("the body grid ends inside its frame"),
                       [&] { return columnEndsOnInk(app, bodies.cell(0).center().x()); });
}

::testing::AssertionResult dressTheNewPuppet(Trip& trip)
{
    App& app = trip.app;
    const auto layout = editorLayout(app, trip);
    const double k = trip.iconScale;
    // The first body by a double click: the grid stands in the grid area.
    const GridPlaces bodies(layout.gridArea, 180 * k, 12, 1.2, 10);
    app.doubleClick(bodies.cell(0).center());
    const QRectF band = layout.toolBand;
    std::vector<QPointF> bar;
    if (auto r = app.waitFor(QStringLiteral("the head step shows its bar"),
                             [&] {
                                 bar = app.findPatches(band, kBlueTile, 45, 200);
                                 return bar.size() >= 6;
                             });
        !r)
        return r;
    // The fourth button moves the face to the right while held.
    const QRectF box = layout.box;
    QImage before = app.grab(box);
    app.press(bar[3]);
    app.pause(600);
    app.release();
    if (differingShare(app.grab(box), before) < 0.002)
        return ::testing::AssertionFailure()
               << "the held arrow moved nothing; " << app.saveEvidence(QStringLiteral("head")).toStdString();

    // Two accessories from the strip along the box's foot, then the last moved.
    const QRectF strip(box.left(), box.bottom() - 120 * k, box.width(), 120 * k);
    if (auto r = next(app, trip, QStringLiteral("the accessories step shows its strip"),
                      [&] { return app.findColour(strip, kStripCream, 8, 2000).has_value(); });
        !r)
        return r;
    app.pause(1500);  // the strip's cells are drawn a few a frame
    // Nothing is selected yet: Move up (second in the right-hand column) shows
    // off, the flip above it on.
    const double side = std::min(80 * k, (box.height() - 120 * k - 20 - 30) / 4);
    const QRectF flip(box.right() - 10 - side, box.top() + 10, side, side);
    const QRectF moveUp = flip.translated(0, side + 10);
    if (!app.findColour(flip, kTealTile, 30, 100) || app.findColour(moveUp, kOrangeTab, 30, 100))
        return ::testing::AssertionFailure() << "Move up looks on with nothing selected; "
                                             << app.saveEvidence(QStringLiteral("move-up")).toStdString();
    const QRectF head(box.center().x() - box.width() * 0.2, box.top() + box.height() * 0.05, box.width() * 0.4,
                      box.height() * 0.45);
    const QImage bareHead = app.grab(head);
    for (double x : {30.0, 250.0}) {
        before = app.grab(head);
        app.click(QPointF(strip.left() + x * k, strip.center().y()));
        if (auto r = app.waitFor(QStringLiteral("an accessory lands on the head"),
                                 [&] { return differingShare(app.grab(head), before) > 0.002; });
            !r)
            return r;
    }
    // The accessories are what has appeared on the head: one is dragged.
    const auto worn = app.changedPatches(head, bareHead, 40, 200);
    if (worn.empty())
        return ::testing::AssertionFailure()
               << "no accessory on the head; " << app.saveEvidence(QStringLiteral("worn")).toStdString();
    before = app.grab(head);
    app.drag(worn.front(), worn.front() + QPointF(0, -30), 12);
    if (differingShare(app.grab(head), before) < 0.002)
        return ::testing::AssertionFailure()
               << "the accessory did not move; " << app.saveEvidence(QStringLiteral("accessory")).toStdString();

    // Next bakes them into the face; the pose is tried by a hand.
    if (auto r = next(app, trip, QStringLiteral("the try step"),
                      [&] { return !app.findColour(strip, kStripCream, 8, 2000).has_value(); });
        !r)
        return r;
    app.pause(500);
    const QRectF body(box.left(), box.top() + box.height() * 0.35, box.width(), box.height() * 0.4);
    const auto skin = app.findPatches(body, kFairSkin, 35, 30);
    if (skin.empty())
        return ::testing::AssertionFailure()
               << "no hand to try; " << app.saveEvidence(QStringLiteral("try")).toStdString();
    before = app.grab(box);
    app.drag(skin.front(), skin.front() + QPointF(-20, -120), 16);
    if (differingShare(app.grab(box), before) < 0.005)
        return ::testing::AssertionFailure()
               << "the hand did not follow; " << app.saveEvidence(QStringLiteral("try-hand")).toStdString();
    // Ok saves it and adds it to the scene.
    app.click(layout.nextButton.center());
    return app.waitFor(
        QStringLiteral("the editor screen with the new puppet"), [&] { return editorShowsParkedTab(app); }, 10000);
}

::testing::AssertionResult thePickerListsItFirst(Trip& trip)
{
    App& app = trip.app;
    if (auto r = openThePuppetPicker(app); !r) return r;
    const QImage first = firstPickerCell(app, trip);
    if (differingShare(first, trip.pickerFirstCellBefore) < 0.05)
        return ::testing::AssertionFailure() << "the picker's first cell is the built-in one still; "
                                             << app.saveEvidence(QStringLiteral("picker-first")).toStdString();
    trip.pickerAsLeft = first;
    // The picker's close button, the sticker at the band's right.
    const double k = trip.iconScale;
    app.click(QPointF(app.screenUnits().width() - 14 * k - 42 * k, 55 * k));
    return app.waitFor(QStringLiteral("the editor again"), [&] { return mainMenuRaised(app); });
}

::testing::AssertionResult theCustomPuppetIsAsLeft(Trip& trip)
{
    App& app = trip.app;
    if (auto r = openThePuppetPicker(app); !r) return r;
    double share = 1;
    auto r = app.waitFor(QStringLiteral("the custom puppet is first, its icon as it was posed"), [&] {
        share = differingShare(firstPickerCell(app, trip), trip.pickerAsLeft);
        return share < 0.02;
    });
    if (!r) return r << " (" << share * 100 << " % differs)";
    const double k = trip.iconScale;
    app.click(QPointF(app.screenUnits().width() - 14 * k - 42 * k, 55 * k));
    return app.waitFor(QStringLiteral("the editor again"), [&] { return mainMenuRaised(app); });
}

}  // namespace journey
