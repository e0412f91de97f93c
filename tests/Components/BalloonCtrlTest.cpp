// The balloon item: construction, layout (text, body, frames), the tail from
// the tip, the push-out of a tip on the body and the item interface answers.
#include "BalloonTestEnv.h"
#include "Code/InfoRisorsa.h"
#include "Code/XmlElement.h"
#include "Components/BalloonText.h"
#include "platform/clips/ClipLibrary.h"
#include "platform/text/TextField.h"

#include <cmath>

using Components::BalloonCtrl;

namespace {

class BalloonCtrlTest : public BalloonTestEnv {
protected:
    // Whether a point in the balloon's coordinates lies on the body's drawn shape.
    static bool onBody(const BalloonCtrl& b, QPointF p) { return b.ovale()->hitTestPoint(b.localToGlobal(p), true); }
    // Where a point of a part's drawing lands in the balloon's coordinates.
    static QPointF inBalloon(const BalloonCtrl& b, const platform::DisplayObject& part, QPointF p)
    {
        return part.mapTo(&b, p);
    }
    static void expectNear(QPointF a, QPointF b, double tol = 1e-6)
    {
        EXPECT_NEAR(a.x(), b.x(), tol);
        EXPECT_NEAR(a.y(), b.y(), tol);
    }
};

}  // namespace

TEST_F(BalloonCtrlTest, ANewBalloonShowsThePlaceholderInUpperCaseBold24)
{
    auto b = makeBalloon();
    EXPECT_EQ(BalloonCtrl::defaulttext(), QStringLiteral("INSERISCI LE TUE PAROLE QUI..."));
    EXPECT_EQ(b->testoTxt()->text(), BalloonCtrl::defaulttext());
    EXPECT_TRUE(b->testoTxt()->format().bold);
    EXPECT_EQ(b->testoTxt()->format().size, 24);
    EXPECT_TRUE(b->testo.isEmpty());
    EXPECT_EQ(b->tipoBallon, 1);
    EXPECT_EQ(b->sizeText, 1);
    // The drawn font and colour stay.
    EXPECT_EQ(b->testoTxt()->format().font, QStringLiteral("comic"));
    EXPECT_EQ(b->testoTxt()->format().color, 0x2b2118u);

    Code::XmlElement x(QStringLiteral("infoballoon"));
    b->SaveToXML(x);
    ASSERT_EQ(x.children().size(), 1u);
    EXPECT_TRUE(x.children()[0]->text().isEmpty());
}

TEST_F(BalloonCtrlTest, ANewBalloonKeepsTheDrawnTipAndTail)
{
    auto b = makeBalloon();
    EXPECT_EQ(b->puntoOrigine(), QPointF(118, 196));
    EXPECT_EQ(b->handle()->x(), 118);
    EXPECT_EQ(b->handle()->y(), 196);
    EXPECT_NEAR(b->freccia()->rotation(), 58.95, 1e-9);
    EXPECT_NEAR(b->freccia()->scaleX(), 2.29, 1e-9);
    EXPECT_FALSE(onBody(*b, b->puntoOrigine()));
    EXPECT_FALSE(b->lastPosMouse().has_value());
}

TEST_F(BalloonCtrlTest, TextIsShownInUpperCaseWhateverItsStoredCase)
{
    auto b = makeBalloon();
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("ciao"), QStringLiteral("CIAO")},
        {QStringLiteral("Perché è così?"), QStringLiteral("PERCHÉ È COSÌ?")},
        {QStringLiteral("straße"), QStringLiteral("STRASSE")},
        {QStringLiteral("GIÀ MAIUSCOLO"), QStringLiteral("GIÀ MAIUSCOLO")},
    };
    for (const auto& [stored, shown] : cases) {
        b->testo = stored;
        b->aggiorna();
        EXPECT_EQ(b->testoTxt()->text(), shown);
        EXPECT_EQ(b->testo, stored);  // the stored text is not rewritten
    }
}

TEST_F(BalloonCtrlTest, TextSizesLayOutAtTheirFontSizesAndWidenTheBalloon)
{
    auto b = makeBalloon();
    b->testo = QStringLiteral("NON CI POSSO CREDERE!");
    double lastWidth = 0;
    for (auto [sizeText, font] : {std::pair{1, 24.0}, {2, 40.0}, {3, 54.0}}) {
        b->sizeText = sizeText;
        b->aggiorna();
        EXPECT_EQ(b->testoTxt()->format().size, font);
        EXPECT_GE(b->testoTxt()->fieldWidth(), lastWidth);
        lastWidth = b->testoTxt()->fieldWidth();
    }
    EXPECT_GT(lastWidth, 150);
    b->sizeText = 7;  // out of range: the smallest text
    b->aggiorna();
    EXPECT_EQ(b->testoTxt()->format().size, 24);
}

TEST_F(BalloonCtrlTest, AOneLineTextStaysAt150WithTheBodyScaledToIt)
{
    auto b = makeBalloon();
    b->testo = QStringLiteral("CIAO!");
    b->aggiorna();
    const auto& f = *b->testoTxt();
    EXPECT_EQ(f.fieldWidth(), 150);
    EXPECT_EQ(f.numLines(), 1);
    EXPECT_DOUBLE_EQ(f.x(), -75);
    EXPECT_DOUBLE_EQ(f.y(), -f.fieldHeight() / 2);
    for (const auto* body : {b->ovale().get(), b->ovaleBordo().get()}) {
        EXPECT_DOUBLE_EQ(body->scaleX(), 150.0 / 226);
        EXPECT_DOUBLE_EQ(body->scaleY(), 150.0 / 226);
    }
}

TEST_F(BalloonCtrlTest, TheTypeIsTheFrameOfTheFourFramedParts)
{
    auto b = makeBalloon();
    for (int tipo : {2, 3, 4, 1}) {
        b->tipoBallon = tipo;
        b->aggiorna();
        for (const auto& part : {b->ovale(), b->ovaleBordo(), b->freccia(), b->frecciaBordo()})
            EXPECT_EQ(part->currentFrame(), tipo) << part->name().toStdString();
    }
}

TEST_F(BalloonCtrlTest, TheTailEndsAtTheTipWhereverItIs)
{
    auto b = makeBalloon();
    const QPointF tips[] = {{300, 0}, {0, 250}, {-220, 0}, {0, -180}, {-150, 200}, {400, -300}};
    for (const QPointF& tip : tips) {
        b->setPuntoOrigine(tip);
        EXPECT_EQ(b->puntoOrigine(), tip);
        for (const auto& t : {b->freccia(), b->frecciaBordo()}) {
            expectNear(inBalloon(*b, *t, {100, 0}), tip);
            expectNear(inBalloon(*b, *t, {0, 0}), {0, 0});
            EXPECT_EQ(t->scaleY(), 1);
        }
        EXPECT_EQ(QPointF(b->handle()->x(), b->handle()->y()), tip);
    }
}

TEST_F(BalloonCtrlTest, SettingTheTipAnnouncesOldAndNewValue)
{
    auto b = makeBalloon();
    QList<std::pair<QPointF, QPointF>> notices;
    b->addEventListener(Code::PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::Event& e) {
        auto& pc = dynamic_cast<Code::PropertyChangeEvent&>(e);
        EXPECT_EQ(pc.property, BalloonCtrl::PUNTO_ORIGINE);
        notices.push_back({pc.oldValue.toPointF(), pc.newValue.toPointF()});
    });
    b->setPuntoOrigine({200, 300});
    b->setPuntoOrigine({200, 300});  // the same tip again: nothing to say
    b->setPuntoOrigine({-250, 10});
    ASSERT_EQ(notices.size(), 2);
    EXPECT_EQ(notices[0], std::pair(QPointF(118, 196), QPointF(200, 300)));
    EXPECT_EQ(notices[1], std::pair(QPointF(200, 300), QPointF(-250, 10)));
}

TEST_F(BalloonCtrlTest, ATipOnTheBodyIsPushedOutInTenPercentSteps)
{
    auto b = makeBalloon(true);
    b->setScale(0.7);  // the item's own transform plays no part
    b->setRotation(25);
    b->setPosition(300, 400);
    b->setPuntoOrigine({20, 10});
    ASSERT_TRUE(onBody(*b, {20, 10}));
    int steps = 0;
    b->addEventListener(Code::PropertyChangeEvent::PROPERTY_CHANGE, [&](platform::Event&) { ++steps; });
    b->aggiorna();

    const QPointF tip = b->puntoOrigine();
    EXPECT_FALSE(onBody(*b, tip));
    EXPECT_TRUE(onBody(*b, tip / 1.1));  // the step before was still on the body
    EXPECT_NEAR(tip.x(), 20 * std::pow(1.1, steps), 1e-9);
    EXPECT_NEAR(tip.y(), 10 * std::pow(1.1, steps), 1e-9);
    EXPECT_GT(steps, 5);
    expectNear(inBalloon(*b, *b->freccia(), {100, 0}), tip);
    EXPECT_EQ(QPointF(b->handle()->x(), b->handle()->y()), tip);
}

TEST_F(BalloonCtrlTest, ATipAtTheCentreStaysThereWithAnEmptyTail)
{
    auto b = makeBalloon();
    b->setPuntoOrigine({0, 0});
    b->aggiorna();
    EXPECT_EQ(b->puntoOrigine(), QPointF(0, 0));
    EXPECT_EQ(b->freccia()->scaleX(), 0);
    EXPECT_EQ(b->freccia()->rotation(), -90);
    EXPECT_EQ(b->testoTxt()->text(), BalloonCtrl::defaulttext());  // the layout ran to its end
}

// The push-out tests the body as the layout draws it, so a scene file read
// back (which lays the balloon out once) puts the tail where it was shown.
TEST_F(BalloonCtrlTest, ThePushOutTestsTheBodyOfTheTypeJustSet)
{
    auto b = makeBalloon();
    b->testo = QStringLiteral("CIAO!");  // width 150: body scale 150 / 226
    b->tipoBallon = 4;                   // the caption box reaches x = 131 at scale 1
    b->aggiorna();
    // On the speech ellipse (x up to 172 at scale 1), off the caption box.
    const QPointF tip(100, 0);
    b->setPuntoOrigine(tip);
    ASSERT_FALSE(onBody(*b, tip));
    b->tipoBallon = 1;
    b->aggiorna();
    EXPECT_EQ(b->ovale()->currentFrame(), 1);
    EXPECT_FALSE(onBody(*b, b->puntoOrigine()));
    EXPECT_GT(b->puntoOrigine().x(), tip.x());
    const QPointF laidOut = b->puntoOrigine();
    b->aggiorna();  // a second layout has nothing left to move
    EXPECT_EQ(b->puntoOrigine(), laidOut);
}

TEST_F(BalloonCtrlTest, TheItemMenuOffersOnlyDeleteAndMirroringDoesNothing)
{
    auto b = makeBalloon();
    EXPECT_FALSE(b->supportaZoom());
    EXPECT_FALSE(b->supportaRotazione());
    EXPECT_FALSE(b->supportaFlipOriz());
    EXPECT_FALSE(b->supportaScheletro());
    EXPECT_TRUE(b->supportaDelete());
    EXPECT_EQ(b->getVarianti(), nullptr);
    const QTransform before = b->clip()->concatenatedTransform();
    b->setRiflettiOrizzontale(true);
    EXPECT_FALSE(b->RiflettiOrizzontale());
    EXPECT_EQ(b->clip()->concatenatedTransform(), before);
    EXPECT_EQ(Code::asOggettoScena(b.get()), static_cast<Code::IOggettoScena*>(b.get()));
}

TEST_F(BalloonCtrlTest, TheWholeBalloonIsDraggableExceptByItsGripOrInEditMode)
{
    auto b = makeBalloon(true);
    b->setPosition(384, 400);
    b->setScale(0.8);
    const QPointF onGrip = b->localToGlobal(b->puntoOrigine() + QPointF(10, -10));
    const QPointF onBodyCentre = b->localToGlobal({0, 0});
    const QPointF offEverything(5, 1000);
    EXPECT_FALSE(b->permettiTrascinamento(onGrip, false));
    EXPECT_TRUE(b->permettiTrascinamento(onBodyCentre, false));
    EXPECT_TRUE(b->permettiTrascinamento(offEverything, false));
    for (QPointF p : {onGrip, onBodyCentre, offEverything}) EXPECT_FALSE(b->permettiTrascinamento(p, true));
}

TEST_F(BalloonCtrlTest, TheSceneFactoryLogsAndGivesNothingWithoutTheClip)
{
    platform::ClipLibrary::instance().setClipsDir(tempPath(QStringLiteral("no-clips")));
    EXPECT_EQ(BalloonCtrl::createForScene(), nullptr);
    EXPECT_EQ(logCount(QStringLiteral("flBallon")), 1);
    platform::ClipLibrary::instance().setClipsDir(QString());
    EXPECT_NE(BalloonCtrl::createForScene(), nullptr);
}

// An 80 000-character word took 12 s to fit (a lay-out of the whole text per
// width step, a line lookup per character). The balloon holds at most its
// text limit, and the word, wider than any line, ends at the widest body.
TEST_F(BalloonCtrlTest, AnOverlongWordIsCutToTheTextLimitAndFitsAtTheWidestBody)
{
    auto b = makeBalloon();
    b->testo = QString(80000, QLatin1Char('A'));
    b->aggiorna();
    EXPECT_EQ(b->testo.size(), Components::BalloonText::kMaxLength);
    EXPECT_EQ(b->testoTxt()->text().size(), Components::BalloonText::kMaxLength);
    EXPECT_EQ(b->testoTxt()->fieldWidth(), 800);
    EXPECT_GT(b->testoTxt()->numLines(), 1);
    EXPECT_EQ(logCount(QStringLiteral("cut to 4000 characters")), 1);
}
