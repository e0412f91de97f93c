#include "TestEnv.h"

#include "platform/display/ColorTransform.h"
#include "platform/display/RenderContext.h"
#include "platform/text/FontLibrary.h"
#include "platform/text/TextCase.h"
#include "platform/text/TextField.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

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
    for (int i = 1; i < f->text().size(); ++i) splitInside |= f->lineIndexOfChar(i) != f->lineIndexOfChar(i - 1);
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

namespace {
// The text of each line a field shows.
QStringList shownLines(const TextField& f)
{
    QStringList lines;
    const auto starts = f.lineStarts();
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts[i + 1] : int(f.text().size());
        lines << f.text().mid(starts[i], end - starts[i]).trimmed();
    }
    return lines;
}

// A caption's field: 30 bold, centred, in a box of `width` x `height`.
std::shared_ptr<TextField> captionField(double width, double height)
{
    auto f = TextField::create();
    TextFormat fmt;
    fmt.size = 30;
    fmt.bold = true;
    fmt.align = TextAlign::Center;
    f->setFormat(fmt);
    f->setWidth(width);
    f->setHeight(height);
    return f;
}
}  // namespace

// A caption keeps its words whole and its lines even: the width that would
// leave one word alone on a greedy last line gives two lines of like width
// instead; a line break in the text stays; a word wider than the box shrinks
// the text; the margin keeps the sides clear; and the block can stand in the
// middle of its box.
TEST_F(TextFieldTest, FittedCaptionsBreakInBalanceBetweenWordsInsideTheirMargin)
{
    struct Row {
        QString text;
        double width, height;
        QStringList lines;
    };
    const Row rows[] = {
        {"HOW TO USE IT", 150, 60, {"HOW TO", "USE IT"}},
        {"TO CREATE A NEW BACKGROUND YOU NEED A PHOTO.", 520, 60, {"TO CREATE A NEW BACKGROUND", "YOU NEED A PHOTO."}},
        {"NEW\nPUPPET", 300, 60, {"NEW", "PUPPET"}},
        {"ADD", 300, 60, {"ADD"}},
    };
    for (const Row& row : rows) {
        auto f = captionField(row.width, row.height + 30 * 1.4 * (row.lines.size() - 1));
        f->setFit(captionFit(f->format()));
        f->setText(row.text);
        EXPECT_TRUE(f->fitsBox()) << row.text.toStdString();
        EXPECT_EQ(f->shownSize(), 30) << row.text.toStdString();
        EXPECT_EQ(shownLines(*f), row.lines) << row.text.toStdString();
        EXPECT_EQ(f->text(), row.text) << "the text itself is left as it was";
        for (const QRectF& r : f->lineRects()) {
            EXPECT_GE(r.left(), TextField::kGutter + 7.5 - 0.5);
            EXPECT_LE(r.right(), row.width - TextField::kGutter - 7.5 + 0.5);
        }
    }

    // Too wide a word at the format's size: smaller, still whole, still inside.
    auto f = captionField(160, 40);
    f->setFit(TextFit{7.5, 10, true});
    f->setText("DUPLICATE");
    EXPECT_TRUE(f->fitsBox());
    EXPECT_LT(f->shownSize(), 30);
    EXPECT_EQ(f->numLines(), 1);
    ASSERT_EQ(f->lineRects().size(), 1u);
    const QRectF line = f->lineRects().front();
    EXPECT_LE(line.right(), 160 - TextField::kGutter - 7.5 + 0.5);
    EXPECT_NEAR(line.center().y(), 20, 1.0) << "in the middle of its box";

    // Nothing fits even at the smallest size: wrapped anywhere, and said so.
    f->setFit(TextFit{7.5, 28, false});
    f->setText("SUPERCALIFRAGILISTIC");
    EXPECT_FALSE(f->fitsBox());
    EXPECT_EQ(f->shownSize(), 28);
}

namespace {

// The field drawn as the screen draws it, at a fraction of a pixel.
QImage paintedAt(const TextField& field, const QTransform& device)
{
    QImage img(520, 260, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    p.setTransform(device);
    field.paintContent(p, ColorTransform{}, RenderContext{});
    return img;
}

// Small text at a fraction of a pixel: Qt draws it from its glyph cache and
// leaves that fraction set on the font face it shares.
void drawSmallTextAt(double fraction)
{
    QImage img(300, 60, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont small(FontLibrary::resolveFamily("comic"));
    small.setPixelSize(20);
    small.setBold(true);
    p.setFont(small);
    p.drawText(QPointF(10 + fraction, 30), QStringLiteral("ZITTO! CI SENTONO."));
}

}  // namespace

// A balloon's large lettering is filled as outlines; the same field painted
// again must give the same pixels whatever other text was drawn between.
TEST_F(TextFieldTest, LargeAndSmallTextPaintTheSameWhateverWasDrawnBetween)
{
    struct Case {
        double size, scale;
    };
    // 54 x 1.33 = 72 device pixels: outlines; 14 x 1.33: Qt's glyph cache.
    for (const Case c : {Case{54, 1.333333}, Case{14, 1.333333}, Case{40, 2.5}}) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " at scale " << c.scale);
        auto field = TextField::create();
        TextFormat fmt;
        fmt.size = c.size;
        fmt.bold = true;
        fmt.align = TextAlign::Center;
        field->setFormat(fmt);
        field->setWidth(300);
        field->setAutoSize(true);
        field->setText(QStringLiteral("ZITTO! CI"));
        const QTransform device(c.scale, 0, 0, c.scale, 9.797717, 11.795029);

        drawSmallTextAt(0);
        const QImage first = paintedAt(*field, device);
        for (const double fraction : {0.3, 0.55, 0.8}) {
            drawSmallTextAt(fraction);
            const QImage again = paintedAt(*field, device);
            EXPECT_TRUE(again == first) << "after small text drawn " << fraction << " pixel off";
        }
        // And it is the text: Qt's own drawing of it covers the same pixels,
        // its edges within the outlines' rounding (a glyph a pixel off
        // differs by far more).
        QImage qt(first.size(), first.format());
        qt.fill(Qt::white);
        {
            QPainter p(&qt);
            p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
            p.setTransform(device);
            QFont font(FontLibrary::resolveFamily("comic"));
            font.setPixelSize(static_cast<int>(c.size));
            font.setBold(true);
            QTextLayout layout(QStringLiteral("ZITTO! CI"), font);
            QTextOption option;
            option.setAlignment(Qt::AlignHCenter);
            layout.setTextOption(option);
            layout.beginLayout();
            QTextLine line = layout.createLine();
            line.setLineWidth(300 - 2 * TextField::kGutter);
            layout.endLayout();
            p.setPen(QColor(Qt::black));
            layout.draw(&p, QPointF(TextField::kGutter, TextField::kGutter));
        }
        int differing = 0, inked = 0;
        for (int y = 0; y < qt.height(); ++y)
            for (int x = 0; x < qt.width(); ++x) {
                if (qGray(qt.pixel(x, y)) < 128) ++inked;
                if (std::abs(qGray(qt.pixel(x, y)) - qGray(first.pixel(x, y))) > 24) ++differing;
            }
        EXPECT_GT(inked, 200);
        EXPECT_EQ(differing, 0) << "of " << inked << " inked pixels";
    }
}
