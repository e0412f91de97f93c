// Framing the background in background edit mode: the clamps that keep a
// picture covering the screen, the free framing of a fresh photo, the
// gesture rule for turns, and entering and leaving the mode.
#include "ScenaBackgroundTestEnv.h"
#include "ScenaTestItems.h"

namespace {

class ScenaBackgroundFramingTest : public ScenaBackgroundTestEnv {
protected:
    void SetUp() override
    {
        ScenaBackgroundTestEnv::SetUp();
        start();  // 180 x 240 units, factor 0.75
    }

    // A picture of `size` pixels from the library (not a fresh photo).
    void setLibraryPicture(QSize size)
    {
        setBackground(ownPhoto(QStringLiteral("p.jpg")), solidBuffer(size, 0xFF808080));
    }

    const platform::DisplayContainerPtr& bg() const { return scena->background(); }
};

// One call of EditBackgroundMoveZoom, made `times` times. dx and dy are added to the position, and
// zoom multiplies the current scale.
struct Step {
    double dx, dy, zoom;
    int times;
};

// x and y are the expected centre of the picture in scene units, and scale is its expected final
// scale.
struct ClampCase {
    const char* what;
    QSize picture;
    std::vector<Step> steps;
    double x, y, scale;
};

}  // namespace

TEST_F(ScenaBackgroundFramingTest, ALibraryPictureNeverUncoversTheScreen)
{
    // A 100 x 100 picture covers 180 x 240 units at 2.4: 240 units wide, so
    // its centre may move between x 60 and 120; its height fits exactly.
    const ClampCase cases[] = {
        {"zooming out stops at the cover scale", {100, 100}, {{0, 0, 0.99, 20}}, 90, 120, 2.4},
        {"zooming in stops at 3", {100, 100}, {{0, 0, 1.01, 40}}, 90, 120, 3},
        {"the menu's right button", {100, 100}, {{4, 0, 1, 5}}, 110, 120, 2.4},
        {"moving right stops at the left edge", {100, 100}, {{4, 0, 1, 20}}, 120, 120, 2.4},
        {"moving left stops at the right edge", {100, 100}, {{-4, 0, 1, 20}}, 60, 120, 2.4},
        {"a picture as tall as the screen cannot move up or down",
         {100, 100},
         {{0, -4, 1, 3}, {0, 4, 1, 9}},
         90,
         120,
         2.4},
        {"zoomed in, then out again: pulled back inside",
         {100, 100},
         {{0, 0, 1.25, 1}, {-200, -200, 1, 1}, {0, 0, 0.5, 1}},
         60,
         120,
         2.4},
        {"needing more than 3 to cover: 3, pushed to the right and bottom edges",
         {40, 40},
         {{0, 0, 1, 1}},
         120,
         180,
         3},
    };
    for (const ClampCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Setting the picture again starts each case from the centre, 90, 120, at the cover scale,
        // so no case depends on the one before.
        setLibraryPicture(c.picture);
        // The clamps apply after every step. Zooming 2.4 by 1.25 gives 3, so the picture is 300
        // units wide and the move by -200 stops at 30, 90. Zooming by 0.5 would give 1.5 but stops
        // at 2.4, where the nearest allowed centre is 60, 120.
        for (const Step& s : c.steps)
            for (int i = 0; i < s.times; ++i) scena->EditBackgroundMoveZoom(s.dx, s.dy, s.zoom);
        EXPECT_NEAR(bg()->x(), c.x, 1e-9);
        EXPECT_NEAR(bg()->y(), c.y, 1e-9);
        EXPECT_NEAR(bg()->scaleX(), c.scale, 1e-9);
        EXPECT_EQ(bg()->scaleX(), bg()->scaleY());
        // The screen stays covered whenever the cap allows it.
        const QRectF drawn = bg()->getRect(scena.get());
        // At the cap the picture may be too small: 40 pixels at 3 are 120 units, less than the 180
        // x 240 screen. Its centre at 120, 180 then puts it against the right and bottom edges.
        if (c.scale < 3) {
            EXPECT_LE(drawn.left(), 1e-9);
            EXPECT_LE(drawn.top(), 1e-9);
            EXPECT_GE(drawn.right(), 180 - 1e-9);
            EXPECT_GE(drawn.bottom(), 240 - 1e-9);
        }
    }
}

TEST_F(ScenaBackgroundFramingTest, AFreshPhotoMovesShrinksAndTurnsFreely)
{
    setBackground(freshPhotoRecord(QStringLiteral("back0000000000000002")), solidBuffer({100, 100}, 0xFF808080));
    // From 90, 120 at 2.4, this leads to -410, 150 at 0.6 and 30 degrees. A library picture would
    // be held at 2.4 and kept over the screen.
    scena->EditBackgroundMoveZoom(-500, 30, 0.25, 30);
    EXPECT_NEAR(bg()->x(), 90 - 500, 1e-9);
    EXPECT_NEAR(bg()->y(), 150, 1e-9);
    EXPECT_NEAR(bg()->scaleX(), 0.6, 1e-9);
    EXPECT_NEAR(bg()->rotation(), 30, 1e-9);
}

TEST_F(ScenaBackgroundFramingTest, WithoutAPictureFramingDoesNothing)
{
    auto colour = std::make_shared<Code::InfoBackground>();
    colour->colore = 0x00FF00;
    setBackground(colour);
    // Every argument would change something if a picture were set, so the unchanged values show
    // that the whole call is ignored for a plain colour.
    scena->EditBackgroundMoveZoom(10, 10, 2, 45);
    EXPECT_EQ(bg()->x(), 90);
    EXPECT_EQ(bg()->scaleX(), 1);
    EXPECT_EQ(bg()->rotation(), 0);
}

TEST_F(ScenaBackgroundFramingTest, GesturesFrameOnlyInEditModeAndTurnOnlyAFreshPhoto)
{
    setLibraryPicture({100, 100});
    scena->EditBackgroundGesture(10, 0, 1.1, 20);
    EXPECT_EQ(bg()->x(), 90) << "outside background edit mode";
    EXPECT_NEAR(bg()->scaleX(), 2.4, 1e-9);

    scena->setEditBackground(true);
    // The same gesture as above, now in edit mode: 90 + 10 = 100 and 2.4 x 1.1 = 2.64. At that
    // scale the picture is 264 units wide and the centre may lie between 48 and 132, so no clamp
    // interferes.
    scena->EditBackgroundGesture(10, 0, 1.1, 20);
    EXPECT_NEAR(bg()->x(), 100, 1e-9);
    EXPECT_NEAR(bg()->scaleX(), 2.64, 1e-9);
    EXPECT_EQ(bg()->rotation(), 0) << "a library picture is never turned";
    scena->setEditBackground(false);

    setBackground(freshPhotoRecord(QStringLiteral("back0000000000000003")), solidBuffer({100, 100}, 0xFF808080));
    scena->setEditBackground(true);
    // No move and no zoom, so the turn is tested alone.
    scena->EditBackgroundGesture(0, 0, 1, 20);
    EXPECT_NEAR(bg()->rotation(), 20, 1e-9);
}

TEST_F(ScenaBackgroundFramingTest, EditModeHidesTheItemsClearsTheSelectionAndRestoresThem)
{
    auto item = std::make_shared<RectItem>(0x00FF00, QRectF(0, 0, 30, 30));
    scena->container()->addChild(item);
    scena->setSelezione(item);
    setLibraryPicture({100, 100});

    scena->setEditBackground(true);
    EXPECT_TRUE(scena->EditBackground());
    EXPECT_EQ(scena->selezione(), nullptr);
    EXPECT_FALSE(scena->container()->visible());
    EXPECT_TRUE(scena->layerSotto()->visible());
    // While the background is framed, the lower layer stays visible at half strength and the
    // container of items is hidden.
    EXPECT_DOUBLE_EQ(scena->layerSotto()->alpha(), 0.5);
    // Counting refreshes shows that the repeated call returns early, which the visible state alone
    // could not tell.
    const int refreshes = scena->layerRefreshCount();
    scena->setEditBackground(true);
    EXPECT_EQ(scena->layerRefreshCount(), refreshes) << "setting the current value does nothing";

    scena->setEditBackground(false);
    EXPECT_TRUE(scena->container()->visible());
    EXPECT_DOUBLE_EQ(scena->layerSotto()->alpha(), 1);
    // Leaving the mode with a library picture must not even create the folder for saved
    // backgrounds.
    EXPECT_FALSE(QDir(storageBackgroundDir()).exists()) << "only a fresh photo is written";
}
