// The custom-puppet editor's set-up, step machine, photo step and face cut:
// portrait forced on a landscape phone only, the cover scale left alone
// until the first touch, one faint copy however often step 1 is left, the
// face cut anew on each Next from step 2, with the head size on its longer
// side and alpha from the outline, and a cut that never fails.
#include "PhotoScreensTestEnv.h"

#include "Code/GestureManager.h"
#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/PuntoControlloFaccia.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"

namespace {

namespace PP = Components::PhotoPlacement;

class NewPuppetViewPhotoTest : public PhotoScreensTestEnv {
protected:
    static int alpha(const platform::PixelBufferPtr& b, int x, int y) { return qAlpha(b->pixel(x, y)); }
    static QPointF centreOf(const platform::DisplayObject& node) { return node.getRect(nullptr).center(); }
    // A press on the nudge box's part `name`.
    void pressBox(views::NewPuppetView& e, const QString& name)
    {
        const QPointF c = centreOf(*e.boxModificaMaschera()->findDescendant(name));
        injector->press(c);
        injector->release(c);
    }
};

TEST_F(NewPuppetViewPhotoTest, ALandscapePhoneIsTurnedToPortraitAndALandscapeTabletIsNot)
{
    struct Case {
        QSize pixels;
        int density;
        bool forced;
    };
    // 800 x 480 at 240: a phone; 2048 x 1536 at 240: a large screen; a square counts as portrait.
    for (const Case c : {Case{{800, 480}, 240, true}, Case{{2048, 1536}, 240, false}, Case{{600, 600}, 240, false}}) {
        SCOPED_TRACE(c.pixels.width());
        startScreen(c.pixels, c.density);
        auto* e = openEditor();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->returnedObject().flag(QStringLiteral("screenHoriz")), c.forced);
        EXPECT_EQ(Code::Core::IsScreenHorizzontal(), c.pixels.width() > c.pixels.height() && !c.forced);
        // The box was taken after the switch: it fits the screen as it is now.
        EXPECT_LE(e->boxWidth(), Code::Core::ScreenWidth());
        EXPECT_LE(e->boxHeight(), Code::Core::ScreenHeight());
        // Cancel gives back exactly that.
        click(*e->btCancel());
        settle();
        ASSERT_TRUE(HubScreen::lastReturned.has_value());
        EXPECT_EQ(HubScreen::lastReturned->size(), c.forced ? 1 : 0);
    }
}

TEST_F(NewPuppetViewPhotoTest, ThePhotoCoversTheBoxAndASmallOneIsClampedOnlyAtTheFirstTouch)
{
    auto* e = openEditor(photo({400, 300}));
    const PP::HolderPose cover = e->photoPose();
    EXPECT_DOUBLE_EQ(cover.scale, std::max(e->boxWidth() / 400, e->boxHeight() / 300));
    EXPECT_DOUBLE_EQ(cover.x, e->boxWidth() / 2);
    EXPECT_DOUBLE_EQ(cover.rotation, 0);
    navigator->popView();
    settle();

    e = openEditor(photo({10, 10}));
    EXPECT_GT(e->photoPose().scale, PP::kMaxScale);
    // A press on the nudge box between its buttons only clamps.
    const QRectF box = e->boxModificaMaschera()->getRect(nullptr);
    const QPointF between(box.left() + box.width() * 0.52, box.center().y());
    const PP::HolderPose before = e->photoPose();
    injector->press(between);
    injector->release(between);
    EXPECT_DOUBLE_EQ(e->photoPose().scale, PP::kMaxScale);
    EXPECT_DOUBLE_EQ(e->photoPose().x, before.x);
    pressBox(*e, PP::kBtMeno);
    EXPECT_DOUBLE_EQ(e->photoPose().scale, PP::kMaxScale - PP::kScaleStep);
    pressBox(*e, PP::kBtSx);
    EXPECT_DOUBLE_EQ(e->photoPose().x, before.x - PP::kMoveStep);
}

TEST_F(NewPuppetViewPhotoTest, ADragOnThePhotoMovesItAndPressesOnButtonsStartNoGesture)
{
    auto* e = openEditor();
    const PP::HolderPose start = e->photoPose();
    const QPointF from = e->contGroup()->localToGlobal({e->boxWidth() / 2, e->boxHeight() / 2});
    injector->press(from);
    rt().advanceTime(100);
    injector->move(from + QPointF(30, 0));
    rt().advanceTime(20);
    injector->move(from + QPointF(60, 20));
    injector->release(from + QPointF(60, 20));
    EXPECT_GT(e->photoPose().x, start.x + 20);
    EXPECT_GT(e->photoPose().y, start.y);

    // A drag that starts on the nudge box moves nothing but what the press did.
    const PP::HolderPose before = e->photoPose();
    const QPointF onBox = centreOf(*e->boxModificaMaschera()->findDescendant(PP::kBtUp));
    injector->press(onBox);
    rt().advanceTime(100);
    injector->move(onBox + QPointF(40, 0));
    injector->move(onBox + QPointF(80, 0));
    injector->release(onBox + QPointF(80, 0));
    EXPECT_DOUBLE_EQ(e->photoPose().x, before.x);
    EXPECT_DOUBLE_EQ(e->photoPose().y, before.y - PP::kMoveStep);
}

TEST_F(NewPuppetViewPhotoTest, StepsShowTheirControlsAndTheFaintCopyIsMadeOnceAndFollowsThePhoto)
{
    auto* e = openEditor();
    EXPECT_EQ(e->currentState(), views::NewPuppetView::Posiziona);
    EXPECT_TRUE(e->btCancel()->visible());
    EXPECT_FALSE(e->btBack()->visible());
    EXPECT_FALSE(e->btSimmetria()->visible());
    EXPECT_TRUE(e->boxModificaMaschera()->visible());
    EXPECT_EQ(e->fotoSfondo(), nullptr);

    click(*e->btNext());
    EXPECT_EQ(e->currentState(), views::NewPuppetView::Ritaglia);
    EXPECT_TRUE(e->faceMask()->editAttivo);
    EXPECT_TRUE(e->btBack()->visible() && e->btSimmetria()->visible());
    EXPECT_FALSE(e->btCancel()->visible() || e->boxModificaMaschera()->visible());
    ASSERT_NE(e->fotoSfondo(), nullptr);
    EXPECT_TRUE(e->fotoSfondo()->visible());
    EXPECT_DOUBLE_EQ(e->fotoSfondo()->alpha(), 0.2);

    click(*e->btBack());
    EXPECT_EQ(e->currentState(), views::NewPuppetView::Posiziona);
    EXPECT_FALSE(e->faceMask()->editAttivo);
    EXPECT_FALSE(e->fotoSfondo()->visible());
    PP::HolderPose moved = e->photoPose();
    moved.x += 25;
    moved.rotation = 10;
    e->setPhotoPose(moved);
    click(*e->btNext());
    // One copy, beneath the photo, on the same pixels, in the holder that moved.
    int copies = 0;
    for (int i = 0; i < e->fotoCont()->numChildren(); ++i)
        copies += e->fotoCont()->getChildAt(i) == e->fotoSfondo() ? 1 : 0;
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(e->fotoCont()->numChildren(), 2);
    EXPECT_EQ(e->fotoCont()->getChildIndex(e->fotoSfondo().get()), 0);
    EXPECT_EQ(e->fotoSfondo()->buffer(), e->foto()->buffer());
    EXPECT_EQ(e->fotoSfondo()->getRect(e->contGroup().get()), e->foto()->getRect(e->contGroup().get()));

    // The symmetry toggle flips mirror editing and its frame.
    EXPECT_TRUE(e->faceMask()->mirrorAttivo);
    click(*e->btSimmetria());
    EXPECT_FALSE(e->faceMask()->mirrorAttivo);
    EXPECT_EQ(e->cbSpecchio()->currentFrame(), 2);
    click(*e->btSimmetria());
    EXPECT_EQ(e->cbSpecchio()->currentFrame(), 1);

    // Steps 3 to 6 show their state and buttons.
    click(*e->btNext());
    EXPECT_EQ(e->currentState(), views::NewPuppetView::ScegliCorpo);
    EXPECT_FALSE(e->fotoContExt()->visible() || e->maskCont()->visible());
    EXPECT_TRUE(e->btBack()->visible());
    // No body chosen yet: Next does nothing.
    EXPECT_FALSE(e->btNext()->enabled());
    e->Next();
    EXPECT_EQ(e->passo(), 3);
}

TEST_F(NewPuppetViewPhotoTest, TheFaceIsCutWithTheHeadSizeOnItsLongerSideOpaqueInsideAndClearOutside)
{
    auto* e = openEditor(photo({800, 600}));
    click(*e->btNext());
    click(*e->btNext());
    ASSERT_NE(e->faceBitmap(), nullptr);
    const auto& face = e->faceBitmap();
    const int g = Code::Core::GetHeadSize();
    EXPECT_EQ(std::max(face->width(), face->height()), g);
    // The outline is taller than wide: the height is the head size.
    EXPECT_EQ(face->height(), g);
    EXPECT_TRUE(e->faceCutComplete());
    EXPECT_EQ(alpha(face, 0, 0), 0);
    EXPECT_EQ(alpha(face, face->width() - 1, face->height() - 1), 0);
    EXPECT_EQ(alpha(face, face->width() / 2, face->height() / 2), 255);
    EXPECT_EQ(face->pixel(face->width() / 2, face->height() / 2) & 0xFFFFFF, 0x3366CCu);
}

TEST_F(NewPuppetViewPhotoTest, BackToTheOutlineAndNextCutsAgainFromTheNewOutline)
{
    auto* e = openEditor();
    e->Next();
    e->Next();
    ASSERT_EQ(e->faceCutCount(), 1);
    const double firstRatio = double(e->faceBitmap()->width()) / e->faceBitmap()->height();
    e->Back();
    EXPECT_EQ(e->currentState(), views::NewPuppetView::Ritaglia);
    // Wider: the left and right points pushed out with mirror editing on.
    const auto& m = e->faceMask();
    for (int i : {2, 3, 4}) m->setPunto(i, m->punto(i) + QPointF(60, 0));
    for (int i : {8, 9, 10}) m->setPunto(i, m->punto(i) - QPointF(60, 0));
    e->Next();
    EXPECT_EQ(e->faceCutCount(), 2);
    EXPECT_GT(double(e->faceBitmap()->width()) / e->faceBitmap()->height(), firstRatio + 0.2);
}

TEST_F(NewPuppetViewPhotoTest, AnOutlineDraggedIntoAPointOrAVeryLongPhotoStillCut)
{
    auto* e = openEditor(photo({20000, 100}));
    e->Next();
    e->Next();
    ASSERT_NE(e->faceBitmap(), nullptr);
    EXPECT_EQ(std::max(e->faceBitmap()->width(), e->faceBitmap()->height()), Code::Core::GetHeadSize());
    e->Back();
    const QPointF p = e->faceMask()->punto(0);
    for (int i = 0; i < Components::FaceMask::kPunti; ++i) e->faceMask()->setPunto(i, p);
    e->Next();
    ASSERT_NE(e->faceBitmap(), nullptr);
    EXPECT_FALSE(e->faceCutComplete());
    EXPECT_EQ(e->faceBitmap()->width(), 1);
    EXPECT_EQ(e->passo(), 3);
}

TEST_F(NewPuppetViewPhotoTest, AnIOSCameraPhotoIsTurnedAndStillCoversTheBox)
{
    setDevice(QStringLiteral("iPhone OS 16.1 iPhone14,2"), QStringLiteral("Apple"), QStringLiteral("en"));
    startScreen({480, 800}, 240);
    auto* e = openEditor(photo({400, 300}), QStringLiteral("camera"));
    EXPECT_DOUBLE_EQ(e->photoPose().rotation, 90);
    EXPECT_DOUBLE_EQ(e->photoPose().scale, std::max(e->boxWidth() / 300, e->boxHeight() / 400));
    navigator->popView();
    settle();
    e = openEditor(photo({400, 300}), QStringLiteral("chose"));
    EXPECT_DOUBLE_EQ(e->photoPose().rotation, 0);
}

TEST_F(NewPuppetViewPhotoTest, TheOutlineOffersEightHandlesOnAPhoneAndTwelveOnALargeScreen)
{
    for (const auto& [pixels, shown] : {std::pair{QSize(480, 800), 8}, std::pair{QSize(1536, 2048), 12}}) {
        startScreen(pixels, 240);
        auto* e = openEditor();
        e->Next();
        int n = 0;
        for (const auto& h : e->faceMask()->puntiControllo()) n += h->visible() ? 1 : 0;
        EXPECT_EQ(n, shown);
        // Guide mode in step 1 shows none.
        e->Back();
        n = 0;
        for (const auto& h : e->faceMask()->puntiControllo()) n += h->visible() ? 1 : 0;
        EXPECT_EQ(n, 0);
    }
}

TEST_F(NewPuppetViewPhotoTest, TheBackKeyIsBackInEveryStepAndInStepOneLeavesAsCancelDoes)
{
    auto* e = openEditor();
    e->Next();
    stage->backKey();
    EXPECT_EQ(e->passo(), 1);
    EXPECT_EQ(navigator->names().size(), 2);
    stage->backKey();
    settle();
    EXPECT_EQ(navigator->names(), QStringList{kHub});
    ASSERT_TRUE(HubScreen::lastReturned.has_value());
    EXPECT_TRUE(HubScreen::lastReturned->isEmpty());
}

}  // namespace
