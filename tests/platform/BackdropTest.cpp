// What the live screen paints differently, and must show the same: nothing
// under an opaque cover is painted, a container's backdrop shows from one
// composed picture, and the window paints no white under an opaque stage.
#include "TestEnv.h"

#include "PixelCheck.h"
#include "platform/DeviceProfile.h"
#include "platform/display/Backdrop.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Renderer.h"
#include "platform/display/Shape.h"
#include "platform/host/HostWindow.h"
#include "platform/input/Stage.h"

#include <QCoreApplication>
#include <QPainter>

using namespace platform;

namespace {

// Draws one small scene two ways and demands identical images: screen() paints the stage the live
// way, where a backdrop may stand in for the lower layers, and reference() takes a snapshot
// without it. The backdrop's composition counter, read around a paint, tells whether its picture
// was made anew or reused. Frames are advanced by hand, since a drawing that changes on one frame
// after another is painted directly instead of composed. The last two tests leave the scene aside
// and check the rule for opaque covers, first on single nodes and then through a real HostWindow.
constexpr int kW = 320, kH = 400;

// A photo-like opaque picture with detail, and a transparent layer with
// shapes and soft edges.
PixelBufferPtr photo()
{
    auto b = PixelBuffer::create(300, 360, false, 0xFF204060);
    // The factor y % 80 stays below 80, so the largest product in a channel is 3 * 79 = 237, in
    // blue: no channel carries into the next and the alpha byte stays 0xFF. At y = 84 the factor
    // is 4, which gives 0xFF04080C.
    for (int y = 0; y < 360; y += 12) b->fillRect(QRect(0, y, 300, 5), 0xFF000000u | (0x10203 * (y % 80)));
    return b;
}

// The shapes are drawn once into a clear buffer, so the scene gets a picture with partly
// transparent pixels and not live drawings. The backdrop treats the two differently while they
// change.
PixelBufferPtr layer()
{
    auto item = Shape::create();
    item->graphics().beginFill(0xE04020, 0.8);
    item->graphics().drawCircle(120, 150, 70);
    item->graphics().beginFill(0x30C040);
    item->graphics().drawRoundRect(160, 220, 120, 90, 30);
    auto holder = DisplayContainer::create();
    holder->addChild(item);
    auto b = PixelBuffer::create(kW, kH, true, 0x00FFFFFF);
    b->draw(*holder, QTransform(), {}, true);
    return b;
}

// The scene's shape: white paper, a scaled photo, a lower layer, a live item.
struct Scene {
    std::shared_ptr<Stage> stage = Stage::create(kW, kH);
    DisplayContainerPtr scene = DisplayContainer::create();
    DisplayContainerPtr background = DisplayContainer::create();
    std::shared_ptr<Bitmap> lower = Bitmap::create(layer(), true);
    std::shared_ptr<Shape> live = Shape::create();
    Scene()
    {
        scene->graphics().beginFill(0xFFFFFF);
        scene->graphics().drawRect(0, 0, kW, kH);
        auto picture = Bitmap::create(photo(), true);
        // Centres the 300 x 360 photo on the background's own origin, so the scale grows it
        // evenly: at 1.37 it reaches 205.5 to each side of x = 160.3, from -45.2 to 365.8, past
        // both edges of the 320 wide stage.
        picture->setPosition(-150, -180);
        background->addChild(picture);
        // With 0.3 here and 1.37 below, the photo's pixels do not fall on whole screen pixels, so
        // a backdrop composed at a slightly different offset would show in the exact comparison.
        background->setPosition(kW / 2.0 + 0.3, kH / 2.0);
        background->setScale(1.37);
        live->graphics().beginFill(0x2040FF);
        live->graphics().drawEllipse(0, 0, 60, 40);
        live->setPosition(100.5, 60.25);
        // The order matters: setBackdrop(2) takes the two lowest children, background and lower.
        // If live were added before them, moving it would make the backdrop compose again.
        scene->addChild(background);
        scene->addChild(lower);
        scene->addChild(live);
        stage->addChild(scene);
    }
    QImage screen() const
    {
        QImage img(kW, kH, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds uninitialised pixels, so it is filled before the stage is painted
        // over it.
        img.fill(Qt::white);
        QPainter p(&img);
        Renderer::drawNode(p, *stage, QTransform(), true);
        return img;
    }
    // The same scene drawn exactly, off the live screen: every layer drawn
    // as it is, no backdrop.
    QImage reference() const { return Renderer::snapshot(*stage); }
};

class BackdropTest : public FreshEnvTest {};

}  // namespace

TEST_F(BackdropTest, TheBackdropShowsWhatTheLayersWouldAndIsComposedOnlyAfterAChange)
{
    Scene s;
    s.scene->setBackdrop(2);
    const Backdrop& b = *s.scene->backdrop();
    struct Step {
        const char* what;
        std::function<void()> change;
        bool composes;
    } steps[] = {
        {"first paint", [] {}, true},
        {"live item moves", [&] { s.live->setX(140.5); }, false},
        {"nothing", [] {}, false},
        {"layer pixels change", [&] { s.lower->buffer()->fillRect(QRect(10, 10, 40, 40), 0xFF101010); }, true},
        {"background moves", [&] { s.background->setY(s.background->y() + 7.5); }, true},
        {"layer hidden", [&] { s.lower->setVisible(false); }, true},
        {"scene zoomed", [&] { s.scene->setScale(1.25); }, true},
    };
    // The steps run in order on one scene and their changes add up: when the scene is zoomed, the
    // layer is already hidden and the live item stands at 140.5.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        rt().advanceFrames(1);
        // Read after the change and right before the paint, so the difference counts this one
        // paint alone.
        const auto before = b.compositions();
        const QImage shown = s.screen();
        EXPECT_EQ(b.compositions() - before, step.composes ? 1u : 0u);
        const QImage expected = s.reference();
        // QImage's comparison takes in size and format as well as pixels, so both ways of drawing
        // must yield the same format.
        if (shown != expected) {
            savePictureForInspection(shown, QStringLiteral("backdrop-%1").arg(step.what));
            savePictureForInspection(expected, QStringLiteral("backdrop-%1-expected").arg(step.what));
        }
        EXPECT_TRUE(shown == expected) << "the screen must look as without the backdrop";
    }
}

// Content a band-parallel composition cannot take (a drawing of its own)
// is painted directly while it changes on every frame, and composed again
// once it rests.
TEST_F(BackdropTest, ABackdropWithADrawingIsPaintedDirectlyWhileItChangesEveryFrame)
{
    Scene s;
    auto drawing = Shape::create();
    drawing->graphics().beginFill(0xFFAA00);
    drawing->graphics().drawRect(30, 30, 100, 80);
    s.background->addChild(drawing);
    s.scene->setBackdrop(2);
    const Backdrop& b = *s.scene->backdrop();
    // Composes once while nothing moves, so the loop starts with a picture already kept.
    s.screen();
    ASSERT_EQ(b.compositions(), 1u);
    for (int i = 0; i < 3; ++i) {
        rt().advanceFrames(1);
        // The change follows the advance, so each paint sees a change on a new frame. The first
        // pass composes, 2 in all; in the second and third the frame before had a change too, so
        // they paint directly and the count stays at 2. In the test above, four changing steps in
        // a row each compose, because only pictures lie in that backdrop.
        drawing->setX(drawing->x() + 3);
        const QImage shown = s.screen();
        EXPECT_TRUE(shown == s.reference()) << i;
    }
    EXPECT_EQ(b.compositions(), 2u) << "the first change composes, the ones on the frames after do not";
    EXPECT_EQ(b.bytes(), 0) << "no stale picture kept meanwhile";
    rt().advanceFrames(1);
    // One frame without a change is enough to compose again.
    s.screen();  // at rest
    EXPECT_EQ(b.compositions(), 3u);
    EXPECT_TRUE(s.screen() == s.reference());
}

// What lies under a cover is not painted, so a wrong yes would lose something that shows, while a
// wrong no only costs painting. Half a pixel short, turned or tinted is therefore a no.
TEST_F(BackdropTest, WhatCoversTheTargetOpaquely)
{
    const QRect target(0, 0, 200, 100);
    auto opaque = Bitmap::create(PixelBuffer::create(200, 100, false, 0xFF336699));
    auto clear = Bitmap::create(PixelBuffer::create(200, 100, true, 0x80336699));
    auto paper = Shape::create();
    paper->graphics().beginFill(0xFFFFFF);
    paper->graphics().drawRect(0, 0, 200, 100);
    auto thinPaper = Shape::create();
    // 0.99 of 255 is about 252, so what lies under still shows through faintly.
    thinPaper->graphics().beginFill(0xFFFFFF, 0.99);
    thinPaper->graphics().drawRect(0, 0, 200, 100);
    auto holder = DisplayContainer::create();
    holder->addChild(Bitmap::create(PixelBuffer::create(400, 300, false, 0xFF000000)));
    struct Case {
        const char* what;
        DisplayObjectPtr node;
        std::function<void(DisplayObject&)> place;
        bool covers;
    } cases[] = {
        {"opaque picture", opaque, [](DisplayObject&) {}, true},
        {"opaque picture a fraction short", opaque, [](DisplayObject& n) { n.setX(0.5); }, false},
        {"opaque picture scaled over it", opaque, [](DisplayObject& n) { n.setPosition(-3, -2), n.setScale(1.1); },
         true},
        {"opaque picture turned", opaque, [](DisplayObject& n) { n.setScale(3), n.setRotation(1); }, false},
        {"opaque picture half faded", opaque, [](DisplayObject& n) { n.setAlpha(0.5); }, false},
        {"opaque picture tinted", opaque,
         [](DisplayObject& n) { n.setColorTransform(ColorTransform::withOffsets(10, 0, 0)); }, false},
        {"opaque picture hidden", opaque, [](DisplayObject& n) { n.setVisible(false); }, false},
        {"transparent picture", clear, [](DisplayObject&) {}, false},
        {"white rectangle", paper, [](DisplayObject&) {}, true},
        {"nearly opaque rectangle", thinPaper, [](DisplayObject&) {}, false},
        {"container of an opaque picture", holder, [](DisplayObject& n) { n.setPosition(-10, -10); }, true},
    };
    for (const Case& c : cases) {
        // The cases share their nodes, so whatever an earlier case may have set is put back first.
        // Otherwise the half faded case would make the tinted one pass for the wrong reason.
        c.node->setPosition(0, 0);
        c.node->setScale(1);
        c.node->setRotation(0);
        c.node->setAlpha(1);
        c.node->setVisible(true);
        c.node->setColorTransform({});
        c.place(*c.node);
        EXPECT_EQ(Renderer::coversOpaquely(*c.node, QTransform(), target), c.covers) << c.what;
    }
}

// The window paints the stage straight into its backing store, with white
// only where the stage leaves pixels uncovered.
TEST_F(BackdropTest, TheWindowPaintsWhiteOnlyWhereTheStageLeavesPixelsUncovered)
{
    // The current profile outlives the test, so the last line puts the default back. The checks
    // between are EXPECTs, which do not return early, so a failure still gets there.
    DeviceProfile::setCurrent(DeviceProfile::fromArguments({"app", "--screen", "120x80"}));
    auto stage = Stage::create(10, 10);
    HostWindow window(stage);
    window.show();
    QCoreApplication::processEvents();
    // The picture fills 60 of the 120 columns: x = 10 lies on it, x = 100 beside it.
    auto half = Bitmap::create(PixelBuffer::create(60, 80, false, 0xFFCC0000));
    stage->addChild(half);
    QImage shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(10, 10), QColor(0xCC, 0, 0));
    EXPECT_EQ(shot.pixelColor(100, 10), QColor(Qt::white));

    half->setScaleX(2);  // now it covers the stage
    shot = window.grab().toImage();
    EXPECT_EQ(shot.pixelColor(100, 10), QColor(0xCC, 0, 0));
    EXPECT_TRUE(Renderer::coversOpaquely(*stage, QTransform(), QRect(0, 0, 120, 80)));
    DeviceProfile::setCurrent(DeviceProfile::fromArguments({"app"}));
}
