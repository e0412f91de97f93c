// Step 5 of the custom-puppet editor: the strip of 71 accessories built once
// a few cells a frame, an accessory landing at the head's centre at the
// head's size, the touch-down rule, the buttons and the move flags, and the
// bake into the head picture that grows only for what sticks out, happens
// once however often the user goes back and forth, and is undone by Back.
#include "PhotoScreensTestEnv.h"

#include "Code/GestureManager.h"
#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "platform/display/Bitmap.h"
#include "platform/widgets/Scroller.h"
#include "views/photo/NewPuppetAccessories.h"

#include <map>

namespace {

class NewPuppetAccessoriesTest : public PhotoScreensTestEnv {
protected:
    void SetUp() override
    {
        PhotoScreensTestEnv::SetUp();
        Code::Core::libreria()->puppets.push_back(body(QStringLiteral("adamo")));
    }
    // The editor on step 5 with a test puppet and the whole strip; the
    // outline is collapsed into a point first when asked.
    views::NewPuppetView* atAccessoriesStep(bool collapsedOutline = false)
    {
        auto* e = openEditor(photo({600, 800}));
        e->Next();
        if (collapsedOutline) {
            const QPointF p = e->faceMask()->punto(0);
            for (int i = 0; i < Components::FaceMask::kPunti; ++i) e->faceMask()->setPunto(i, p);
        }
        e->Next();
        EXPECT_TRUE(runUntil([&] { return e->puppetSelector()->LoadCompleted(); }));
        e->puppetSelector()->Seleziona(e->puppetSelector()->cells().at(0).get());
        e->Next();
        EXPECT_TRUE(runUntil([&] { return e->puppet()->visible(); }));
        e->Next();
        EXPECT_TRUE(runUntil([&] { return e->accessories()->stripBuilt(); }));
        return e;
    }
    QRectF headInBox(views::NewPuppetView& e) const { return e.puppet()->testa()->getRect(e.contGroup().get()); }
    QSize headPicture(views::NewPuppetView& e) const
    {
        const auto& b = e.puppet()->btTesta()->buffer();
        return {b->width(), b->height()};
    }
};

TEST_F(NewPuppetAccessoriesTest, TheStripIsBuiltOnceOverSeveralFramesInCatalogueOrder)
{
    auto* e = openEditor();
    auto* acc = e->accessories();
    ASSERT_EQ(acc->accessoriList().size(), 71);
    EXPECT_EQ(acc->accessoriList().front(), QStringLiteral("objFaccia_baffi01"));
    EXPECT_EQ(acc->accessoriList().back(), QStringLiteral("objFaccia_varie06"));
    e->SetPasso(5);
    // None on the entry frame, some on the next, the rest on later frames.
    EXPECT_EQ(acc->stripCellsBuilt(), 0);
    rt().advanceFrames(1);
    EXPECT_GE(acc->stripCellsBuilt(), 1);
    EXPECT_LT(acc->stripCellsBuilt(), 71);
    ASSERT_TRUE(runUntil([&] { return acc->stripBuilt(); }, 200));
    const auto first = acc->cells().front();
    for (std::size_t i = 0; i < acc->cells().size(); ++i) {
        const auto& c = acc->cells()[i];
        EXPECT_EQ(c->name(), acc->accessoriList()[int(i)]);
        // 120 units high and at least 60 wide at the icon scale, in screen pixels.
        const QRectF r = c->getRect(acc->scroller().get());
        EXPECT_NEAR(r.height(), 120 * Code::Core::ScalaIcone(), 1);
        EXPECT_GE(r.width(), 60 * Code::Core::ScalaIcone() - 1);
    }
    // A second entry keeps the cells.
    e->SetPasso(4);
    e->SetPasso(5);
    rt().advanceFrames(2);
    EXPECT_EQ(acc->cells().front(), first);
    EXPECT_EQ(acc->stripCellsBuilt(), 71);
}

TEST_F(NewPuppetAccessoriesTest, ACentredHeadTakesAnAccessoryAtItsCentreAtItsSize)
{
    auto* e = atAccessoriesStep();
    const QRectF h = headInBox(*e);
    const double hA = e->boxHeight() - e->accessories()->stripHeight();
    EXPECT_NEAR(h.center().x(), e->boxWidth() / 2, 1);
    EXPECT_NEAR(h.center().y(), hA / 2, 1);
    EXPECT_NEAR(std::max(h.width() / (0.6 * e->boxWidth()), h.height() / (0.6 * hA)), 1, 0.01);
    // The still puppet shows as one picture while the step lasts, the live one after it.
    EXPECT_TRUE(e->accessories()->isPuppetFrozen());
    EXPECT_FALSE(e->puppet()->visible());

    // A click on a strip cell adds that accessory on top, selected.
    const auto& cell = e->accessories()->cells().at(30);
    e->accessories()->scroller()->setScrollPosition(cell->x());
    click(*cell);
    ASSERT_EQ(e->accessories()->holders().size(), 1u);
    auto holder = e->accessories()->holders().front();
    EXPECT_EQ(holder->name(), e->accessories()->accessoriList()[30]);
    EXPECT_EQ(e->accessories()->accesorioSelezionato(), holder.get());
    EXPECT_NEAR(holder->x(), h.center().x(), 1e-6);
    EXPECT_NEAR(holder->y(), h.center().y(), 1e-6);
    EXPECT_NEAR(holder->scaleX(), h.height() / 170, 1e-9);
    // The same one twice: two holders, the newer on top and selected.
    auto again = e->accessories()->addAccessory(30);
    EXPECT_EQ(e->accessories()->holders().back(), again);
    EXPECT_EQ(e->accessories()->accesorioSelezionato(), again.get());
}

TEST_F(NewPuppetAccessoriesTest, TheMoveFlagsFlipsZoomsAndTheTouchDownRule)
{
    auto* e = atAccessoriesStep();
    auto* acc = e->accessories();
    auto a = acc->addAccessory(0);
    EXPECT_FALSE(acc->permettiSpostaSuAccessorio || acc->permettiSpostaGiuAccessorio);
    auto b = acc->addAccessory(10);
    auto c = acc->addAccessory(20);
    acc->select(b);
    EXPECT_TRUE(acc->permettiSpostaSuAccessorio && acc->permettiSpostaGiuAccessorio);
    acc->clickButton(QStringLiteral("btAccMoveUp"));
    EXPECT_EQ(acc->holders().back(), b);
    EXPECT_FALSE(acc->permettiSpostaSuAccessorio);
    EXPECT_TRUE(acc->permettiSpostaGiuAccessorio);

    const double sx = b->scaleX();
    acc->clickButton(QStringLiteral("btAccFlip"));
    EXPECT_DOUBLE_EQ(b->scaleX(), -sx);
    acc->pressButton(QStringLiteral("btAccZoomPiu"));
    acc->endRepeat();
    EXPECT_NEAR(b->scaleX(), -sx * 1.01, 1e-12);
    EXPECT_NEAR(b->scaleY(), sx * 1.01, 1e-12);
    acc->clickButton(QStringLiteral("btAccFlip"));
    EXPECT_NEAR(b->scaleX(), sx * 1.01, 1e-12);

    // A touch on a button column keeps the selection (Flip acts on it);
    // Delete there takes the selected one away; a touch on nothing clears it.
    const auto touch = [&](const QString& button) {
        const QPointF on = acc->button(button)->getRect(nullptr).center();
        injector->press(on);
        injector->release(on);
    };
    touch(QStringLiteral("btAccFlip"));
    EXPECT_EQ(acc->accesorioSelezionato(), b.get());
    EXPECT_NEAR(b->scaleX(), -sx * 1.01, 1e-12);
    EXPECT_EQ(acc->holders().size(), 3u);
    touch(QStringLiteral("btAccDelete"));
    EXPECT_EQ(acc->holders().size(), 2u);
    EXPECT_EQ(acc->accesorioSelezionato(), nullptr);  // deleted
    acc->select(a);
    const QPointF empty = e->contGroup()->localToGlobal({e->boxWidth() / 2, 5});
    injector->press(empty);
    injector->release(empty);
    EXPECT_EQ(acc->accesorioSelezionato(), nullptr);
    // A press on a holder selects it and a drag moves it.
    const QPointF onC = c->getRect(nullptr).center();
    const QPointF at = c->getRect(nullptr).topLeft();
    injector->press(onC);
    rt().advanceTime(100);
    injector->move(onC + QPointF(20, 0));
    rt().advanceTime(20);
    injector->move(onC + QPointF(50, 0));
    injector->release(onC + QPointF(50, 0));
    EXPECT_EQ(acc->accesorioSelezionato(), c.get());
    EXPECT_GT(c->getRect(nullptr).left(), at.x() + 20);
}

TEST_F(NewPuppetAccessoriesTest, TheBakeGrowsTheHeadOnlyForWhatSticksOutAndHappensOnce)
{
    auto* e = atAccessoriesStep();
    const QSize plain = headPicture(*e);
    // Nothing to bake: the plain face stays, and Back changes nothing.
    e->Next();
    EXPECT_EQ(headPicture(*e), plain);
    EXPECT_FALSE(e->accessories()->savedDeltaTesta().has_value());
    e->Back();
    EXPECT_EQ(headPicture(*e), plain);

    // Inside the face: the picture keeps the face's size.
    auto small = e->accessories()->addAccessory(35);  // eyes
    small->setScale(small->scaleX() * 0.3);
    e->Next();
    EXPECT_EQ(headPicture(*e), plain);
    e->Back();
    EXPECT_EQ(headPicture(*e), plain);

    // A hat sticking out above the head: the picture grows, the face stays put.
    auto hat = e->accessories()->addAccessory(30);
    hat->setY(hat->y() - headInBox(*e).height() * 0.5);
    const QRectF faceOnScreen = e->puppet()->btTesta()->getRect(nullptr);
    e->Next();
    const QSize baked = headPicture(*e);
    EXPECT_GT(baked.height(), plain.height());
    ASSERT_TRUE(e->accessories()->savedDeltaTesta().has_value());
    EXPECT_LT(e->accessories()->savedDeltaTesta()->y(), 0);
    EXPECT_FALSE(e->accessoriCont()->visible());
    EXPECT_FALSE(e->accessories()->isPuppetFrozen());
    EXPECT_TRUE(e->puppet()->visible());
    const QImage first = e->infoPuppet()->TestaBitmapData;
    // Back and Next again: the accessories are baked once, not twice.
    e->Back();
    EXPECT_EQ(headPicture(*e), plain);
    EXPECT_NEAR(e->puppet()->btTesta()->getRect(nullptr).top(), faceOnScreen.top(), 0.5);
    EXPECT_EQ(e->accessories()->holders().size(), 2u);
    e->Next();
    EXPECT_EQ(headPicture(*e), baked);
    EXPECT_EQ(e->infoPuppet()->TestaBitmapData, first);
}

// A face cut from an outline dragged into a point is one pixel, but the
// accessories are drawn for the head: they bake with as many pixels as on a
// whole face and show sharp in the try step, and Back puts the one-pixel
// face back where it was.
TEST_F(NewPuppetAccessoriesTest, AccessoriesOnACollapsedOutlineBakeAsFinelyAsOnAWholeFace)
{
    std::map<bool, qint64> moustachePixels;
    for (const bool collapsed : {false, true}) {
        SCOPED_TRACE(collapsed ? "collapsed outline" : "whole outline");
        startScreen({480, 800}, 240);
        Code::Core::libreria()->puppets.push_back(body(QStringLiteral("adamo")));
        auto* e = atAccessoriesStep(collapsed);
        ASSERT_EQ(e->faceBitmap()->width() == 1, collapsed);
        const QSize plain = headPicture(*e);
        const QRectF faceOnScreen = e->puppet()->btTesta()->getRect(nullptr);
        e->accessories()->addAccessory(0);  // moustaches
        e->Next();
        ASSERT_EQ(e->passo(), 6);
        // The moustache's pixels in the baked head: the photo's blue face aside.
        const QImage& baked = e->infoPuppet()->TestaBitmapData;
        qint64 n = 0;
        for (int y = 0; y < baked.height(); ++y)
            for (int x = 0; x < baked.width(); ++x) {
                const QRgb c = baked.pixel(x, y);
                n += qAlpha(c) > 128 && qBlue(c) < 0x99;
            }
        moustachePixels[collapsed] = n;
        EXPECT_LE(std::max(baked.width(), baked.height()), 4096);

        // On the screen: a sharp edge somewhere over the head (a blur of a
        // few pixels blown up changes by a few levels from pixel to pixel).
        auto frame = platform::PixelBuffer::create(stage->stageWidth(), stage->stageHeight(), false, 0xFFFFFFFF);
        frame->draw(*stage);
        const QRect head =
            e->puppet()->btTesta()->getRect(nullptr).toAlignedRect() & QRect(0, 0, frame->width(), frame->height());
        int sharpest = 0;
        for (int y = head.top(); y <= head.bottom(); ++y)
            for (int x = head.left(); x < head.right(); ++x) {
                const QRgb a = frame->pixel(x, y), b = frame->pixel(x + 1, y);
                sharpest = std::max({sharpest, std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                     std::abs(qBlue(a) - qBlue(b))});
            }
        EXPECT_GT(sharpest, 100);

        // Back: the plain face where it was, at its size.
        e->Back();
        EXPECT_EQ(headPicture(*e), plain);
        const QRectF again = e->puppet()->btTesta()->getRect(nullptr);
        EXPECT_NEAR(again.left(), faceOnScreen.left(), 0.5);
        EXPECT_NEAR(again.top(), faceOnScreen.top(), 0.5);
        EXPECT_NEAR(again.width(), faceOnScreen.width(), 0.5);
    }
    EXPECT_GT(moustachePixels[false], 1000);
    EXPECT_NEAR(double(moustachePixels[true]) / double(moustachePixels[false]), 1, 0.2);
}

TEST_F(NewPuppetAccessoriesTest, AnAccessoryFarOutsideTheBoxBakesIntoABoundedPicture)
{
    auto* e = atAccessoriesStep();
    auto far = e->accessories()->addAccessory(40);
    far->setPosition(1e6, -1e6);
    far->setScale(50);
    e->Next();
    EXPECT_EQ(e->passo(), 6);
    EXPECT_LE(headPicture(*e).width(), 4096);
    EXPECT_LE(headPicture(*e).height(), 4096);
}

}  // namespace
