// The editor screen's own life: the one-time splash, Init waiting for the
// scene and attaching the singletons, the interface refresh (busy overlay,
// main-menu bar) and removal when another screen is opened.
#include "Code/VLEvent.h"
#include "Components/workingCtrl.h"
#include "EditorScreenTestEnv.h"
#include "platform/display/Renderer.h"
#include "platform/widgets/Group.h"
#include "platform/widgets/Ink.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Picture.h"

#include <QLineF>

namespace {
class MainViewTest : public EditorScreenTestEnv {};
}  // namespace

TEST_F(MainViewTest, TheSplashShowsOncePerRunForFiveSecondsThenFadesAndItsPictureIsFreed)
{
    start();
    auto view = editor();
    ASSERT_TRUE(view->grpSplash()->visible());
    EXPECT_EQ(views::MainView::Apparizioni(), 1);
    EXPECT_TRUE(view->lbVersion()->text().startsWith(QStringLiteral("ver. ")));
    const auto picture = view->imgSplash()->bitmapData();
    ASSERT_NE(picture, nullptr) << "the shipped splash picture loads";
    // The main menu opened below the splash as soon as the scene existed.
    EXPECT_TRUE(mainMenuRaised());
    EXPECT_GT(view->getChildIndex(view->grpSplash().get()), view->getChildIndex(&mainMenu()));

    rt().advanceTime(views::MainView::kSplashMs - rt().nowMs() - 20);
    EXPECT_EQ(view->grpSplash()->alpha(), 1);
    rt().advanceTime(520);
    EXPECT_LT(view->grpSplash()->alpha(), 1);
    EXPECT_TRUE(view->grpSplash()->visible());
    rt().advanceTime(600);
    EXPECT_FALSE(view->grpSplash()->visible());
    EXPECT_TRUE(picture->isDisposed());
    EXPECT_EQ(view->imgSplash()->bitmapData(), nullptr);

    // A second editor screen in the run shows no splash.
    openFromEditor(&views::MainView::gotoToHelp);
    returnWith(std::nullopt);
    EXPECT_EQ(views::MainView::Apparizioni(), 2);
    EXPECT_FALSE(editor()->grpSplash()->visible());
    EXPECT_EQ(editor()->imgSplash()->source(), QString());
}

// The version label reads on the splash whatever part of the picture lies
// under it: around and between its letters there is only its card, on the
// tablets and phones either way up (the picture is zoomed to cover, so a
// different part of it lies at the bottom of each shape).
TEST_F(MainViewTest, TheSplashVersionStandsOnItsOwnCardOnEveryScreenShape)
{
    const std::pair<QSize, int> screens[] = {
        {{768, 1024}, 160}, {{1024, 768}, 160}, {{1536, 2048}, 320}, {{800, 480}, 240}, {{480, 800}, 240}};
    for (const auto& [pixels, density] : screens) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(pixels.width()).arg(pixels.height()).toStdString());
        setDensity(density);
        start(pixels);
        auto view = editor();
        ASSERT_TRUE(view->grpSplash()->visible());
        for (int i = 0; i < 30 && !view->imgSplash()->bitmapData(); ++i) rt().advanceFrames(1);
        ASSERT_NE(view->imgSplash()->bitmapData(), nullptr);
        const QImage screen = platform::Renderer::snapshot(*stage);
        // The text itself and a little round it.
        const auto& field = *view->lbVersion()->field();
        QRectF text;
        for (const QRectF& line : field.lineRects())
            text |= QRectF(field.localToGlobal(line.topLeft()), field.localToGlobal(line.bottomRight()));
        const QRect label = text.toAlignedRect().adjusted(-2, -2, 2, 2);
        ASSERT_TRUE(screen.rect().contains(label));
        // Every pixel is the card's cream, the ink of the letters or a blend
        // of the two (a few smoothed edges aside): no grass, sky or puppet.
        const QColor ink(platform::kInk), cream(views::MainView::kVersionCard);
        int strays = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const QColor c(screen.pixel(x, y));
                const auto along = [&](auto channel) {
                    return (channel(c) - channel(ink)) / double(channel(cream) - channel(ink));
                };
                const double t = along([](const QColor& k) { return k.red(); });
                const QColor expected = QColor::fromRgbF(ink.redF() + t * (cream.redF() - ink.redF()),
                                                         ink.greenF() + t * (cream.greenF() - ink.greenF()),
                                                         ink.blueF() + t * (cream.blueF() - ink.blueF()));
                if (std::abs(c.green() - expected.green()) > 24 || std::abs(c.blue() - expected.blue()) > 24) ++strays;
            }
        EXPECT_LE(strays, label.width() * label.height() / 200) << "of " << label.width() * label.height();
        endRun();  // the next screen starts a run of its own
    }
}

TEST_F(MainViewTest, ATapEndsTheSplashAndATapDuringTheFadeStartsNothingMore)
{
    start();
    auto view = editor();
    mouse->tap({384, 300});
    rt().advanceTime(500);
    const double halfWay = view->grpSplash()->alpha();
    EXPECT_GT(halfWay, 0);
    EXPECT_LT(halfWay, 1);
    mouse->tap({384, 300});
    rt().advanceTime(100);
    EXPECT_LT(view->grpSplash()->alpha(), halfWay);
    rt().advanceTime(500);
    EXPECT_FALSE(view->grpSplash()->visible());
    // The stopped timer never fires a second fade.
    rt().advanceTime(views::MainView::kSplashMs);
    EXPECT_FALSE(view->grpSplash()->visible());
    EXPECT_EQ(view->grpSplash()->alpha(), 0);
}

TEST_F(MainViewTest, InitWaitsForTheSceneThenAttachesTheSceneTheItemMenuAndTheMainMenu)
{
    startCoreToo = false;
    start();
    rt().advanceFrames(10);
    auto view = editor();
    ASSERT_TRUE(view);
    EXPECT_FALSE(view->initComplete());
    EXPECT_EQ(views::MainView::instance(), nullptr);
    EXPECT_TRUE(view->grpSplash()->visible());  // the splash does not wait

    startCoreNow();
    EXPECT_TRUE(view->initComplete());
    EXPECT_EQ(views::MainView::instance(), view);
    EXPECT_EQ(scena->parent(), view->scenaCont().get());
    EXPECT_EQ(Components::MenuOggetto::menu()->parent(), view->menuOggettoContainer().get());
    EXPECT_TRUE(scena->controlliAttivi());
    EXPECT_EQ(stage->multitouchMode(), platform::Stage::MultitouchMode::TouchPoint);
    EXPECT_EQ(mainMenu().parent(), view.get());
    // Above every layout part, the splash above it.
    EXPECT_GT(view->getChildIndex(&mainMenu()), view->getChildIndex(view->working().get()));
    EXPECT_EQ(view->getChildAt(view->numChildren() - 1), view->grpSplash());
}

TEST_F(MainViewTest, TheBarIsHiddenWhileAnItemIsEditedOrAnotherMenuIsOpen)
{
    start();
    ASSERT_TRUE(mainMenu().visible());
    scena->AddBallon();  // its text edit starts at once
    ASSERT_TRUE(scena->inEditObject());
    EXPECT_FALSE(mainMenu().visible());
    scena->EditObjectEnd();
    EXPECT_TRUE(mainMenu().visible());

    // With the main menu open, another menu hides the bar until it has gone.
    auto other = registerMenu(Singleton::ShareScena);
    other->Show();
    EXPECT_FALSE(mainMenu().visible());
    mainMenu().HideMenu();
    rt().advanceFrames(1);
    EXPECT_FALSE(mainMenu().visible());  // the other one is still open
    other->HideMenu();
    rt().advanceFrames(1);
    EXPECT_TRUE(mainMenu().visible());
}

TEST_F(MainViewTest, TheBusyOverlayShowsExactlyWhileCoreIsBusy)
{
    start();
    const auto& working = editor()->working();
    EXPECT_FALSE(working->visible());
    Code::Core::setWorking(true);
    EXPECT_TRUE(working->visible());
    EXPECT_EQ(working->layoutWidth(), 768);
    EXPECT_TRUE(working->indicator()->isSpinning());
    Code::Core::setWorking(false);
    EXPECT_FALSE(working->visible());
}

TEST_F(MainViewTest, OpeningAnotherScreenEndsTheEditClearsTheSelectionAndResetsTheZoom)
{
    start();
    scena->AddBallon();
    scena->setScale(1.5);
    openFromEditor(&views::MainView::SelectPuppet);
    EXPECT_EQ(views::MainView::instance(), nullptr);
    EXPECT_FALSE(scena->inEditObject());
    EXPECT_EQ(scena->selezione(), nullptr);
    EXPECT_EQ(scena->scaleX(), 1);
    EXPECT_FALSE(scena->controlliAttivi());
    EXPECT_EQ(scena->parent(), nullptr);
    EXPECT_EQ(Components::MenuOggetto::menu()->parent(), nullptr);
    EXPECT_EQ(scena->container()->numChildren(), 1);  // the scene keeps its items

    returnWith(std::nullopt);
    EXPECT_EQ(scena->parent(), editor()->scenaCont().get());
    EXPECT_EQ(mainMenu().parent(), editor().get());
    EXPECT_TRUE(scena->controlliAttivi());
}
