// The gallery: the button rules, opening a scene with its zoom, the new-scene
// buttons, the delete question and the scroll position.
#include "Code/ScenaFilePaths.h"
#include "GridScreenTestEnv.h"
#include "QN/Util/MultiLang/ML.h"
#include "harness/TransitionPictures.h"
#include "platform/display/PixelBuffer.h"

#include <QDir>
#include <QFile>
#include <algorithm>

using views::SceneManagerView;

// Drives the scene gallery through simulated taps, keys and clock steps, then checks what it hands
// back to the screen that opened it and what is left in storage. A test fills the library and the
// storage folder first and then opens the gallery, because the cells are built from the library at
// that moment. Results are read through returned() after the gallery has popped; from then on the
// old view pointer is stale and the gallery has to be opened again. Scroll position and cell cache
// are static and outlive a view, so tests about reopening either rely on them or clear the cache
// first.
class SceneManagerViewTest : public GridScreenTestEnv {
protected:
    // `n` saved scenes, each with its file, thumbnail and folder in storage.
    void fillGallery(int n, int landscapeEvery = 0)
    {
        // Scene i gets colour 0x102030 times i + 1. From i = 15 the product (0x1020300) spills
        // past 24 bits, but the OR with 0xFF000000 keeps the alpha byte full.
        for (int i = 0; i < n; ++i) {
            auto s = savedScene(i, FileKind::Picture, 0xFF000000 | (0x102030 * (i + 1)));
            // The test for a positive landscapeEvery comes first, so the default 0 makes every
            // scene portrait without dividing by zero. With 2, scenes 0, 2, 4 are landscape.
            s->horizzontal = landscapeEvery > 0 && i % landscapeEvery == 0;
            // The thumbnail writer serves here to put a junk file under the scene's own file name:
            // the delete test needs it to exist, not to be readable.
            writeThumbnail(QStringLiteral("scene/") + s->file, FileKind::NotAPicture);
            QDir().mkpath(platform::AppPaths::inStorage(QStringLiteral("scene/") + s->guid));
            lib->scene.push_back(s);
        }
    }
    SceneManagerView* openGallery() { return open<SceneManagerView>(QStringLiteral("SceneManagerView")); }
    // Pushed as the editor screen pushes it, its transition just started.
    SceneManagerView* pushGallery()
    {
        // The cast gives null when another view is active, so callers assert the pointer before
        // using it. No frame is advanced here, which lets a test look at the gallery as it was
        // when the push began.
        EXPECT_TRUE(navigator->pushView(QStringLiteral("SceneManagerView"), {}, Code::Core::getJumpTransiction()));
        return dynamic_cast<SceneManagerView*>(navigator->activeView().get());
    }
    bool loaded(SceneManagerView* v)
    {
        // Both conditions are needed: the grid must report completion and have no load still
        // running. A thumbnail that failed counts as finished too, as the truncated-file test
        // relies on.
        return runUntil([&] { return v->grid().LoadComplete() && v->grid().loadsUnderWay() == 0; }, 2000);
    }
    static bool active(const Code::TastoManager& b) { return b.enabled() && b.alpha() == 1; }
    static bool inactive(const Code::TastoManager& b)
    {
        // Not the plain opposite of active(): a button that is enabled but dimmed, or disabled at
        // full alpha, satisfies neither, so a half-updated button fails whichever check is made.
        return !b.enabled() && b.alpha() == SceneManagerView::kInactiveAlpha;
    }
    static bool storageHas(const QString& relative) { return QFile::exists(platform::AppPaths::inStorage(relative)); }
};

TEST_F(SceneManagerViewTest, AnEmptyGalleryHasNoCellsInactiveSelectionButtonsAndWorkingNewButtons)
{
    auto* view = openGallery();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->cells().empty());
    EXPECT_TRUE(inactive(*view->btSelect()));
    EXPECT_TRUE(inactive(*view->btDelete()));
    EXPECT_DOUBLE_EQ(view->grpContent().y(), 110 * Code::Core::ScalaIcone());

    click(*view->btNewSceneVertical());
    auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->flag(QStringLiteral("newScene")));
    // Presence is checked apart from the value, so that an explicit "portrait" is told from a key
    // that was left out.
    EXPECT_TRUE(r->has(QStringLiteral("screenHoriz")));
    EXPECT_FALSE(r->flag(QStringLiteral("screenHoriz")));

    // The first click popped the gallery, so the second button needs a new one.
    view = openGallery();
    click(*view->btNewSceneHoriz());
    r = returned();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->flag(QStringLiteral("newScene")));
    EXPECT_TRUE(r->flag(QStringLiteral("screenHoriz")));
}

TEST_F(SceneManagerViewTest, ATapSelectsAndATapOnTheSelectedCellKeepsIt)
{
    fillGallery(6);
    auto* view = openGallery();
    // The quotient is 731 / 197.64 = 3.70, so four columns means the count is not simply cut down
    // to 3.
    EXPECT_EQ(view->grid().colonne(), 4);  // 731 units / (150 x 1.3176)
    const auto cells = view->cells();
    click(*cells[2]);
    EXPECT_EQ(view->iconaSelezionata(), cells[2].get());
    EXPECT_TRUE(active(*view->btSelect()));
    EXPECT_TRUE(active(*view->btDelete()));
    // Keeps the two taps far enough apart not to count as a double tap, which would open the scene
    // instead.
    rt().advanceTime(1000);
    click(*cells[2]);
    EXPECT_EQ(view->iconaSelezionata(), cells[2].get());
    for (int i = 0; i < 6; ++i) EXPECT_EQ(cells[i]->Selezionato(), i == 2);
    EXPECT_TRUE(active(*view->btSelect()));
}

TEST_F(SceneManagerViewTest, ADoubleTapZoomsTheThumbnailThenPopsAtOnceWithTheSceneAndItsPreview)
{
    fillGallery(3, 2);  // scene 0 is a landscape scene, the screen is portrait
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    const auto cells = view->cells();
    // Measured before the tap, in the view's coordinates, as the zoom must start from this
    // rectangle. The tolerance of 20 below leaves room for the frames the double tap itself may
    // take.
    const QRectF cellPicture = cells[0]->img()->bitmap()->getRect(view);
    doubleTap(centreOf(*cells[0]));
    ASSERT_TRUE(view->imgScenaCorrente());
    EXPECT_NEAR(view->imgScenaCorrente()->box().left(), cellPicture.left(), 20);
    rt().advanceTime(250);
    const QRectF half = view->imgScenaCorrente()->box();
    // Part way through, the width lies strictly between the cell's picture and the 768 units of
    // the screen, which shows a running animation and not a jump.
    EXPECT_GT(half.width(), cellPicture.width());
    EXPECT_LT(half.width(), 768);
    EXPECT_FALSE(navigator->isTransitioning()) << "the gallery waits for the zoom";

    rt().advanceTime(300);  // the zoom has ended: the cross-fade of 0 ms
    rt().advanceFrames(2);
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoScena>(QStringLiteral("infoScena")), lib->scene[0]);
    EXPECT_TRUE(r->flag(QStringLiteral("screenHoriz"))) << "a landscape scene opened from portrait";
    auto preview = r->object<platform::PixelBuffer>(QStringLiteral("scenaIconPreview"));
    ASSERT_TRUE(preview);
    EXPECT_NE(preview, cells[0]->img()->bitmapData()) << "a copy the editor screen owns";
    EXPECT_EQ(preview->size(), QSize(60, 45)) << "the thumbnail at its file's size";
}

TEST_F(SceneManagerViewTest, SelectOpensTheSelectedSceneAndASecondOpenDuringTheZoomIsIgnored)
{
    fillGallery(3);
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    const auto cells = view->cells();
    click(*cells[1]);
    click(*view->btSelect());
    // Held so that its identity can be compared after the second open: a restarted zoom would show
    // as another object.
    const auto zoom = view->imgScenaCorrente();
    ASSERT_TRUE(zoom);
    rt().advanceTime(100);
    // The selection really moves to scene 2 before the second open, so a gallery that read the
    // selection at the end of the zoom would return the wrong scene.
    view->selectIcon(cells[2].get());
    view->loadScene();
    EXPECT_EQ(view->imgScenaCorrente(), zoom) << "the first open goes on";
    rt().advanceTime(700);
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoScena>(QStringLiteral("infoScena")), lib->scene[1]);
    EXPECT_EQ(returns.size(), 1u) << "exactly one pop";
}

TEST_F(SceneManagerViewTest, LeavingDuringTheZoomStopsIt)
{
    fillGallery(2);
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    doubleTap(centreOf(*view->cells()[0]));
    rt().advanceTime(100);
    click(*view->btNewSceneHoriz());
    // Long enough for the zoom to have ended had it gone on; its pop would then appear as a second
    // entry in returns.
    rt().advanceTime(1000);
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_TRUE(r->flag(QStringLiteral("newScene")));
    EXPECT_FALSE(r->has(QStringLiteral("infoScena")));
    EXPECT_EQ(returns.size(), 1u);
}

TEST_F(SceneManagerViewTest, ASceneWhoseThumbnailNeverLoadedStillOpensWithoutAPreview)
{
    fillGallery(2);
    // Overwrites the good thumbnail before the gallery opens, so that the cell's load meets the
    // cut-off file.
    writeThumbnail(QStringLiteral("scene/") + lib->scene[1]->fileMiniatura, FileKind::Truncated);
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    const auto cells = view->cells();
    EXPECT_EQ(cells[1]->thumbnail(), Components::IconCell::Thumbnail::Failed);
    doubleTap(centreOf(*cells[1]));
    rt().advanceTime(700);
    const auto r = returned();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->object<Code::InfoScena>(QStringLiteral("infoScena")), lib->scene[1]);
    EXPECT_FALSE(r->has(QStringLiteral("scenaIconPreview")));
    EXPECT_GE(logCount(QStringLiteral("opens without a preview")), 1);
}

TEST_F(SceneManagerViewTest, DeleteAsksAndOnlyYesRemovesTheSceneItsFilesAndItsCell)
{
    fillGallery(6);
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    auto cells = view->cells();
    // Holding the scene keeps its file names and guid readable after the library has dropped it.
    const auto doomed = lib->scene[0];
    click(*cells[0]);

    click(*view->btDelete());
    answer(2);
    EXPECT_EQ(view->iconaSelezionata(), cells[0].get()) << "No keeps the scene and its selection";
    EXPECT_TRUE(storageHas(QStringLiteral("scene/") + doomed->file));

    click(*view->btDelete());
    rt().advanceFrames(1);
    ASSERT_TRUE(openBox());
    // True means that the key was consumed. The question takes it, so the gallery beneath stays
    // open.
    EXPECT_TRUE(injector->backKey());
    rt().advanceFrames(1);
    EXPECT_FALSE(openBox()) << "the back key answers No and closes the question only";
    EXPECT_FALSE(onHome());
    EXPECT_TRUE(storageHas(QStringLiteral("scene/") + doomed->file));

    click(*view->btDelete());
    answer(1);
    EXPECT_FALSE(storageHas(QStringLiteral("scene/") + doomed->file));
    EXPECT_FALSE(storageHas(QStringLiteral("scene/") + doomed->fileMiniatura));
    EXPECT_FALSE(storageHas(QStringLiteral("scene/") + doomed->guid));
    EXPECT_EQ(lib->getInfoScena(doomed->guid), nullptr);
    EXPECT_EQ(view->cells().size(), 5u);
    EXPECT_EQ(view->iconaSelezionata(), nullptr);
    EXPECT_TRUE(inactive(*view->btSelect()));
    EXPECT_TRUE(inactive(*view->btDelete()));
    rt().advanceTime(1000);
    // The list is read again after the removal: the cell now at index i stood at i + 1, and the
    // second just advanced gives it time to slide there.
    const auto left = view->cells();
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(QPointF(left[i]->x(), left[i]->y()), view->grid().geometry().place(i)) << "slid into place " << i;
}

TEST_F(SceneManagerViewTest, DeletingTheOnlySceneLeavesAnEmptyGridWithInactiveButtons)
{
    fillGallery(1);
    auto* view = openGallery();
    click(*view->cells()[0]);
    click(*view->btDelete());
    answer(1);
    EXPECT_TRUE(view->cells().empty());
    EXPECT_TRUE(inactive(*view->btSelect()));
    EXPECT_TRUE(inactive(*view->btDelete()));
    // Called directly, past the inactive buttons: with nothing selected both must do nothing, so
    // neither a zoom nor a question appears.
    view->loadScene();
    view->deleteScene();
    rt().advanceFrames(1);
    EXPECT_FALSE(openBox());
    EXPECT_FALSE(view->imgScenaCorrente());
}

TEST_F(SceneManagerViewTest, CloseAndTheBackKeyReturnNothingAndTheScrollPositionComesBackWithTheCells)
{
    fillGallery(40);
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    view->scrollerBox().setScrollPosition(500);
    click(*view->btClose());
    EXPECT_FALSE(returned());
    EXPECT_DOUBLE_EQ(SceneManagerView::oldScrollPosition, 500);

    // No cell kept: the cells in view at the restored position load first.
    Components::IconScena::cacheIcone().clear();
    view = pushGallery();
    ASSERT_TRUE(view);
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 500) << "before the push's picture is taken";
    // The stored position is used up by the opening that restores it; the check after settle()
    // shows that it is not applied again or lost.
    EXPECT_DOUBLE_EQ(SceneManagerView::oldScrollPosition, 0);
    rt().advanceFrames(1);
    const auto cells = view->cells();
    const auto loading = std::find_if(cells.begin(), cells.end(), [](const auto& c) {
        return c->thumbnail() == Components::IconCell::Thumbnail::Loading;
    });
    ASSERT_NE(loading, cells.end());
    EXPECT_TRUE((*loading)->visible());
    // A load order starting at cell 0 would pick a cell scrolled far above the box. One unit of
    // slack allows for rounding.
    EXPECT_GT((*loading)->getRect(nullptr).top(), view->scrollerBox().getRect(nullptr).top() - 1);
    settle();
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 500) << "restored once";
    EXPECT_TRUE(injector->backKey());
    EXPECT_FALSE(returned());
}

// What every frame of the push shows is the picture the navigator took of the
// gallery when the push started: it must hold the cells in view, each at its
// place at rest, with the thumbnails of the cells kept from the last opening.
TEST_F(SceneManagerViewTest, ThePushSlidesInTheCellsInViewAtTheirPlacesAndKeptCellsWithTheirThumbnails)
{
    fillGallery(40);
    const auto pushedPicture = [&] {
        pushGallery();
        // Copied at once, since the picture belongs to the navigator's transition. A null image
        // stands for no transition under way.
        const QImage* coming = harness::comingScreenPicture(*navigator);
        return coming ? coming->copy() : QImage();
    };
    const auto drawn = [&](SceneManagerView& v) {
        // The buffer has the stage's size and the view's background, so its pixels line up with
        // those of the push's picture.
        auto p = platform::PixelBuffer::create(stage->stageWidth(), stage->stageHeight(), false,
                                               0xFF000000 | v.backgroundColour());
        p->draw(v, v.localTransform(), {}, true);
        return p->image().copy();
    };
    // The cells in view at rest, on the stage (a pixel a unit here), with
    // their picture's box.
    struct Place {
        QRect cell, picture;
    };
    const auto inView = [](SceneManagerView& v) {
        const QRectF view = v.scrollerBox().getRect(nullptr);
        std::vector<Place> out;
        for (const auto& c : v.cells()) {
            const QRectF r = c->getRect(nullptr);
            if (!c->visible() || !r.intersects(view)) continue;
            const QRectF inside = c->transformTo(nullptr).mapRect(c->imageArea());
            // Clipped to the scroller box, because a cell cut by its edge shows just that part;
            // rounding outwards to whole pixels keeps the borders in.
            out.push_back({(r & view).toAlignedRect(), (inside & view).toAlignedRect()});
        }
        return out;
    };
    // Pixels of `area` (minus `except`) where two pictures differ clearly.
    const auto differing = [](const QImage& a, const QImage& b, const QRect& area, const QRect& except) {
        int n = 0;
        // The bounds are inclusive because QRect's bottom() and right() name the last row and
        // column inside.
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                if (except.contains(x, y)) continue;
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                // The comparison binds last, so each pixel adds 0 or 1. Channel differences of 4,
                // 4 and 4 sum to 12 and are ignored; 5, 4 and 4 count.
                n += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q)) > 12;
            }
        return n;
    };

    // A first opening: the frames show; no thumbnail is decoded yet.
    Components::IconScena::cacheIcone().clear();
    const QImage first = pushedPicture();
    ASSERT_FALSE(first.isNull());
    auto* view = dynamic_cast<SceneManagerView*>(navigator->activeView().get());
    ASSERT_TRUE(view);
    settle();
    ASSERT_TRUE(loaded(view));
    const QImage rest = drawn(*view);
    // The same screen without its cells is the reference for "nothing drawn". The cells are shown
    // again before inView() reads them.
    view->sceneCont().setVisible(false);
    const QImage empty = drawn(*view);
    view->sceneCont().setVisible(true);
    auto places = inView(*view);
    // Guards the loop against passing on few or no cells: at four columns, 15 needs a fourth row
    // in view.
    ASSERT_GE(places.size(), 15u);
    for (const Place& p : places) {
        // The thumbnail's area is left out, as it was still undecoded when the push's picture was
        // taken.
        EXPECT_EQ(differing(first, rest, p.cell, p.picture), 0) << "the frame at its place at rest";
        EXPECT_GT(differing(first, empty, p.cell, p.picture), p.cell.width()) << "the frame shows";
    }

    // Scrolled, left and opened again: the kept cells, where the user left
    // them, with their thumbnails.
    view->scrollerBox().setScrollPosition(300);
    click(*view->btClose());
    settle();
    const QImage again = pushedPicture();
    ASSERT_FALSE(again.isNull());
    // The reopened gallery is a new view; the pointer from the first opening must not be used
    // here.
    view = dynamic_cast<SceneManagerView*>(navigator->activeView().get());
    ASSERT_TRUE(view);
    settle();
    ASSERT_TRUE(loaded(view));
    EXPECT_DOUBLE_EQ(view->scrollerBox().scrollPosition(), 300);
    const QImage restAgain = drawn(*view);
    places = inView(*view);
    ASSERT_GE(places.size(), 15u);
    for (const Place& p : places) {
        // Nothing is left out this time: an empty QRect contains no point, so the thumbnails have
        // to match too.
        EXPECT_EQ(differing(again, restAgain, p.cell, QRect()), 0) << "frame and thumbnail as at rest";
        EXPECT_GT(differing(again, rest, p.picture, QRect()), 0) << "the scrolled cells, not the first ones";
    }
}

TEST_F(SceneManagerViewTest, ASceneSavedForTheFirstTimeSinceTheLastOpeningIsTheFirstCellAndTheOnlyLoad)
{
    fillGallery(4);
    auto* view = openGallery();
    ASSERT_TRUE(loaded(view));
    // Closing leaves the four loaded cells in the cache, which is deliberately not cleared here.
    click(*view->btClose());
    settle();

    auto fresh = savedScene(99);
    fresh->timeCreation = 77;
    lib->scene.insert(lib->scene.begin(), fresh);
    // Built with the screen, before its push slides.
    view = pushGallery();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->cells()[0]->infoScena(), fresh);
    // Read before any frame runs, while the queue is untouched: the four kept cells need no load,
    // which leaves the new scene's.
    EXPECT_EQ(view->grid().queuedCount(), 1);
    settle();
}
