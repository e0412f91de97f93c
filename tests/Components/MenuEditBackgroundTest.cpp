// The background-position menu: the scene in background edit mode exactly
// while it is open, hold buttons that act once per frame from the first
// frame after the press (and stop on release, slide-off, a new press and the
// hide), presses outside that never close it and reach the scene, and the
// ways it closes: Ok, and a double tap on the scene, which writes a fresh photo.
#include "BottomMenuTestEnv.h"
#include "Code/InfoBackground.h"
#include "Code/TastoManager.h"
#include "Components/MenuEditBackground.h"
#include "QN/Util/MultiLang/ML.h"
#include "platform/AppPaths.h"
#include "platform/text/TextField.h"

#include <QFileInfo>
#include <cmath>

namespace {

using Components::MenuEditBackground;

// Runs the menu against a real scene. The tests read the scene's background node to see what a
// button did, and keep the record to see what was saved.
class MenuEditBackgroundTest : public BottomMenuTestEnv {
protected:
    void SetUp() override
    {
        BottomMenuTestEnv::SetUp();
        startOnComputer();
        // The menu belongs to MenuWindow; this is only a borrowed pointer. The cast gives null if
        // the slot holds another kind of menu, and the assertion then keeps the test body from
        // running.
        menu = dynamic_cast<MenuEditBackground*>(Components::MenuWindow::menuEditBackground());
        ASSERT_NE(menu, nullptr);
    }

    // A fresh photo, as the editor screen sets it from a new picture: it
    // moves freely.
    void freshPhoto(QSize size = {600, 600})
    {
        // The pixels are handed over directly, so nothing is loaded from disk. SalvareImmagine
        // marks the photo as not yet written, which the double-tap test relies on.
        record = std::make_shared<Code::InfoBackground>();
        record->custom = true;
        record->nome = QStringLiteral("back0000001700000000");
        record->file = record->nome + QStringLiteral(".jpg");
        record->fileMiniatura = record->nome + QStringLiteral("_icon.jpg");
        record->SalvareImmagine = true;
        scena->SetBackground(record, {}, platform::PixelBuffer::create(size.width(), size.height(), false, 0xFF3070B0));
    }
    // A built-in 2048 x 2048 picture: it keeps covering the screen.
    void libraryPicture()
    {
        // Without pixels of its own the record makes the scene load the asset, so a few frames run
        // before the picture is required to be there.
        record = std::make_shared<Code::InfoBackground>();
        record->nome = QStringLiteral("beach");
        record->file = QStringLiteral("assets/background/beach.jpg");
        scena->SetBackground(record);
        rt().advanceFrames(3);
        ASSERT_TRUE(scena->backgroundPicture());
    }
    // The first frame prepares the menu and turns background editing on; after the second the
    // panel is at its raised position and its buttons can be pressed where centreOfButton() finds
    // them.
    void open()
    {
        menu->Show();
        rt().advanceFrames(2);
        ASSERT_TRUE(menu->visible());
    }
    QPointF centreOfButton(const QString& name) const { return centreOf(*menu->button(name)); }
    const platform::DisplayObject* held(const QString& name) const { return menu->button(name).get(); }
    QPointF backgroundAt() const { return {scena->background()->x(), scena->background()->y()}; }
    double backgroundScale() const { return scena->background()->scaleX(); }

    MenuEditBackground* menu = nullptr;
    std::shared_ptr<Code::InfoBackground> record;
};

// Expected change per frame: dx and dy are added to the position, zoom multiplies the scale, and a
// zoom of 1 leaves it alone.
struct HoldCase {
    const char* button;
    double dx, dy, zoom;  // per frame
};

class HoldButtons : public MenuEditBackgroundTest, public ::testing::WithParamInterface<HoldCase> {};

}  // namespace

// Both ends of the edit mode lag one frame behind the call: Show() and HideMenu() only start the
// change, and the scene follows on the next frame. Code that calls either must not expect
// EditBackground() to have changed on return.
TEST_F(MenuEditBackgroundTest, TheSceneIsInBackgroundEditModeExactlyWhileTheMenuIsOpen)
{
    freshPhoto();
    menu->Show();
    EXPECT_FALSE(scena->EditBackground());
    rt().advanceFrames(1);  // PrepareData
    EXPECT_TRUE(scena->EditBackground());
    rt().advanceFrames(1);
    EXPECT_DOUBLE_EQ(menu->y(), raisedY(*menu));
    EXPECT_DOUBLE_EQ(menu->MenuSize.width(), 748) << "the shorter side less 20";

    menu->HideMenu();
    EXPECT_TRUE(scena->EditBackground());
    rt().advanceFrames(1);
    EXPECT_FALSE(scena->EditBackground());
    EXPECT_EQ(menu->parent(), nullptr);
    EXPECT_EQ(Components::MenuWindow::menuVisibili(), 0);
}

TEST_F(MenuEditBackgroundTest, TheCaptionIsMessage152InCapitals)
{
    // The expected text goes through the same message lookup and is put in capitals afterwards, so
    // the test doesn't depend on the language in use.
    auto* field = dynamic_cast<platform::TextField*>(
        std::static_pointer_cast<platform::Clip>(menu->getChildAt(0))->findDescendant(QStringLiteral("titolo")).get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(),
              QN::ML::Msg(152, QStringLiteral("Trascina lo sfondo per inquadrare l'area giusta. Usa due dita o i tasti "
                                              "qui sotto."))
                  .toUpper());
}

// A move adds 4 per frame, so 60 frames give 240. Zoom compounds: 1.01 to the power 60 is about
// 1.82, not 1.6, and 0.99 gives about 0.55. A fresh photo is used because a library picture would
// be stopped by its limits. Each case also checks that the values its button doesn't govern stay
// unchanged.
TEST_P(HoldButtons, EachFrameOfAHoldStepsOnceFromTheFirstFrameAfterThePress)
{
    const HoldCase c = GetParam();
    freshPhoto();
    open();
    const QPointF start = backgroundAt();
    const double scale = backgroundScale();
    mouse->press(centreOfButton(QString::fromLatin1(c.button)));
    EXPECT_EQ(backgroundAt(), start) << "nothing on the press itself";
    EXPECT_EQ(menu->btAction(), held(QString::fromLatin1(c.button)));
    rt().advanceFrames(60);
    EXPECT_NEAR(backgroundAt().x() - start.x(), 60 * c.dx, 1e-9);
    EXPECT_NEAR(backgroundAt().y() - start.y(), 60 * c.dy, 1e-9);
    EXPECT_NEAR(backgroundScale() / scale, std::pow(c.zoom, 60), 1e-9);
    mouse->release(centreOfButton(QString::fromLatin1(c.button)));
    // Read after the release and before more frames run, so a single extra step would show.
    const QPointF released = backgroundAt();
    rt().advanceFrames(10);
    EXPECT_EQ(backgroundAt(), released) << "a release ends the hold";
    EXPECT_EQ(menu->btAction(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(All, HoldButtons,
                         ::testing::Values(HoldCase{"btMoveLeft", -4, 0, 1}, HoldCase{"btMoveRight", 4, 0, 1},
                                           HoldCase{"btMoveUp", 0, -4, 1}, HoldCase{"btMoveDown", 0, 4, 1},
                                           HoldCase{"btZoomIn", 0, 0, 1.01}, HoldCase{"btZoomOut", 0, 0, 0.99}),
                         [](const auto& info) { return std::string(info.param.button); });

// Two separate endings: first the pointer moves off the button while still down, then, after a
// second press, it goes up elsewhere without any move in between.
TEST_F(MenuEditBackgroundTest, SlidingOffTheButtonStopsAtOnceAndReleasingOutsideStopsToo)
{
    freshPhoto();
    open();
    const QPointF button = centreOfButton(QStringLiteral("btMoveRight"));
    mouse->press(button);
    rt().advanceFrames(5);
    // Off the panel, onto the scene.
    mouse->move(QPointF(button.x(), 200));
    const QPointF slid = backgroundAt();
    rt().advanceFrames(5);
    EXPECT_EQ(backgroundAt(), slid);
    mouse->release(QPointF(button.x(), 200));

    mouse->press(button);
    rt().advanceFrames(3);
    mouse->release(QPointF(20, 20));  // released somewhere else entirely
    const QPointF released = backgroundAt();
    rt().advanceFrames(3);
    EXPECT_EQ(backgroundAt(), released);
}

TEST_F(MenuEditBackgroundTest, ANewPressEndsTheHoldAndAPressOnTheNextButtonTakesOver)
{
    freshPhoto();
    open();
    mouse->press(centreOfButton(QStringLiteral("btMoveRight")));
    rt().advanceFrames(2);
    // A press whose release never came (a lost pointer-up): the new one wins.
    stage->mouseDown(centreOfButton(QStringLiteral("btMoveDown")));
    // The hold now belongs to the second button. Four frames move the background 4 * 4 = 16 down,
    // and an unchanged x shows that the first hold isn't running alongside it.
    EXPECT_EQ(menu->btAction(), held(QStringLiteral("btMoveDown")));
    const QPointF at = backgroundAt();
    rt().advanceFrames(4);
    EXPECT_NEAR(backgroundAt().x(), at.x(), 1e-9);
    EXPECT_NEAR(backgroundAt().y() - at.y(), 16, 1e-9);
}

TEST_F(MenuEditBackgroundTest, ALibraryPictureStopsWhereItsEdgeWouldComeIntoView)
{
    libraryPicture();
    open();
    const double s = backgroundScale();
    // The picture is placed by its centre, so its left edge is at x - halfWidth. That edge reaches
    // the screen's at 0 when x equals halfWidth, and the hold of 400 frames asks for far more than
    // that.
    const double halfWidth = 2048 * s / 2;
    mouse->press(centreOfButton(QStringLiteral("btMoveRight")));
    rt().advanceFrames(400);
    EXPECT_NEAR(backgroundAt().x(), halfWidth, 1e-9) << "the left edge stops at the screen's";
    mouse->release(QPointF(20, 20));

    mouse->press(centreOfButton(QStringLiteral("btZoomIn")));
    // Thirty frames stay below the limit and show the plain factor; the 300 after them would
    // multiply the scale by almost 20 more and must stop at 3.
    rt().advanceFrames(30);
    EXPECT_NEAR(backgroundScale(), s * std::pow(1.01, 30), 1e-9);
    rt().advanceFrames(300);
    EXPECT_NEAR(backgroundScale(), 3, 1e-9) << "at most three times";
    mouse->release(QPointF(20, 20));
    mouse->press(centreOfButton(QStringLiteral("btZoomOut")));
    rt().advanceFrames(400);
    // The starting scale is also the lower limit, since the picture was set to just cover the
    // screen. Zooming out from 3 for 400 frames would otherwise end near 0.05.
    EXPECT_NEAR(backgroundScale(), s, 1e-9) << "at least covering the screen";
}

TEST_F(MenuEditBackgroundTest, PressesOutsideNeverCloseItAndDragTheBackground)
{
    freshPhoto();
    // Turns on the scene's own pointer handling, which the tests that drag or tap the scene itself
    // need; the button tests do without it.
    scena->InizializzaControlli();
    open();
    const QPointF start = backgroundAt();
    // The pointer travels (60, 40). The checks ask only for more than 20 and 10, so they prove the
    // direction and a real move without requiring that the background follows one to one.
    mouse->drag({300, 300}, {360, 340}, 10, 30);
    EXPECT_TRUE(menu->Visibile());
    EXPECT_GT(backgroundAt().x(), start.x() + 20) << "the scene framed the background";
    EXPECT_GT(backgroundAt().y(), start.y() + 10);

    // A drag that starts on the panel moves nothing.
    const QPointF framed = backgroundAt();
    const QRectF panel = menu->getBounds(stage.get());
    // The drag begins 8 units inside the panel's corner and ends above it, over the scene. Where
    // the press landed decides who gets the drag, so the background must not move even once the
    // pointer is outside.
    mouse->drag(panel.topLeft() + QPointF(8, 8), panel.topLeft() + QPointF(80, -80), 10, 30);
    EXPECT_EQ(backgroundAt(), framed);
    EXPECT_TRUE(menu->Visibile());
}

// Visibile() turns false at once, while the scene leaves edit mode on the next frame, as with
// HideMenu().
TEST_F(MenuEditBackgroundTest, OkClosesIt)
{
    freshPhoto();
    open();
    mouse->tap(centreOfButton(MenuEditBackground::BT_OK));
    EXPECT_FALSE(menu->Visibile());
    rt().advanceFrames(1);
    EXPECT_FALSE(scena->EditBackground());
}

// The taps are slightly apart in place and time and must still count as one double tap. Closing
// this way also stores the fresh photo: both the picture and its miniature exist afterwards, and
// the cleared flag tells that nothing is left to write.
TEST_F(MenuEditBackgroundTest, ADoubleTapOnTheSceneClosesItAndWritesTheFreshPhoto)
{
    freshPhoto();
    scena->InizializzaControlli();
    open();
    mouse->tap({300, 300});
    rt().advanceTime(200);
    mouse->tap({305, 302});
    EXPECT_FALSE(menu->Visibile());
    rt().advanceFrames(1);
    EXPECT_FALSE(scena->EditBackground());
    EXPECT_FALSE(record->SalvareImmagine);
    const QString folder = platform::AppPaths::inStorage(QStringLiteral("background"));
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + record->file).isFile());
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + record->fileMiniatura).isFile());
}

// The pointer stays down throughout, so only the completed hide can end the hold. If it went on,
// the background would keep moving with no menu open to stop it.
TEST_F(MenuEditBackgroundTest, TheHideCompletingEndsAHold)
{
    freshPhoto();
    open();
    mouse->press(centreOfButton(QStringLiteral("btMoveUp")));
    rt().advanceFrames(2);
    menu->HideMenu();
    rt().advanceFrames(1);
    EXPECT_EQ(menu->btAction(), nullptr);
    const QPointF at = backgroundAt();
    rt().advanceFrames(5);
    EXPECT_EQ(backgroundAt(), at);
}
