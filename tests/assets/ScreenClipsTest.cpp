// The editor screen's clips: the main menu's panel, whose parts the menu
// finds by name inside each item and whose tab is all that shows while the
// menu is parked, and the busy overlay's card, on whose disc the code centres
// its indicator.
#include "assets/ClipSvgChecks.h"
#include "platform/clips/ClipLibrary.h"

namespace {

using namespace cliptest;

const char* const kItems[] = {"btAddObject", "btAddPuppet", "btAddText", "btChangeBackground",
                              "btInfo",      "btSave",      "btShare"};

// The children of `e` with this id, at any depth.
int countNamed(const QDomElement& e, const QString& id, const QString& tag)
{
    int n = 0;
    const QDomNodeList all = e.elementsByTagName(tag);
    for (int i = 0; i < all.count(); ++i) n += all.at(i).toElement().attribute(QStringLiteral("id")) == id;
    return n;
}

}  // namespace

TEST(MainMenuPanel, SevenItemsEachWithOneCaptionAndOneButtonAndTheInfoLine)
{
    const QDomDocument doc = loadClip(QStringLiteral("flMenuMain"));
    ASSERT_FALSE(doc.isNull());
    for (const char* item : kItems) {
        const QDomElement e = topLevel(doc, QString::fromLatin1(item));
        ASSERT_FALSE(e.isNull()) << item;
        EXPECT_EQ(countNamed(e, QStringLiteral("titolo"), QStringLiteral("text")), 1) << item;
        EXPECT_EQ(countNamed(e, QStringLiteral("bottone"), QStringLiteral("g")), 1) << item;
    }
    const QDomElement info = topLevel(doc, QStringLiteral("info"));
    ASSERT_FALSE(info.isNull());
    EXPECT_EQ(info.tagName(), QStringLiteral("text"));
    checkTextFields({"flMenuMain", 1, {}});
}

TEST(MainMenuPanel, TheDesignRectangleIs544By113AndOnlyTheTabLiesAboveIt)
{
    QDomDocument doc = loadClip(QStringLiteral("flMenuMain"));
    dropTexts(doc.documentElement());  // the app wraps them in their boxes; the SVG renderer would not
    const QRectF area(-20, -80, 584, 220);
    const QRectF ink = inkBounds(render(doc.toByteArray(), area, 2), area, 2);
    EXPECT_NEAR(ink.left(), 0, 1);
    EXPECT_NEAR(ink.right(), 544, 1);
    EXPECT_NEAR(ink.bottom(), 113, 1);
    EXPECT_LT(ink.top(), -40);  // the tab: a finger's width above the parked edge
    const QRectF above(-20, -80, 584, 78);
    const QRectF tab = inkBounds(render(doc.toByteArray(), above, 2), above, 2);
    EXPECT_GT(tab.left(), 150);
    EXPECT_LT(tab.right(), 394);
    EXPECT_NEAR(tab.center().x(), 272, 2) << "centred, where the parked menu's middle is";
}

TEST(MainMenuPanel, EachItemFillsItsSeventhAndItsButtonSitsInTheMiddle)
{
    platform::ClipPtr panel = platform::ClipLibrary::instance().create(QStringLiteral("flMenuMain"));
    for (int k = 0; k < 7; ++k) {
        SCOPED_TRACE(kItems[k]);
        const auto item =
            std::dynamic_pointer_cast<platform::Clip>(panel->getChildByName(QString::fromLatin1(kItems[k])));
        ASSERT_TRUE(item);
        const QRectF cell = item->getRect(panel.get());
        EXPECT_NEAR(cell.left(), k * 544.0 / 7, 0.5);
        EXPECT_NEAR(cell.width(), 544.0 / 7, 0.5);
        const QRectF face = item->findDescendant(QStringLiteral("bottone"))->getRect(panel.get());
        EXPECT_NEAR(face.center().x(), cell.center().x(), 1);
        EXPECT_LT(face.bottom(), 56) << "above the caption";
    }
}

TEST(BusyCard, TheIndicatorsDiscIsCentredWhereTheCodePutsIt)
{
    const QDomDocument doc = loadClip(QStringLiteral("flWorking"));
    const QRectF box = viewBoxOf(doc);
    const QImage drawn = render(doc.toByteArray(), box, 2);
    double sx = 0, sy = 0;
    int n = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x) {
            const QRgb c = drawn.pixel(x, y);
            if (qAlpha(c) == 255 && qRed(c) > 250 && std::abs(qGreen(c) - 235) < 8 && std::abs(qBlue(c) - 169) < 10)
                sx += x, sy += y, ++n;
        }
    ASSERT_GT(n, 1000) << "no disc";
    EXPECT_NEAR(sx / n / 2, 120, 2);
    EXPECT_NEAR(sy / n / 2, 96, 2);
    EXPECT_TRUE(box.contains(inkBounds(drawn, box, 2)));
}
