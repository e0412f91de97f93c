// The help screen: swipes turn one page per touch and stop at both ends, the
// home button, the page kept for the run, portrait forced and handed back,
// the slides of two snapshots that reuse their bitmaps, and the layout of
// page and footer on screens of several shapes.
#include "HelpViewTestEnv.h"
#include "platform/AppPaths.h"
#include "platform/display/Renderer.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

namespace {

class HelpViewTest : public HelpViewTestEnv {};

const QString kScreenHoriz = QStringLiteral("screenHoriz");

// The pixel of a snapshot at a point of the page (page units).
QRgb snapshotPixel(const views::HelpView& view, QPointF pagePoint)
{
    const auto& buffer = view.imgSnap2()->buffer();
    const double f = Code::Core::curScaleFactor();
    const QPointF units = QPointF(view.pagesGrp()->x(), 0) + pagePoint * view.pageScale();
    return buffer ? buffer->pixel(int(units.x() / f), int(units.y() / f)) : 0;
}

}  // namespace

TEST_F(HelpViewTest, OpensOnTheFirstPageOnGreenWithTheBareVersionAndItsRecogniserListensWithoutDelay)
{
    start();
    views::HelpView& view = openHelp();
    EXPECT_EQ(views::HelpView::curPage(), 0);
    EXPECT_EQ(view.totPages(), 30);
    EXPECT_EQ(view.backgroundColour(), 0x3FC121u);
    EXPECT_EQ(view.pagesGrp()->index(), 0);
    EXPECT_TRUE(view.pagesGrpCont()->visible());
    EXPECT_FALSE(view.imgSnap1()->visible());
    EXPECT_FALSE(view.imgSnap2()->visible());
    EXPECT_EQ(view.gestures()->delayMoveMillisec, 0);
    EXPECT_EQ(view.lbVersion()->text(), Code::Core::getAppVersion());
    EXPECT_FALSE(view.lbVersion()->text().startsWith(QStringLiteral("ver.")));
    EXPECT_FALSE(view.lbSito()->text().isEmpty());
}

TEST_F(HelpViewTest, OneTouchTurnsOnePageAndTheEndsTurnNone)
{
    start();
    views::HelpView& view = openHelp();
    const double third = Code::Core::ScreenWidth() / 3.0;

    swipe(third + 40);  // to the right on the first page
    EXPECT_EQ(views::HelpView::curPage(), 0);
    EXPECT_TRUE(view.pagesGrpCont()->visible()) << "nothing slid";

    swipe(-third + 10);  // not far enough
    EXPECT_EQ(views::HelpView::curPage(), 0);

    swipe(-700, 30);  // across the whole screen: one page only
    EXPECT_EQ(views::HelpView::curPage(), 1);
    finishSlides();
    swipe(-700, 30);  // lifted and swiped again: the next
    EXPECT_EQ(views::HelpView::curPage(), 2);
    finishSlides();
    swipe(third + 40);
    EXPECT_EQ(views::HelpView::curPage(), 1);
    finishSlides();

    // On the last page a swipe to the left changes nothing and the touch
    // stays armed: the same touch may still turn back.
    for (int p = views::HelpView::curPage(); p < 29; ++p) {
        view.caricaPagina(p + 1);
        finishSlides();
    }
    ASSERT_EQ(views::HelpView::curPage(), 29);
    swipe(-700, 30, false);
    EXPECT_EQ(views::HelpView::curPage(), 29);
    EXPECT_TRUE(view.permettiCambioPagina());
    const QPointF far(stage->stageWidth() / 2.0 - 700, stage->stageHeight() / 3.0);
    mouse->move(far + QPointF(1100, 0));
    rt().advanceFrames(1);
    EXPECT_EQ(views::HelpView::curPage(), 28);
    EXPECT_FALSE(view.permettiCambioPagina());
    mouse->release(far + QPointF(1100, 0));
}

TEST_F(HelpViewTest, APageChangeSlidesTwoSnapshotsThatKeepTheirBitmaps)
{
    start();
    views::HelpView& view = openHelp();
    const double sw = Code::Core::ScreenWidth();
    swipe(-400, 2);  // the page turns on the last of two moves, one frame ago
    ASSERT_EQ(views::HelpView::curPage(), 1);
    // The page area is hidden for good; both snapshots show, the leaving one
    // at rest, the arriving one a screen to the right, until the delay ends.
    EXPECT_FALSE(view.pagesGrpCont()->visible());
    EXPECT_TRUE(view.imgSnap1()->visible());
    EXPECT_TRUE(view.imgSnap2()->visible());
    EXPECT_DOUBLE_EQ(view.imgSnap1()->x(), 0);
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), sw);
    EXPECT_DOUBLE_EQ(view.imgSnap1()->scaleX(), Code::Core::curScaleFactor());
    rt().advanceTime(60);
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), sw) << "still waiting for its delay";
    rt().advanceTime(200);
    EXPECT_LT(view.imgSnap2()->x(), sw);
    EXPECT_GT(view.imgSnap2()->x(), 0);
    EXPECT_LT(view.imgSnap1()->x(), 0);
    finishSlides();
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), 0);
    EXPECT_FALSE(view.imgSnap1()->visible());

    // The snapshot is the whole screen in pixels and shows page 2's title.
    const auto first = view.imgSnap1()->buffer();
    const auto second = view.imgSnap2()->buffer();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(second->size(), QSize(768, 1024));
    const views::help::Caption& title = views::help::pages()[1].captions[0];
    EXPECT_EQ(snapshotPixel(view, title.box.topLeft() + QPointF(30, 40)) & 0xFFFFFF, 0xFFD23Fu);

    // Further changes on the same screen make no new bitmap.
    for (int i = 0; i < 3; ++i) {
        swipe(-400);
        finishSlides();
        tapHome();
        finishSlides();
    }
    EXPECT_EQ(view.imgSnap1()->buffer(), first);
    EXPECT_EQ(view.imgSnap2()->buffer(), second);
}

TEST_F(HelpViewTest, HomeOnTheFirstPageOnlyDrawsTheDotsAgainAndFromAnotherPageSlidesBack)
{
    start();
    views::HelpView& view = openHelp();
    auto& dots = view.imgPuntiPagine()->graphics();
    ASSERT_FALSE(dots.isEmpty());
    dots.clear();
    tapHome();
    rt().advanceFrames(1);
    EXPECT_FALSE(dots.isEmpty()) << "the dots are drawn again";
    EXPECT_EQ(views::HelpView::curPage(), 0);
    EXPECT_TRUE(view.pagesGrpCont()->visible()) << "no slide";
    EXPECT_FALSE(view.imgSnap1()->visible());
    EXPECT_FALSE(platform::Tweener::isTweening(view.imgSnap2().get()));

    view.caricaPagina(5);
    finishSlides();
    tapHome();
    EXPECT_EQ(views::HelpView::curPage(), 0);
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), -Code::Core::ScreenWidth()) << "back: the first page comes from the left";
    finishSlides();
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), 0);
    EXPECT_EQ(view.pagesGrp()->index(), 0);
}

TEST_F(HelpViewTest, AQuickSecondChangeStopsTheSlidesAndSlidesAgainFromThePageThenCurrent)
{
    start();
    views::HelpView& view = openHelp();
    const double sw = Code::Core::ScreenWidth();
    swipe(-400);
    ASSERT_EQ(views::HelpView::curPage(), 1);
    rt().advanceTime(200);  // both pages half way
    ASSERT_GT(view.imgSnap2()->x(), 0);
    ASSERT_LT(view.imgSnap2()->x(), sw);

    tapHome();
    EXPECT_EQ(views::HelpView::curPage(), 0);
    // The page that was arriving (page 2) now leaves from rest, to the right;
    // the first page comes in from the left.
    EXPECT_DOUBLE_EQ(view.imgSnap1()->x(), 0);
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), -sw);
    const views::help::Caption& title = views::help::pages()[1].captions[0];
    const QPointF inTitle = title.box.topLeft() + QPointF(30, 40);
    const double f = Code::Core::curScaleFactor();
    const QPointF units = QPointF(view.pagesGrp()->x(), 0) + inTitle * view.pageScale();
    EXPECT_EQ(view.imgSnap1()->buffer()->pixel(int(units.x() / f), int(units.y() / f)) & 0xFFFFFF, 0xFFD23Fu);
    rt().advanceTime(250);
    EXPECT_GT(view.imgSnap1()->x(), 0);
    EXPECT_LT(view.imgSnap2()->x(), 0);
    finishSlides();
    EXPECT_DOUBLE_EQ(view.imgSnap2()->x(), 0);
    EXPECT_FALSE(view.imgSnap1()->visible());
    EXPECT_EQ(view.pagesGrp()->index(), 0);
}

TEST_F(HelpViewTest, ThePageLastShownIsKeptForTheRunAndANewRunOpensOnTheFirst)
{
    start();
    views::HelpView& view = openHelp();
    view.caricaPagina(6);
    finishSlides();
    closeHelp();
    ASSERT_TRUE(editor());

    views::HelpView& again = openHelp();
    EXPECT_EQ(views::HelpView::curPage(), 6);
    EXPECT_EQ(again.pagesGrp()->index(), 6);
    closeHelp();

    harness::resetScreensRunState();  // what a new start of the app begins with
    EXPECT_EQ(views::HelpView::curPage(), 0);
}

TEST_F(HelpViewTest, OpenedInLandscapeItTurnsToPortraitAndHandsBackScreenHoriz)
{
    start({1024, 768});
    ASSERT_TRUE(Code::Core::IsScreenHorizzontal());
    views::HelpView& view = openHelp();
    EXPECT_FALSE(Code::Core::IsScreenHorizzontal());
    EXPECT_EQ(view.screenSize(), QSizeF(768, 1024));
    ASSERT_TRUE(view.result().has_value());
    EXPECT_TRUE(view.result()->flag(kScreenHoriz));
    // Laid out again once portrait: the page fills the width.
    EXPECT_DOUBLE_EQ(view.pageScale(), 1);

    closeHelp();
    ASSERT_TRUE(editor());
    ASSERT_GE(framesUntilMainMenuRaised(), 0);
    EXPECT_TRUE(Code::Core::IsScreenHorizzontal()) << "the editor screen turned it back";
}

TEST_F(HelpViewTest, OpenedInPortraitItHandsBackAnEmptyObjectAndTheBackKeyCloses)
{
    start();
    views::HelpView& view = openHelp();
    ASSERT_TRUE(view.result().has_value());
    EXPECT_TRUE(view.result()->isEmpty());
    EXPECT_TRUE(mouse->backKey()) << "the help takes the back key (its default prevented)";
    settle();
    EXPECT_TRUE(editor()) << "the back key left the help";
    EXPECT_FALSE(Code::Core::IsScreenHorizzontal());
}

TEST_F(HelpViewTest, SwipesAreHeardOnlyOnceTheOrientationHasSettled)
{
    start({1024, 768});
    editor()->gotoToHelp();
    settle();
    ASSERT_TRUE(help());
    EXPECT_FALSE(help()->gestures()) << "the screen is still turning";
    for (int i = 0; i < 60 && !help()->gestures(); ++i) rt().advanceFrames(1);
    ASSERT_TRUE(help()->gestures());
    swipe(-500);
    EXPECT_EQ(views::HelpView::curPage(), 1);
}

TEST_F(HelpViewTest, TheRemovedHelpStopsListening)
{
    start();
    views::HelpView& view = openHelp();
    std::weak_ptr<Code::GestureManager> recogniser = view.gestures();
    closeHelp();
    EXPECT_TRUE(recogniser.expired());
    swipe(-500);  // on the editor screen
    EXPECT_EQ(views::HelpView::curPage(), 0);
}

// Page and footer for the screen's shape: centred in the free height when
// half of it holds the footer, else the footer keeps its minimum and the
// page stands above it, or from the top with the footer over its edge.
struct LayoutCase {
    QSize pixels;
    double scale, top, footer;
};

class HelpViewLayoutTest : public HelpViewTestEnv, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(HelpViewLayoutTest, ThePageAndTheFooterFollowTheScreensShape)
{
    const LayoutCase& c = GetParam();
    start(c.pixels);
    views::HelpView& view = openHelp();
    EXPECT_DOUBLE_EQ(view.pageScale(), c.scale);
    EXPECT_DOUBLE_EQ(view.footerHeight(), c.footer);
    EXPECT_DOUBLE_EQ(view.pagesGrpCont()->y(), c.top);
    EXPECT_EQ(view.boxTop()->visible(), c.top > 0);
    EXPECT_DOUBLE_EQ(view.imgSnap2()->y(), c.top);
    EXPECT_DOUBLE_EQ(view.boxPiede()->y(), c.pixels.height() - c.footer);
    // The footer's controls lie inside the screen, above the snapshots that
    // reach into it.
    for (const auto& control : {platform::DisplayObjectPtr(view.btHome()), platform::DisplayObjectPtr(view.btClose()),
                                platform::DisplayObjectPtr(view.imgPuntiPagine())}) {
        const QRectF r = control->getBounds(&view);
        EXPECT_GE(r.top(), view.boxPiede()->y() - 1) << control->name().toStdString();
        EXPECT_LE(r.bottom(), c.pixels.height() + 1) << control->name().toStdString();
        EXPECT_GT(view.getChildIndex(control.get()), view.getChildIndex(view.imgSnap2().get()));
    }
    EXPECT_GT(view.getChildIndex(view.boxPiede().get()), view.getChildIndex(view.imgSnap2().get()));
}

// ScalaIcone = (w + h) / 2 / 680 at start-up; a pixel is a unit.
INSTANTIATE_TEST_SUITE_P(
    Screens, HelpViewLayoutTest,
    ::testing::Values(LayoutCase{{480, 1000}, 0.625, 180, 180},       // free 360: centred
                      LayoutCase{{600, 900}, 0.78125, 12, 88},        // free 100: the footer's minimum, the page above
                      LayoutCase{{768, 1024}, 1, 0, 105},             // the page's shape: the footer over its edge
                      LayoutCase{{700, 1000}, 700.0 / 768, 0, 100}),  // free 67: over the edge too
    [](const auto& info) {
        return std::to_string(info.param.pixels.width()) + "x" + std::to_string(info.param.pixels.height());
    });

TEST_F(HelpViewTest, TheDotsMarkThePageShownAndFitTheStrip)
{
    start();
    views::HelpView& view = openHelp();
    view.caricaPagina(4);
    const double s = Code::Core::ScalaIcone();
    const double w = view.stripWidth();
    const double step = std::min((w - 2 * view.dotsPadding()) / 29, 30 * s);
    const QRectF dots = view.imgPuntiPagine()->getRect(view.imgPuntiPagine().get());
    // From the first dot's left to the last's right, the middle one larger
    // (radius 6 x ScalaIcone, the others half that), centred on the strip.
    EXPECT_NEAR(dots.width(), 29 * step + 6 * s, 0.5);
    EXPECT_NEAR(dots.height(), 12 * s, 0.5);
    EXPECT_NEAR(dots.center().x(), w / 2, 0.5);
    EXPECT_NEAR(dots.center().y(), 10, 0.5);
}

// On the first and on the last page the large dot stays inside the strip's
// dark track, its rim included, on a phone and both tablets.
TEST_F(HelpViewTest, TheCurrentDotStaysInsideTheStripOnTheFirstAndTheLastPage)
{
    for (const auto& [pixels, density] :
         {std::pair<QSize, int>{{768, 1024}, 160}, {{480, 800}, 240}, {{1536, 2048}, 320}}) {
        SCOPED_TRACE(pixels.width());
        setDensity(density);
        start(pixels);
        views::HelpView& view = openHelp();
        const QRectF track = view.stripArt()->getBounds(stage.get());
        const double rim = 3 * Code::Core::ScalaIcone() / Code::Core::curScaleFactor();
        for (const int page : {0, 29}) {
            view.caricaPagina(page);
            finishSlides();
            const QRectF dots = view.imgPuntiPagine()->getBounds(stage.get());
            EXPECT_GE(dots.left(), track.left() + rim) << "page " << page + 1;
            EXPECT_LE(dots.right(), track.right() - rim) << "page " << page + 1;
        }
        closeHelp();
        endRun();
    }
}

// On a phone the page stands above the footer, its lower edge in view: it
// shows no grass band or footer green of its own there, so the footer's band
// is the only one (a landscape phone turns to portrait first).
TEST_F(HelpViewTest, OnAPhoneThePageShowsNoBandOfItsOwnAboveTheFooter)
{
    for (const QSize pixels : {QSize(480, 800), QSize(800, 480)}) {
        SCOPED_TRACE(pixels.width());
        setDensity(240);
        start(pixels);
        views::HelpView& view = openHelp();
        for (int i = 0; i < 30; ++i) rt().advanceFrames(1);
        ASSERT_GT(Code::Core::ScreenHeight(), Code::Core::ScreenWidth()) << "the help is in portrait";
        const QImage screen = platform::Renderer::snapshot(*stage);
        const double f = Code::Core::curScaleFactor();
        const int footerTop = static_cast<int>((Code::Core::ScreenHeight() - view.footerHeight()) / f);
        // The footer's own green (tools/gen_help_clips.py), darker than the page's.
        const QColor footerGreen(57, 148, 30);
        int band = 0, total = 0;
        for (int y = footerTop - 40; y < footerTop - 2; ++y)
            for (int x = 0; x < screen.width(); ++x, ++total) {
                const QColor c(screen.pixel(x, y));
                if (std::abs(c.red() - footerGreen.red()) < 14 && std::abs(c.green() - footerGreen.green()) < 14 &&
                    std::abs(c.blue() - footerGreen.blue()) < 14)
                    ++band;
            }
        EXPECT_LT(band, total / 50) << band << " of " << total << " pixels above the footer are the footer's green";
        closeHelp();
        endRun();
    }
}

// A picture that is missing or cannot be read leaves its page with the
// captions alone, and the help keeps working.
TEST_F(HelpViewTest, AMissingOrDamagedPictureShowsItsPageWithoutIt)
{
    // An application folder whose help pictures are broken: page 1's is
    // missing, page 2's is not a picture, page 3's is a cut-off JPEG.
    const QString app = tempPath(QStringLiteral("app"));
    QDir().mkpath(app + QStringLiteral("/assets/Help"));
    const QString source = QStringLiteral(VORLANI_SOURCE_DIR);
    for (const QString& part :
         {QStringLiteral("assets/clips"), QStringLiteral("assets/fonts"), QStringLiteral("assets/splash.jpg")})
        QFile::link(source + QLatin1Char('/') + part, app + QLatin1Char('/') + part);
    QFile junk(app + QStringLiteral("/assets/Help/Help02.jpg"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture at all");
    junk.close();
    QImage whole(200, 200, QImage::Format_RGB32);
    whole.fill(Qt::red);
    QByteArray bytes;
    {
        QBuffer out(&bytes);
        out.open(QIODevice::WriteOnly);
        whole.save(&out, "JPEG");
    }
    QFile cut(app + QStringLiteral("/assets/Help/Help03.jpg"));
    ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
    cut.write(bytes.left(bytes.size() / 3));
    cut.close();
    platform::AppPaths::setAppDir(app);

    start();
    views::HelpView& view = openHelp();
    EXPECT_FALSE(view.pagesGrp()->hasPicture());
    EXPECT_EQ(view.pagesGrp()->captions().size(), 1u);
    for (int page = 1; page <= 2; ++page) {
        swipe(-500);
        EXPECT_EQ(views::HelpView::curPage(), page);
        finishSlides();
        EXPECT_EQ(view.pagesGrp()->captions().size(), views::help::pages()[page].captions.size());
        // The caption shows on the green where the picture would be.
        const views::help::Caption& title = views::help::pages()[page].captions[0];
        EXPECT_EQ(snapshotPixel(view, title.box.topLeft() + QPointF(30, 40)) & 0xFFFFFF, 0xFFD23Fu);
        EXPECT_EQ(snapshotPixel(view, QPointF(10, 700)) & 0xFFFFFF, 0x3FC121u) << "page " << page + 1;
    }
    const bool logged = std::any_of(logLines.begin(), logLines.end(), [](const QString& line) {
        return line.contains(QStringLiteral("Help page 2 shows without its picture"));
    });
    EXPECT_TRUE(logged);
    swipe(-500);
    EXPECT_EQ(views::HelpView::curPage(), 3) << "still working";
}
