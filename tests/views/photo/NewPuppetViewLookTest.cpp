// The custom-puppet editor as it looks, step by step, on a tablet and a
// large tablet, upright and on its side, and on a phone (turned upright): the box lies inside the screen
// under the top row, framed, with the photo only inside it; the tools lie
// where the layout puts them; the body grid ends inside its own frame, the
// head bar takes the box's width less 20 units clear of the face, and the
// accessory strip's pieces stay whole inside its border. Set
// VORLANI_EDITOR_PNG_DIR=dir to have every step written there as a picture
// to look at.
#include "PhotoScreensTestEnv.h"

#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "platform/widgets/Scroller.h"
#include "views/photo/NewPuppetAccessories.h"

#include <QDir>
#include <initializer_list>

namespace {

class NewPuppetViewLookTest : public PhotoScreensTestEnv {
protected:
    platform::PixelBufferPtr frame() const
    {
        auto b = platform::PixelBuffer::create(stage->stageWidth(), stage->stageHeight(), false, 0xFFFFFFFF);
        b->draw(*stage);
        return b;
    }
    void shoot(const QString& name)
    {
        const QByteArray dir = qgetenv("VORLANI_EDITOR_PNG_DIR");
        if (dir.isEmpty()) return;
        QDir().mkpath(QString::fromLocal8Bit(dir));
        frame()->toImage().save(QString::fromLocal8Bit(dir) + QStringLiteral("/") + name + QStringLiteral(".png"));
    }
    static platform::PixelBufferPtr facePhoto()
    {
        QImage image(QStringLiteral(VORLANI_SOURCE_DIR "/assets/fototest.jpg"));
        return platform::PixelBuffer::fromImage(image.convertToFormat(QImage::Format_ARGB32));
    }
    // A run on `pixels` at `density` with `bodies` built-in bodies listed,
    // the editor on the test face brought to step `passo` (3 to 5) with the
    // first body; null when a step did not come.
    views::NewPuppetView* editorAt(QSize pixels, int density, int passo, int bodies = 1)
    {
        startScreen(pixels, density);
        static const char* const names[] = {"adamo", "baby", "boy",   "clown", "cowboy", "elfo",    "eva",    "frate",
                                            "ninja", "nun",  "panda", "mummy", "margot", "indiano", "diavolo"};
        for (int i = 0; i < bodies; ++i)
            Code::Core::libreria()->puppets.push_back(body(QString::fromLatin1(names[i % std::size(names)])));
        auto* e = openEditor(facePhoto());
        if (!e) return nullptr;
        e->Next();
        e->Next();
        if (!runUntil([&] { return e->puppetSelector() && e->puppetSelector()->LoadCompleted(); })) return nullptr;
        if (passo == 3) return e;
        e->puppetSelector()->Seleziona(e->puppetSelector()->cells().front().get());
        e->Next();
        if (!runUntil([&] { return e->puppet() && e->puppet()->visible(); })) return nullptr;
        if (passo == 4) return e;
        e->Next();
        return runUntil([&] { return e->accessories()->stripBuilt(); }) ? e : nullptr;
    }
    static bool isInk(QRgb c) { return qRed(c) < 0x50 && qGreen(c) < 0x50 && qBlue(c) < 0x50; }
    static bool isWhite(QRgb c) { return (c & 0xFFFFFF) == 0xFFFFFF; }
};

TEST_F(NewPuppetViewLookTest, EveryStepLaysItsPartsInsideTheScreenOnTabletsBothWays)
{
    struct Case {
        const char* name;
        QSize pixels;
        int density;
    };
    for (const Case c : {Case{"768x1024", {768, 1024}, 160}, Case{"1536x2048", {1536, 2048}, 320},
                         Case{"1024x768", {1024, 768}, 160}, Case{"2048x1536", {2048, 1536}, 320},
                         Case{"480x800", {480, 800}, 240}, Case{"800x480-phone", {800, 480}, 240}}) {
        SCOPED_TRACE(c.name);
        startScreen(c.pixels, c.density);
        Code::Core::libreria()->puppets.push_back(body(QStringLiteral("adamo")));
        Code::Core::libreria()->puppets.push_back(body(QStringLiteral("baby")));
        auto* e = openEditor(facePhoto());
        ASSERT_NE(e, nullptr);
        const QString n = QString::fromLatin1(c.name);
        const QRectF screen(0, 0, Code::Core::ScreenWidth(), Code::Core::ScreenHeight());
        const QRectF box(e->contGroup()->x(), e->contGroup()->y(), e->boxWidth(), e->boxHeight());
        EXPECT_TRUE(screen.contains(box));
        for (const platform::DisplayObject* b : std::initializer_list<const platform::DisplayObject*>{
                 e->btCancel().get(), e->btNext().get(), e->boxModificaMaschera().get()})
            EXPECT_TRUE(screen.contains(b->getBounds(e)));
        // The photo shows only inside the box: outside it the screen is white.
        auto f = frame();
        const QPointF outside = e->localToGlobal(QPointF(box.left() / 2, box.center().y()));
        EXPECT_EQ(f->pixel(int(outside.x()), int(outside.y())) & 0xFFFFFF, 0xFFFFFFu);
        const QPointF inside = e->localToGlobal(box.center());
        EXPECT_NE(f->pixel(int(inside.x()), int(inside.y())) & 0xFFFFFF, 0xFFFFFFu);
        shoot(n + QStringLiteral("-1-posiziona"));

        e->Next();
        e->faceMask()->setPunto(3, e->faceMask()->punto(3) + QPointF(15, 0));
        e->faceMask()->Aggiorna();
        shoot(n + QStringLiteral("-2-ritaglia"));

        e->Next();
        ASSERT_TRUE(runUntil([&] { return e->puppetSelector() && e->puppetSelector()->LoadCompleted(); }));
        // The grid's viewport lies on the screen, and the grid lies across it
        // from its top (it scrolls downwards).
        const auto* viewport = dynamic_cast<const platform::Scroller*>(e->puppetSelector()->parent());
        ASSERT_NE(viewport, nullptr);
        const QRectF port(viewport->x(), viewport->y(), viewport->layoutWidth(), viewport->layoutHeight());
        EXPECT_TRUE(screen.adjusted(-1, -1, 1, 1).contains(port));
        const QRectF grid = e->puppetSelector()->getBounds(e);
        EXPECT_GE(grid.left(), port.left() - 1);
        EXPECT_LE(grid.right(), port.right() + 1);
        EXPECT_GE(grid.top(), port.top() - 1);
        EXPECT_LT(grid.top(), port.bottom());
        shoot(n + QStringLiteral("-3-corpo"));

        ASSERT_FALSE(e->puppetSelector()->cells().empty());
        e->puppetSelector()->Seleziona(e->puppetSelector()->cells().front().get());
        e->Next();
        ASSERT_TRUE(runUntil([&] { return e->puppet() && e->puppet()->visible(); }));
        EXPECT_TRUE(screen.contains(e->btFaceEditBar()->getBounds(e)));
        shoot(n + QStringLiteral("-4-testa"));

        e->Next();
        ASSERT_TRUE(runUntil([&] { return e->accessories()->stripBuilt(); }));
        e->accessories()->addAccessory(30);  // a hat
        e->accessories()->addAccessory(59);  // glasses
        EXPECT_TRUE(screen.contains(e->accessories()->column(1)->getBounds(e)));
        shoot(n + QStringLiteral("-5-accessori"));

        e->Next();
        shoot(n + QStringLiteral("-6-prova"));
        EXPECT_EQ(e->passo(), 6);
    }
}

struct Screen {
    const char* name;
    QSize pixels;
    int density;
};
const Screen kTablets[] = {{"768x1024", {768, 1024}, 160},
                           {"1536x2048", {1536, 2048}, 320},
                           {"1024x768", {1024, 768}, 160},
                           {"2048x1536", {2048, 1536}, 320}};

// Step 3: more bodies than fit; the grid lies inside a frame of its own
// (the box's frame line would run across it) and ends there: under each
// column the last thing drawn is the frame's line, white below it.
TEST_F(NewPuppetViewLookTest, TheBodyGridEndsInsideItsFrameAndNoOtherLineRunsThroughIt)
{
    for (const Screen& c : kTablets) {
        SCOPED_TRACE(c.name);
        auto* e = editorAt(c.pixels, c.density, 3, 30);
        ASSERT_NE(e, nullptr);
        const auto& cells = e->puppetSelector()->cells();
        ASSERT_GT(cells.back()->getRect(nullptr).bottom(), c.pixels.height()) << "the grid must scroll";
        auto f = frame();
        for (const auto& cell : {cells.front(), cells.back()}) {
            const int x = int(cell->getRect(nullptr).center().x());
            int y = f->height() - 1;
            while (y > 0 && isWhite(f->pixel(x, y))) --y;
            EXPECT_TRUE(isInk(f->pixel(x, y))) << "column " << x << ", row " << y;
        }
        // Nothing of the box's own frame shows through the grid's gaps.
        auto boxFrame = e->cornice()->getChildByName(QStringLiteral("boxFrame"));
        ASSERT_NE(boxFrame, nullptr);
        const bool shown = boxFrame->visible();
        boxFrame->setVisible(false);
        auto without = frame();
        boxFrame->setVisible(shown);
        EXPECT_EQ(f->toImage(), without->toImage());
    }
}

// Step 4: the head bar is scaled to the box's width less 20 units, never
// above the icon scale, upright and on its side; it lies on the screen and
// across the box, clear of the face it adjusts, its buttons finger-sized.
TEST_F(NewPuppetViewLookTest, TheHeadBarTakesTheBoxWidthLess20UnitsAndLeavesTheFaceClear)
{
    for (const Screen& c : kTablets) {
        SCOPED_TRACE(c.name);
        auto* e = editorAt(c.pixels, c.density, 4);
        ASSERT_NE(e, nullptr);
        const auto& bar = *e->btFaceEditBar();
        const double own = bar.getBounds(&bar).width();
        const QRectF r = bar.getBounds(e);
        EXPECT_NEAR(r.width(), std::min(e->boxWidth() - 20, own * Code::Core::ScalaIcone()), 0.5);
        const QRectF box(e->contGroup()->x(), e->contGroup()->y(), e->boxWidth(), e->boxHeight());
        EXPECT_GE(r.left(), box.left());
        EXPECT_LE(r.right(), box.right());
        EXPECT_TRUE(QRectF(QPointF(0, 0), e->screenSize()).contains(r));
        EXPECT_FALSE(r.intersects(e->puppet()->btTesta()->getBounds(e)));
        for (const char* name : {"btZoomIn", "btZoomOut", "btMoveLeft", "btMoveRight", "btMoveUp", "btMoveDown"}) {
            auto button = bar.findDescendant(QString::fromLatin1(name));
            ASSERT_NE(button, nullptr) << name;
            EXPECT_GE(button->getRect(nullptr).width(), 60) << name << " in pixels";
        }
    }
}

// Step 5: no accessory's drawing is cut at its cell's edge, and wherever the
// strip is scrolled its cells draw only inside its border; Move up and Move
// down show off from the first entry, when nothing is selected.
TEST_F(NewPuppetViewLookTest, TheStripsPiecesStayWholeInsideItsBorderAndTheMoveButtonsShowOffAtFirst)
{
    for (const Screen& c : kTablets) {
        SCOPED_TRACE(c.name);
        auto* e = editorAt(c.pixels, c.density, 5);
        ASSERT_NE(e, nullptr);
        auto* acc = e->accessories();

        // As when an accessory is on and selected alone: both moves are off.
        const QRect moves = (acc->button(QStringLiteral("btAccMoveUp"))->getBounds(nullptr) |
                             acc->button(QStringLiteral("btAccMoveDown"))->getBounds(nullptr))
                                .toAlignedRect();
        const QImage atFirst = frame()->toImage().copy(moves);
        ASSERT_NE(acc->addAccessory(0), nullptr);
        ASSERT_FALSE(acc->permettiSpostaSuAccessorio || acc->permettiSpostaGiuAccessorio);
        EXPECT_EQ(atFirst, frame()->toImage().copy(moves));

        for (const auto& cell : acc->cells()) {
            const platform::PixelBuffer& b = *cell->buffer();
            int touching = 0;
            for (int x = 0; x < b.width(); ++x)
                touching += (qAlpha(b.pixel(x, 0)) > 0) + (qAlpha(b.pixel(x, b.height() - 1)) > 0);
            for (int y = 0; y < b.height(); ++y)
                touching += (qAlpha(b.pixel(0, y)) > 0) + (qAlpha(b.pixel(b.width() - 1, y)) > 0);
            EXPECT_EQ(touching, 0) << cell->name().toStdString() << " is cut at its cell's edge";
        }

        // Inside the border line (3 units), a pixel's antialiasing aside.
        const QRectF box(e->contGroup()->x(), e->contGroup()->y(), e->boxWidth(), e->boxHeight());
        const QRectF strip(box.left(), box.bottom() - acc->stripHeight(), box.width(), acc->stripHeight());
        const QRectF inner = QRectF(e->localToGlobal(strip.topLeft() + QPointF(3, 3)),
                                    e->localToGlobal(strip.bottomRight() - QPointF(3, 3)))
                                 .adjusted(-1, -1, 1, 1);
        auto& scroller = *acc->scroller();
        for (const double at : {0.0, 0.37, 1.0}) {
            scroller.setScrollPosition(at * scroller.maxScrollPosition());
            const QImage with = frame()->toImage();
            scroller.content()->setVisible(false);
            const QImage without = frame()->toImage();
            scroller.content()->setVisible(true);
            int drawn = 0, outside = 0;
            for (int y = 0; y < with.height(); ++y)
                for (int x = 0; x < with.width(); ++x) {
                    const QRgb a = with.pixel(x, y), b = without.pixel(x, y);
                    // Antialiasing in the seam of two lines may let a level through.
                    if (std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                  std::abs(qBlue(a) - qBlue(b))}) <= 8)
                        continue;
                    ++drawn;
                    outside += !inner.contains(QPointF(x + 0.5, y + 0.5));
                }
            EXPECT_GT(drawn, 1000) << "scrolled to " << at;
            EXPECT_EQ(outside, 0) << "scrolled to " << at;
        }
    }
}

}  // namespace
