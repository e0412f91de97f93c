// The balloon's `infoballoon` element: what it writes, in which order, and
// how it reads back, including text that needs escaping and missing or bad
// attributes.
#include "BalloonTestEnv.h"
#include "Code/XmlElement.h"

#include <QDomDocument>

using Components::BalloonCtrl;

namespace {

// Values under test pass through real XML text: SaveToXML fills an element, roundTrip prints it,
// and parse turns the text into the DOM element that LoadFromXML reads.
class BalloonXmlTest : public BalloonTestEnv {
protected:
    static QDomElement parse(const QString& xml)
    {
        QDomDocument doc;
        const auto result = doc.setContent(xml);
        // An EXPECT, since gtest's ASSERT macros need a function returning void. After bad XML the
        // failure is recorded and the caller gets whatever root element the document has.
        EXPECT_TRUE(bool(result)) << xml.toStdString();
        return doc.documentElement();
    }
    // The element as the scene file holds it, read back.
    static QDomElement roundTrip(const BalloonCtrl& b)
    {
        Code::XmlElement x(QStringLiteral("infoballoon"));
        b.SaveToXML(x);
        return parse(QString::fromUtf8(x.printDocument()));
    }
};

}  // namespace

TEST_F(BalloonXmlTest, TheElementHoldsFourAttributesInOrderAndTheText)
{
    auto b = makeBalloon();
    b->tipoBallon = 3;
    b->sizeText = 2;
    b->testo = QStringLiteral("CIAO & <B> \"TU\"");
    b->setPuntoOrigine({-250.5, 312.25});
    Code::XmlElement x(QStringLiteral("infoballoon"));
    b->SaveToXML(x);
    // Comparing the whole string pins the attribute order, the indent and the escaping at once: in
    // the text &, < and > become entities, while the double quotes stay as they are.
    EXPECT_EQ(
        x.print(),
        QStringLiteral("<infoballoon tipoBallon=\"3\" sizeText=\"2\" origPointX=\"-250.5\" origPointY=\"312.25\">\n"
                       "  <testo>CIAO &amp; &lt;B&gt; \"TU\"</testo>\n"
                       "</infoballoon>"));
}

TEST_F(BalloonXmlTest, TextsComeBackAsStoredSaveForTheEdgeSpacesTheFileDrops)
{
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral(" ciao & <b> "), QStringLiteral("ciao & <b>")},
        {QStringLiteral("CIAO & <B>"), QStringLiteral("CIAO & <B>")},
        {QStringLiteral("PERCHÉ È COSÌ? ÀÈÌÒÙ ÇÑ"), QStringLiteral("PERCHÉ È COSÌ? ÀÈÌÒÙ ÇÑ")},
        {QStringLiteral("perché no"), QStringLiteral("perché no")},
        {QString(), QString()},
    };
    for (const auto& [stored, read] : cases) {
        auto saved = makeBalloon();
        saved->testo = stored;
        Code::XmlElement x(QStringLiteral("infoballoon"));
        saved->SaveToXML(x);
        // Checked before printing, so the outer spaces of the first case are still there after
        // SaveToXML and go missing only on the way through the text and back.
        EXPECT_EQ(x.children()[0]->text(), stored);  // the element keeps it as stored

        auto loaded = makeBalloon();
        loaded->LoadFromXML(roundTrip(*saved));
        EXPECT_EQ(loaded->testo, read) << stored.toStdString();
    }
}

TEST_F(BalloonXmlTest, TypeSizeAndTipComeBackAndTheTailFollows)
{
    auto saved = makeBalloon();
    saved->tipoBallon = 2;
    saved->sizeText = 3;
    saved->setPuntoOrigine({0.1 + 0.2, -417.75});
    auto loaded = makeBalloon();
    loaded->LoadFromXML(roundTrip(*saved));
    EXPECT_EQ(loaded->tipoBallon, 2);
    EXPECT_EQ(loaded->sizeText, 3);
    EXPECT_EQ(loaded->puntoOrigine(), saved->puntoOrigine());  // exactly: shortest round-trip numbers
    // Neither the tail's rotation nor the handle's position is among the written attributes, so
    // LoadFromXML has to derive both from the tip, without a call to aggiorna.
    EXPECT_EQ(loaded->freccia()->rotation(), saved->freccia()->rotation());
    EXPECT_EQ(loaded->handle()->y(), -417.75);
}

TEST_F(BalloonXmlTest, MissingOrBadAttributesReadAsDocumented)
{
    struct Case {
        const char* xml;
        int tipo, size;
        QPointF tip;
        const char* testo;
        int alarms;
    };
    // A missing number reads as 0 without a log line, and a size below 1 becomes 1. The type 2.9
    // is cut to 2, not rounded, and " 7 " reads as 7. Text such as "uno", "xx" or "Infinity" gives
    // 0 and one log line each, so the fifth case expects 2.
    const Case cases[] = {
        {"<infoballoon/>", 0, 1, {0, 0}, "", 0},
        {"<infoballoon sizeText=\"0\"><testo>A</testo></infoballoon>", 0, 1, {0, 0}, "A", 0},
        {"<infoballoon sizeText=\"-4\" tipoBallon=\"2.9\"/>", 2, 1, {0, 0}, "", 0},
        {"<infoballoon sizeText=\"5\" tipoBallon=\"4\"/>", 4, 5, {0, 0}, "", 0},
        {"<infoballoon tipoBallon=\"uno\" origPointX=\"12\" origPointY=\"xx\"/>", 0, 1, {12, 0}, "", 2},
        {"<infoballoon origPointX=\"Infinity\" origPointY=\" 7 \"/>", 0, 1, {0, 7}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xml);
        // Without this the counts would add up over the cases: the last one would find 3 lines
        // instead of 1.
        logLines.clear();
        auto b = makeBalloon();
        b->LoadFromXML(parse(QString::fromUtf8(c.xml)));
        EXPECT_EQ(b->tipoBallon, c.tipo);
        EXPECT_EQ(b->sizeText, c.size);
        EXPECT_EQ(b->puntoOrigine(), c.tip);
        EXPECT_EQ(b->testo, QString::fromUtf8(c.testo));
        EXPECT_EQ(logCount(QStringLiteral("is not a number")), c.alarms);
        b->aggiorna();  // and the layout copes
        EXPECT_FALSE(b->testoTxt()->text().isEmpty());
    }
}

TEST_F(BalloonXmlTest, ALoadedTipInsideTheBodyIsPushedOutByTheLayout)
{
    auto b = makeBalloon();
    b->LoadFromXML(
        parse(QStringLiteral("<infoballoon tipoBallon=\"1\" sizeText=\"1\" origPointX=\"-30\" "
                             "origPointY=\"20\"><testo>CIAO</testo></infoballoon>")));
    // Loading keeps the tip as read, even inside the body; it moves only in the aggiorna call
    // below.
    EXPECT_EQ(b->puntoOrigine(), QPointF(-30, 20));
    b->aggiorna();
    const QPointF tip = b->puntoOrigine();
    EXPECT_FALSE(b->ovale()->hitTestPoint(b->localToGlobal(tip), true));
    EXPECT_LT(tip.x(), -30);
    // The push runs along the line from the balloon's origin through the tip, so y / x stays at
    // -2/3: (-60, 40) would fit, (-60, 20) would not.
    EXPECT_NEAR(tip.y() / tip.x(), 20.0 / -30, 1e-9);
}
