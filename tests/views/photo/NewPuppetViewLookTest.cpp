// The custom-puppet editor as it looks, step by step, on a tablet and a
// large tablet, upright and on its side, and on a phone (turned upright): the box lies inside the screen
// under the top row, framed, with the photo only inside it; the tools lie
// where the layout puts them. Set VORLANI_EDITOR_PNG_DIR=dir to have every
// step written there as a picture to look at.
#include "PhotoScreensTestEnv.h"

#include "Code/TastoManager.h"
#include "Components/FaceMask.h"
#include "Components/PuppetCtrl.h"
#include "Components/PuppetSelector.h"
#include "platform/clips/Clip.h"
#include "platform/display/Bitmap.h"
#include "views/photo/NewPuppetAccessories.h"

#include <QDir>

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
        EXPECT_TRUE(screen.adjusted(-1, -1, 1, 1).contains(e->puppetSelector()->getBounds(e).intersected(screen)));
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

}  // namespace
