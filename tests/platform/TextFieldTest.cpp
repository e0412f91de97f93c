#include "TestEnv.h"

#include "platform/text/FontLibrary.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"

#include <QFontDatabase>
#include <QFontInfo>

using namespace platform;

class TextFieldTest : public FreshEnvTest {};

TEST_F(TextFieldTest, ComicFamilyIsBundled)
{
    EXPECT_TRUE(FontLibrary::ensureRegistered());
    const QString family = FontLibrary::resolveFamily("comic");
    EXPECT_TRUE(QFontDatabase::families().contains(family)) << family.toStdString();
    EXPECT_EQ(QFontInfo(QFont(family)).family(), family);
    EXPECT_TRUE(QFontDatabase::families().contains("Roboto"));
}

TEST_F(TextFieldTest, WrapsWordsAndSplitsOverlongOnes)
{
    auto f = TextField::create();
    TextFormat fmt;
    fmt.size = 20;
    fmt.bold = true;
    f->setFormat(fmt);
    f->setWordWrap(true);
    f->setMultiline(true);
    f->setAutoSize(true);
    f->setWidth(150);
    f->setText("CIAO A TUTTI");
    const double oneLine = f->textHeight();
    EXPECT_GT(oneLine, 0);

    f->setText("CIAO CIAO CIAO CIAO CIAO CIAO");
    EXPECT_GT(f->numLines(), 1);
    EXPECT_NEAR(f->textHeight(), oneLine * f->numLines(), 1.0);
    EXPECT_DOUBLE_EQ(f->fieldHeight(), f->textHeight() + 4);
    // Lines break at spaces: each word starts a line or follows a space.
    for (int i = 1; i < f->text().size(); ++i) {
        if (f->lineIndexOfChar(i) != f->lineIndexOfChar(i - 1)) {
            EXPECT_EQ(f->text()[i - 1], u' ');
        }
    }

    // A word longer than the box is split inside the word.
    f->setText("SUPERCALIFRAGILISTICHESPIRALIDOSO");
    ASSERT_GT(f->numLines(), 1);
    bool splitInside = false;
    for (int i = 1; i < f->text().size(); ++i)
        splitInside |= f->lineIndexOfChar(i) != f->lineIndexOfChar(i - 1);
    EXPECT_TRUE(splitInside);
    EXPECT_EQ(f->lineIndexOfChar(-1), -1);
    EXPECT_EQ(f->lineIndexOfChar(1000), -1);

    // Line breaks of every kind start a line; indexes stay those of the text.
    f->setWidth(1000);
    f->setText("A\rB\r\nC\nD");
    EXPECT_EQ(f->numLines(), 4);
    EXPECT_EQ(f->lineIndexOfChar(5), 2);
    EXPECT_EQ(f->lineIndexOfChar(7), 3);
}

TEST_F(TextFieldTest, UpperCaseCoversAccents)
{
    EXPECT_EQ(toUpperText(QString::fromUtf8("perché così è già")), QString::fromUtf8("PERCHÉ COSÌ È GIÀ"));
    EXPECT_EQ(toUpperText(QString::fromUtf8("straße")), QString::fromUtf8("STRASSE"));
}
