// How laid-out balloons look: for every type and for short, long and large
// texts the body covers the whole text field and the tail's tip lies off the
// body. With VORLANI_BALLOON_PNG_DIR set the balloons are also written there
// as pictures, to be looked at.
#include "BalloonTestEnv.h"
#include "platform/display/PixelBuffer.h"
#include "platform/text/TextField.h"

#include <QDir>

using Components::BalloonCtrl;

namespace {

struct Look {
    const char* name;
    const char* text;
    int size;
};

const Look kLooks[] = {
    {"short", "CIAO!", 1},
    {"placeholder", "", 1},
    {"long", "NON HO MAI VISTO UNA COSA DEL GENERE IN VITA MIA. E TU, CHE NE DICI? PERCHÉ È COSÌ STRANO?", 1},
    {"large", "ATTENZIONE AL GATTO!", 3},
    {"lines", "PRIMA RIGA\nSECONDA RIGA\nTERZA", 2},
};

class BalloonLookTest : public BalloonTestEnv {
protected:
    static void write(const BalloonCtrl& b, const QString& file)
    {
        const QString dir = qEnvironmentVariable("VORLANI_BALLOON_PNG_DIR");
        if (dir.isEmpty()) return;
        const QRectF r = b.getBounds(&b).adjusted(-10, -10, 10, 10);
        auto buffer = platform::PixelBuffer::create(r.width(), r.height(), true, 0xFFD8E4EC);
        buffer->draw(b, QTransform::fromTranslate(-r.left(), -r.top()));
        QDir().mkpath(dir);
        buffer->toImage().save(dir + QStringLiteral("/") + file);
    }
};

}  // namespace

TEST_F(BalloonLookTest, TheBodyCoversTheTextAndTheTipStaysOffIt)
{
    // The first tip lies on every body and is pushed out; the second is far off.
    const QPointF tips[] = {{-40, 30}, {-260, 260}};
    for (int tipo = 1; tipo <= 4; ++tipo) {
        for (const Look& look : kLooks) {
            for (QPointF tip : tips) {
                SCOPED_TRACE(std::to_string(tipo) + " " + look.name + " " + std::to_string(tip.x()));
                auto b = makeBalloon();
                b->tipoBallon = tipo;
                b->sizeText = look.size;
                b->testo = QString::fromUtf8(look.text);
                b->setPuntoOrigine(tip);
                b->aggiorna();
                b->aggiorna();  // the second sees this type's body
                const auto& f = *b->testoTxt();
                const QRectF block(f.x(), f.y(), f.fieldWidth(), f.fieldHeight());
                ASSERT_LT(f.fieldHeight(), 800);
                for (QPointF c : {block.topLeft(), block.topRight(), block.bottomLeft(), block.bottomRight()})
                    EXPECT_TRUE(b->ovale()->hitTestPoint(b->localToGlobal(c), true)) << c.x() << "," << c.y();
                EXPECT_FALSE(b->ovale()->hitTestPoint(b->localToGlobal(b->puntoOrigine()), true));
                write(*b,
                      QStringLiteral("balloon_%1_%2_%3.png").arg(tipo).arg(QString::fromUtf8(look.name)).arg(-tip.x()));
            }
        }
    }
}
