// The balloon's text sizing: font sizes, the split-word test and the width
// search (narrowest width of 150..800 at which the text fits).
#include "Components/BalloonTextFit.h"
#include "TestEnv.h"
#include "platform/text/TextField.h"

namespace fit = Components::BalloonTextFit;

namespace {

// The helpers restate the fitting rule apart from fitWidth(), so the tests can check its answer
// against a field they measure themselves.
class BalloonTextFitTest : public FreshEnvTest {
protected:
    // A field set up like the balloon's: comic bold, centred, wrapping, auto height.
    static std::shared_ptr<platform::TextField> field(const QString& text, double size = 24)
    {
        auto f = platform::TextField::create();
        platform::TextFormat format;
        format.bold = true;
        format.size = size;
        format.align = platform::TextAlign::Center;
        f->setFormat(format);
        f->setMultiline(true);
        f->setWordWrap(true);
        // The height has to follow the wrapped text, since fitsAt() compares fieldHeight() with
        // the width.
        f->setAutoSize(true);
        f->setText(text);
        return f;
    }
    // Width of `text` on one line, gutters included.
    static double oneLineWidth(const QString& text, double size = 24)
    {
        // With wrapping off, only typed breaks can end a line. textWidth() leaves out the gutters,
        // so one is added for each side to get a value that setWidth() can take.
        auto f = field(text, size);
        f->setWordWrap(false);
        return f->textWidth() + 2 * platform::TextField::kGutter;
    }
    // Both conditions are needed: the height limit rejects a tall text, the split test a word cut
    // in two. With a ratio of 1.725, a field 150 wide may be about 87 high and one 800 wide about
    // 464. The field is left at the tried width.
    static bool fitsAt(platform::TextField& f, double width)
    {
        f.setWidth(width);
        return f.fieldHeight() <= width / fit::kWidthToHeight && !fit::IsParoleTagliate(f);
    }
};

}  // namespace

TEST_F(BalloonTextFitTest, TextSizesMapToFontSizes)
{
    // Only 2 and 3 enlarge the text; zero, negative and too large values fall back to 24.
    const std::pair<int, double> cases[] = {{1, 24}, {2, 40}, {3, 54}, {0, 24}, {-2, 24}, {4, 24}, {99, 24}};
    for (auto [sizeText, font] : cases) EXPECT_EQ(fit::fontSizeFor(sizeText), font) << sizeText;
}

TEST_F(BalloonTextFitTest, SeparatorsAreTheNineListedCharacters)
{
    for (QChar c : QStringLiteral(" \n\r\t,.;:-")) EXPECT_TRUE(fit::isSeparator(c)) << int(c.unicode());
    for (QChar c : QStringLiteral("A!?/'\"_(0")) EXPECT_FALSE(fit::isSeparator(c)) << int(c.unicode());
    EXPECT_FALSE(fit::isSeparator(QChar(0x2014)));  // an em dash is no hyphen
}

TEST_F(BalloonTextFitTest, ALineStartingAfterASeparatorIsNoSplit)
{
    struct Case {
        QString firstLine, rest;
    };
    // Each text is wrapped just after `firstLine`.
    const Case cases[] = {
        {QStringLiteral("CIAO "), QStringLiteral("MONDO")},
        {QStringLiteral("PORTA-"), QStringLiteral("FINESTRE")},
        {QStringLiteral("UNO,"), QStringLiteral("DUE")},
    };
    for (const Case& c : cases) {
        auto f = field(c.firstLine + c.rest);
        // Wide enough for the longer piece but not for both together, so the wrap can fall between
        // them.
        f->setWidth(std::max(oneLineWidth(c.firstLine), oneLineWidth(c.rest)) + 4);
        ASSERT_EQ(f->numLines(), 2) << c.firstLine.toStdString();
        ASSERT_EQ(f->lineIndexOfChar(int(c.firstLine.size())), 1) << c.firstLine.toStdString();
        EXPECT_FALSE(fit::IsParoleTagliate(*f)) << c.firstLine.toStdString();
    }
}

TEST_F(BalloonTextFitTest, TypedLineBreaksNeverCountAsSplits)
{
    for (const QString& text : {QStringLiteral("A\nB"), QStringLiteral("A\rB"), QStringLiteral("A\r\nB"),
                                QStringLiteral("\nA"), QStringLiteral("A\n\n\nB")}) {
        auto f = field(text);
        // Single letters never wrap at this width, so the line breaks here are the typed ones,
        // including a return and line feed pair and empty lines in a row.
        f->setWidth(400);
        ASSERT_GE(f->numLines(), 2) << text.toStdString();
        EXPECT_FALSE(fit::IsParoleTagliate(*f)) << text.toStdString();
    }
}

TEST_F(BalloonTextFitTest, AWordBrokenAcrossLinesIsASplit)
{
    auto f = field(QStringLiteral("SUPERCALIFRAGILISTICO"));
    // Room for nine of the 21 letters. The word has no separator, so wherever the line ends, it
    // ends inside the word.
    f->setWidth(oneLineWidth(QStringLiteral("SUPERCALI")));
    ASSERT_GE(f->numLines(), 2);
    EXPECT_TRUE(fit::IsParoleTagliate(*f));
    // The same field is used again: the answer depends on its present layout, so widening it
    // clears the split.
    f->setWidth(800);
    EXPECT_FALSE(fit::IsParoleTagliate(*f));
}

TEST_F(BalloonTextFitTest, EmptyAndOneLineTextsHaveNoSplit)
{
    for (const QString& text : {QString(), QStringLiteral("A"), QStringLiteral("CIAO A TUTTI")}) {
        auto f = field(text);
        f->setWidth(800);
        EXPECT_FALSE(fit::IsParoleTagliate(*f)) << text.toStdString();
    }
}

TEST_F(BalloonTextFitTest, AShortTextStaysAtTheNarrowestWidth)
{
    auto f = field(QStringLiteral("CIAO!"));
    EXPECT_EQ(fit::fitWidth(*f), 150);
    // fitWidth() also leaves the field at the width it returns, so a caller need not set it.
    EXPECT_EQ(f->fieldWidth(), 150);
}

// The result is the first width of the series at which the text fits, or
// 800 when none does.
TEST_F(BalloonTextFitTest, TheSearchEndsAtTheFirstFittingWidthOfTheSeries)
{
    // The long single word is limited by splitting, the eight one-letter lines by height alone.
    const QString texts[] = {
        QStringLiteral("INSERISCI LE TUE PAROLE QUI..."),
        QStringLiteral("NON HO MAI VISTO UNA COSA DEL GENERE IN VITA MIA, E TU?"),
        QStringLiteral("PERCHÉ È COSÌ DIFFICILE TROVARE UN PARCHEGGIO LIBERO IN CENTRO IL SABATO POMERIGGIO QUANDO "
                       "TUTTI VANNO A FARE SPESE NEGLI STESSI NEGOZI?"),
        QStringLiteral("PRECIPITEVOLISSIMEVOLMENTE"),
        QStringLiteral("A\nB\nC\nD\nE\nF\nG\nH"),
    };
    for (double size : {24.0, 40.0, 54.0}) {
        for (const QString& text : texts) {
            auto f = field(text, size);
            const double w = fit::fitWidth(*f);
            SCOPED_TRACE(text.toStdString() + " at " + std::to_string(size));
            ASSERT_GE(w, 150);
            ASSERT_LE(w, 800);
            // Widths go 150, 200, up to 800. They are whole numbers, so the remainder is exact.
            EXPECT_EQ(std::fmod(w - 150, 50), 0);
            EXPECT_EQ(f->fieldWidth(), w);
            // A second field takes the trial widths, so the one that was fitted keeps its result.
            auto probe = field(text, size);
            // Shows that w is the first fit and not just a fit: for a result of 250, both 150 and
            // 200 must fail.
            for (double narrower = 150; narrower < w; narrower += 50)
                EXPECT_FALSE(fitsAt(*probe, narrower)) << narrower;
            // A result of 800 can mean a fit or a search that ran out of widths, so it proves
            // nothing about fitting.
            if (w < 800) {
                EXPECT_TRUE(fitsAt(*probe, w));
            }
        }
    }
}

TEST_F(BalloonTextFitTest, BiggerTextNeedsAWiderField)
{
    const QString text = QStringLiteral("INSERISCI LE TUE PAROLE QUI...");
    const double w24 = fit::fitWidth(*field(text, 24));
    const double w40 = fit::fitWidth(*field(text, 40));
    const double w54 = fit::fitWidth(*field(text, 54));
    // Neighbouring sizes may share a width because the series moves in steps of 50; only the
    // smallest and largest must differ.
    EXPECT_LE(w24, w40);
    EXPECT_LE(w40, w54);
    EXPECT_LT(w24, w54);
}

TEST_F(BalloonTextFitTest, TextsThatNeverFitKeepTheWidestField)
{
    // A word wider than 800 units, and a text far taller than 800 / 1.725.
    const QString longWord(40, u'W');
    QString tall;
    // Thirty lines at size 54 come to about 1620 units, far over the limit of about 464 at the
    // widest field.
    for (int i = 0; i < 30; ++i) tall += QStringLiteral("RIGA\n");
    for (const QString& text : {longWord, tall}) {
        auto f = field(text, 54);
        EXPECT_EQ(fit::fitWidth(*f), 800) << text.left(8).toStdString();
    }
}
