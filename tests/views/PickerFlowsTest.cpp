// The pickers and the background-position menu with the real editor screen:
// a background chosen in the picker is set and framed, an own photo made
// from a picture is framed, written when the menu closes and listed first
// at the next opening, and an object chosen with one tap is added.
#include "Code/InfoBackground.h"
#include "Code/InfoOggetto.h"
#include "Code/Libreria.h"
#include "Code/TastoManager.h"
#include "Components/BottomMenus.h"
#include "Components/MenuEditBackground.h"
#include "EditorScreenTestEnv.h"
#include "platform/AppPaths.h"
#include "views/grids/BackgroundSelectorView.h"
#include "views/grids/ObjectSelectorView.h"

#include <QFileInfo>

namespace {

// Plays a user's way from the editor into a picker and back, then reads the outcome from the
// scene, the position menu and the catalogue. A tap or double tap on a cell makes the picker hand
// its record back; settle() and a few frames then have to pass before the scene and the menu have
// caught up. Cells and catalogue entries share their indices, so the order in which SetUp fills
// `lib` is part of what the tests rely on. Scroll positions and icon caches are static and are
// reset around the tests.
class PickerFlowsTest : public EditorScreenTestEnv {
protected:
    void SetUp() override
    {
        EditorScreenTestEnv::SetUp();
        // Static, so a position left by an earlier test would scroll the cells away from the
        // points where the taps are aimed.
        views::BackgroundSelectorView::oldScrollPosition = 0;
        views::ObjectSelectorView::oldScrollPosition = 0;
        Components::IconBackground::cacheIcone().clear();
        Components::IconObject::cacheIcone().clear();
        start();
        // The real pickers in place of the stand-ins, and the real menus.
        navigator->registry().add<views::BackgroundSelectorView>(views::ScreenNames::BackgroundSelectorView);
        navigator->registry().add<views::ObjectSelectorView>(views::ScreenNames::ObjectSelectorView);
        Components::registerBottomMenus();
        rt().advanceTime(7000);
        lib = Code::Core::libreria();
        // The order counts: the tests take index 1 (forest) as a picture that can be framed and
        // index 2 (1halftone) as the pattern that opens no menu.
        for (const char* n : {"beach", "forest", "1halftone", "park"}) {
            auto b = std::make_shared<Code::InfoBackground>();
            b->nome = QString::fromLatin1(n);
            b->file = QStringLiteral("assets/background/%1.jpg").arg(b->nome);
            b->fileMiniatura = QStringLiteral("assets/background/%1_icon.jpg").arg(b->nome);
            lib->backgrounds.push_back(b);
        }
        for (const char* n : {"cat", "dog", "duck"}) {
            auto o = std::make_shared<Code::InfoOggetto>();
            o->categoria = QStringLiteral("animals");
            o->nome = QString::fromLatin1(n);
            o->file = QStringLiteral("assets/objects/animals/%1.svg").arg(o->nome);
            o->fileMiniatura = QStringLiteral("assets/objects/animals/%1_icon.png").arg(o->nome);
            lib->oggetti.push_back(o);
        }
    }
    void TearDown() override
    {
        // Emptied before the base teardown, so that cached icons go while the environment they
        // were made in still stands.
        Components::IconBackground::cacheIcone().clear();
        Components::IconObject::cacheIcone().clear();
        EditorScreenTestEnv::TearDown();
    }
    template <class View>
    View* picker()
    {
        // Null when another kind of view is on top; otherwise a borrowed pointer, good only while
        // the navigator keeps that view.
        return dynamic_cast<View*>(navigator->activeView().get());
    }
    Components::MenuEditBackground* positionMenu() const
    {
        return dynamic_cast<Components::MenuEditBackground*>(Components::MenuWindow::menuEditBackground());
    }
    void doubleTap(QPointF p)
    {
        // The two taps must fall close together: the pause of 60 parts them into two presses yet
        // still lets them count as one double tap.
        mouse->tap(p, 30);
        rt().advanceTime(60);
        mouse->tap(p, 30);
    }
    // In stage coordinates, which is what the mouse takes; the node must be in view for a tap
    // there to reach it.
    QPointF centreOf(const platform::DisplayObject& node) const { return node.getBounds(stage.get()).center(); }
    // Keeps a menu button pressed while frames run, since the picture moves a step each frame: 10
    // frames at 4 units make 40. The point is taken once, before the press, and the menu must
    // exist, as nothing here checks for null.
    void hold(const QString& button, int frames)
    {
        const QPointF at = centreOf(*positionMenu()->button(button));
        mouse->press(at);
        rt().advanceFrames(frames);
        mouse->release(at);
    }

    Code::Libreria* lib = nullptr;
};

}  // namespace

TEST_F(PickerFlowsTest, ABackgroundChosenInThePickerIsSetAndFramedWithTheMenu)
{
    openFromEditor(&views::MainView::SelectBackground);
    auto* view = picker<views::BackgroundSelectorView>();
    ASSERT_NE(view, nullptr);
    doubleTap(centreOf(*view->cells()[1]));
    settle();
    rt().advanceFrames(4);  // orientation step, the picture, the menu's rise
    // Pointers are compared: the scene must hold the catalogue's own record, not an equal copy.
    ASSERT_EQ(scena->infoBackground(), lib->backgrounds[1]);
    ASSERT_TRUE(scena->backgroundPicture());
    auto* menu = positionMenu();
    ASSERT_TRUE(menu && menu->Visibile());
    EXPECT_TRUE(scena->EditBackground());
    EXPECT_FALSE(mainMenu().visible()) << "the main menu's bar hides while another menu is open";

    // A built-in picture has room to move inside its cover.
    const double before = scena->background()->x();
    hold(QStringLiteral("btMoveLeft"), 10);
    // 10 frames x 4 units, leftwards, so x falls by 40. Measured from the place before the press,
    // so it does not matter where the framing starts.
    EXPECT_NEAR(scena->background()->x(), before - 40, 1e-9);
    mouse->tap(centreOf(*menu->button(Components::MenuEditBackground::BT_OK)));
    rt().advanceFrames(2);
    EXPECT_FALSE(scena->EditBackground());
    EXPECT_TRUE(mainMenu().visible());
}

TEST_F(PickerFlowsTest, APatternBackgroundIsSetWithoutThePositionMenu)
{
    openFromEditor(&views::MainView::SelectBackground);
    doubleTap(centreOf(*picker<views::BackgroundSelectorView>()->cells()[2]));  // 1halftone
    settle();
    rt().advanceFrames(4);
    EXPECT_EQ(scena->infoBackground(), lib->backgrounds[2]);
    // The menu object is there even when it has not been opened, so its visibility is what tells.
    EXPECT_FALSE(positionMenu()->Visibile());
    EXPECT_FALSE(scena->EditBackground());
}

TEST_F(PickerFlowsTest, ANewPhotoBackgroundIsFramedWrittenWhenTheMenuClosesAndListedFirstNextTime)
{
    editor()->createNewBackground(platform::PixelBuffer::create(900, 1200, false, 0xFF804020), 900, 1200, false);
    rt().advanceFrames(2);
    // Held by the test, so that the same record can be followed through the writing and recognised
    // in the next picker.
    const auto record = scena->infoBackground();
    // SalvareImmagine marks a picture still to be written: set here, and cleared once OK has
    // closed the menu.
    ASSERT_TRUE(record && record->SalvareImmagine);
    ASSERT_TRUE(positionMenu()->Visibile());
    const double x = scena->background()->x();
    hold(QStringLiteral("btMoveRight"), 60);
    EXPECT_NEAR(scena->background()->x() - x, 240, 1e-9) << "a fresh photo moves freely: 4 units a frame";
    const QString folder = platform::AppPaths::inStorage(QStringLiteral("background"));
    EXPECT_FALSE(QFileInfo::exists(folder + QLatin1Char('/') + record->file)) << "nothing written before it closes";

    mouse->tap(centreOf(*positionMenu()->button(Components::MenuEditBackground::BT_OK)));
    rt().advanceFrames(2);
    EXPECT_FALSE(record->SalvareImmagine);
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + record->file).isFile());
    EXPECT_TRUE(QFileInfo(folder + QLatin1Char('/') + record->fileMiniatura).isFile());

    openFromEditor(&views::MainView::SelectBackground);
    auto* view = picker<views::BackgroundSelectorView>();
    ASSERT_FALSE(view->cells().empty());
    EXPECT_EQ(view->cells()[0]->infoBackground(), record);
    // Thumbnails load over several frames; the bound of 50 ends the wait even if loading never
    // completes.
    for (int i = 0; i < 50 && !view->LoadComplete(); ++i) rt().advanceFrames(1);
    EXPECT_EQ(view->cells()[0]->thumbnail(), Components::IconCell::Thumbnail::Loaded);
}

TEST_F(PickerFlowsTest, TwoPhotosInTheSameMillisecondGetTwoNamesAndTheNewerComesFirst)
{
    editor()->createNewBackground(platform::PixelBuffer::create(90, 120, false, 0xFF804020), 90, 120, false);
    const auto first = scena->infoBackground();
    // Closing the menu writes the first photo, so the second name is chosen with the first already
    // in use.
    positionMenu()->HideMenu();
    rt().advanceFrames(1);  // written under its name
    editor()->createNewBackground(platform::PixelBuffer::create(90, 120, false, 0xFF208040), 90, 120, false);
    const auto second = scena->infoBackground();
    ASSERT_NE(first->nome, second->nome);
    // Strings compare character by character, which follows time only at equal length: "9" would
    // sort after "10".
    EXPECT_GT(second->nome, first->nome) << "the 16 digits sort by time";
    EXPECT_EQ(lib->backgrounds[0], second);
    EXPECT_EQ(lib->backgrounds[1], first);
}

TEST_F(PickerFlowsTest, ABuiltInBackgroundWhosePictureIsMissingShowsWhiteAndLosesNothing)
{
    auto missing = std::make_shared<Code::InfoBackground>();
    missing->nome = QStringLiteral("gone");
    missing->file = QStringLiteral("assets/background/gone.jpg");
    missing->fileMiniatura = QStringLiteral("assets/background/gone_icon.jpg");
    // Put in before the picker opens, as the grid is built from the catalogue then; at the front
    // it becomes cells()[0].
    lib->backgrounds.insert(lib->backgrounds.begin(), missing);
    openFromEditor(&views::MainView::SelectBackground);
    auto* view = picker<views::BackgroundSelectorView>();
    for (int i = 0; i < 50 && !view->LoadComplete(); ++i) rt().advanceFrames(1);
    doubleTap(centreOf(*view->cells()[0]));
    settle();
    rt().advanceFrames(4);
    EXPECT_EQ(scena->infoBackground(), missing) << "kept, so saving loses nothing";
    EXPECT_FALSE(scena->backgroundPicture());
    // The menu opens for a picture that may move; its buttons find nothing to move.
    ASSERT_TRUE(positionMenu()->Visibile());
    // Nothing can move, but the press must get through with no picture behind it, and the menu
    // must still close afterwards.
    hold(QStringLiteral("btMoveUp"), 5);
    mouse->tap(centreOf(*positionMenu()->button(Components::MenuEditBackground::BT_OK)));
    rt().advanceFrames(2);
    EXPECT_FALSE(scena->EditBackground());
}

TEST_F(PickerFlowsTest, AnObjectTappedInThePickerIsAddedToTheScene)
{
    openFromEditor(&views::MainView::SelectOggetto);
    auto* view = picker<views::ObjectSelectorView>();
    ASSERT_NE(view, nullptr);
    // One tap is enough here, where the background picker wants a double tap or its Select button.
    mouse->tap(centreOf(*view->cells()[2]));
    settle();
    rt().advanceFrames(3);
    ASSERT_EQ(scena->container()->numChildren(), 1);
    EXPECT_TRUE(scena->Modificato);
    EXPECT_FALSE(mainMenu().Visibile());
}
